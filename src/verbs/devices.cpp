// The asylum's devices and puzzles: the elevator buttons, the colour code in Cell #126's Closet,
// the shock therapy room's number panel, the fan and chair dials, the bomb wires, the fridge
// plug, the goggles and their lens, the apparatus gear, the insect spray, the syringe, the
// wrench, and wearing things.
#include <array>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "parser/parser.h"
#include "verbs/handler_support.h"
#include "verbs/puzzle_messages.h"
#include "verbs/rows.h"
#include "verbs/verbs.h"

namespace qv {

using namespace rows;

namespace {

// The command holds a number as the classic number writer gives it: a blank, then the digits.
bool SaysUpperFloor(Ctx& c) {
  return c.upper.find(NumberText(StateValue(c.g, state::kUpperFloorNumber))) != std::string::npos;
}
bool SaysDoorNumber(Ctx& c) {
  return c.upper.find(NumberText(StateValue(c.g, state::kShockDoorNumber))) != std::string::npos;
}

bool SaysFloorOne(Ctx& c) {
  const std::string& u = c.upper;
  return u.ends_with(" 1") || u.find(" 1 ") != std::string::npos || u.ends_with(" 1.") || u.ends_with(" #1");
}

bool NamesButtonColour(Ctx& c) { return MentionedColour(c.g, c.upper) > 0; }

// One coloured button pressed in Cell #126's Closet. The digits entered so far live in state
// value 16; a wrong one starts the entry over (with itself, when it is the code's first digit).
// The sixth right digit brings out the glass lens.
std::string PressCodeButton(Ctx& c, std::string_view /*key*/, int /*section*/) {
  Game& g = c.g;
  const std::string code = StateDigits(g, state::kDoorCode);
  const int pressed = MentionedColour(g, c.upper);
  std::string entered = StateValue(g, state::kDigitsPressed) < 1 ? "" : StateDigits(g, state::kDigitsPressed);
  entered += static_cast<char>('0' + pressed);
  if (CodeDigit(code, static_cast<int>(entered.size())) != pressed) {
    if (pressed == CodeDigit(code, 1)) {
      entered = std::string(1, static_cast<char>('0' + pressed));
    } else {
      entered = "0";
    }
  }
  SetStateValue(g, state::kDigitsPressed, static_cast<int>(ReadNumber(entered)));
  if (entered.size() >= 6) {
    SetObjectLocation(g, obj::kLens, CurrentRoom(g));
    SetStateValue(g, state::kDigitsPressed, 0);
    return Message(c, "CODEDONE", kRoomSection);
  }
  return Message(c, "TOUCH" + std::to_string(pressed), kRoomSection);
}

const Cond kButtonOrNumber = AnyOf({Names("BUTTON"), Names("#")});

const LazyTable kPress([] {
  return Table{
      // The elevator: floor 1 and the upper floor whose number is in the duffel bag.
      {{InRoom({room::kElevator}), Names("PANEL")},
       "PUSHPANEL",
       kRoomSection,
       {},
       {MoveIfAt(obj::kGear, loc::kNotInPlay)}},
      {{InRoom({room::kElevator}), kButtonOrNumber, Test(SaysUpperFloor),
        StateIs(state::kElevatorFloor, elevator::kUpperFloor)},
       "FLOOR2"},
      {{InRoom({room::kElevator}), kButtonOrNumber, Test(SaysUpperFloor)},
       "GOFLOOR2",
       kRoomSection,
       {SetState(state::kElevatorFloor, elevator::kUpperFloor), SetExits()}},
      {{InRoom({room::kElevator}), kButtonOrNumber, Test(SaysFloorOne),
        StateIs(state::kElevatorFloor, elevator::kFloorOne)},
       "FLOOR1"},
      {{InRoom({room::kElevator}), kButtonOrNumber, Test(SaysFloorOne)},
       "GOFLOOR1",
       kRoomSection,
       {SetState(state::kElevatorFloor, elevator::kFloorOne), SetExits()}},
      {{InRoom({room::kElevator}), kButtonOrNumber, Names("#")}, "NOFLOOR1"},
      {{InRoom({room::kElevator}), Names("BUTTON")}, "NOFLOOR2"},
      // The shock therapy room door opens to the napkin's number, once the napkin has been read.
      {{InRoom({room::kShockTherapyDoor}), kButtonOrNumber, StateIs(state::kShockDoorUnlocked, 0),
        Test(SaysDoorNumber), StateIs(state::kNapkinRead, 1)},
       "ODOOR1",
       kRoomSection,
       {SetState(state::kShockDoorUnlocked, 1), SetExits(), RoomPicture()}},
      {{InRoom({room::kShockTherapyDoor}), kButtonOrNumber, StateIs(state::kShockDoorUnlocked, 0)}, "ODOOR3"},
      {{InRoom({room::kShockTherapyDoor}), kButtonOrNumber}, "ODOOR2"},
      // Cell #126's Closet: the coloured buttons take the note's code.
      {{InRoom({room::kCell126Closet}), Test(NamesButtonColour), ObjectAt(obj::kLens, loc::kNotInPlay)},
       "",
       kRoomSection,
       {},
       {},
       PressCodeButton},
      {{InRoom({room::kCell126Closet}), Test(NamesButtonColour)}, "NOTOUCH"},
  };
});

// The bomb in the heating room cabinet: the six wires must be cut in Xavier's order.
bool WiresAre(Ctx& c, int result) { return WireOrderIn(c.g, c.command) == result; }

const std::vector<Cond> kAtTheBomb = {InRoom({room::kCentralHeatingRoom}), Names("WIRE"),
                                      StateAbove(state::kCabinet, cabinet::kClosed)};

const LazyTable kCut([] {
  return Table{
      {With(kAtTheBomb, {StateIs(state::kCabinet, cabinet::kWiresCut)}), "NOCUT1"},
      {With(kAtTheBomb, {Not(Carried(obj::kKnife))}), "NOCUT2"},
      {With(kAtTheBomb, {Test([](Ctx& c) { return WiresAre(c, 0); })}), "CUT0"},
      {With(kAtTheBomb, {Test([](Ctx& c) { return WiresAre(c, 1); })}), "CUT1", kRoomSection, {}, {Death()}},
      {With(kAtTheBomb, {Test([](Ctx& c) { return WiresAre(c, 2); })}), "CUT2", kRoomSection, {}, {Death()}},
      {With(kAtTheBomb, {Test([](Ctx& c) { return WiresAre(c, 3); })}),
       "CUT3",
       kRoomSection,
       {SetState(state::kCabinet, cabinet::kWiresCut)}},
  };
});

// The cooling room's fans: the dial needs the wrench.
const std::vector<Cond> kFanDial = {InRoom({room::kCentralCoolingRoom}),
                                    AnyOf({Names("DIAL"), AllOf({Names("FAN"), Contains(" OFF")})})};

const LazyTable kTurn([] {
  return Table{
      {With(kFanDial, {StateAbove(state::kFansOff, 0)}), "TURNDIAL1"},
      {With(kFanDial, {AnyOf({Not(Carried(obj::kWrench)), Not(NamesObject(obj::kWrench))})}), "TURNDIAL2"},
      {kFanDial, "TURNDIAL3", kRoomSection, {SetState(state::kFansOff, 1)}},
      // The shock chair's dial makes the chair safe.
      {{InRoom({room::kShockTherapyRoom}), Names("DIAL"), StateIs(state::kShockChairSafe, 0)},
       "TURNDIAL1",
       kRoomSection,
       {SetState(state::kShockChairSafe, 1)}},
      {{InRoom({room::kShockTherapyRoom}), Names("DIAL")}, "TURNDIAL2"},
  };
});

const LazyTable kSit([] {
  return Table{
      {{InRoom({room::kShockTherapyRoom}), Names("SHOCK"), StateIs(state::kShockChairSafe, 0)},
       "SITCHAIR1",
       kRoomSection,
       {},
       {Death()}},
      {{InRoom({room::kShockTherapyRoom}), Names("SHOCK"), StateIs(state::kSatInShockChair, 0)},
       "SITCHAIR2",
       kRoomSection,
       {SetState(state::kSatInShockChair, 1)}},
      {{InRoom({room::kShockTherapyRoom}), Names("SHOCK")}, "SITCHAIR3"},
  };
});

const LazyTable kUnplug([] {
  return Table{
      {{InRoom({room::kYourOffice}), Names("FRIDGE"), StateNot(state::kFridgeUnplugged, 0)}, "UNPLUG1"},
      {{InRoom({room::kYourOffice}), Names("FRIDGE")},
       "UNPLUG2",
       kRoomSection,
       {SetState(state::kFridgeUnplugged, 1)}},
  };
});

const LazyTable kSpray([] {
  return Table{
      {{InRoom({room::kOddWard}), Names("BUGS"), StateIs(state::kBugsSprayed, 0), Not(Carried(obj::kSpray))},
       "NOSPRAY1"},
      {{InRoom({room::kOddWard}), Names("BUGS"), StateIs(state::kBugsSprayed, 0)},
       "SPRAY1",
       kRoomSection,
       {},
       {SetState(state::kBugsSprayed, 1), RoomPicture()}},
  };
});

const LazyTable kThrow([] {
  return Table{
      {{InRoom({room::kStaffLounge}), NamesObject(obj::kWrench), Carried(obj::kWrench)},
       "THROWIT",
       kRoomSection,
       {Move(obj::kWrench, kHere)}},
  };
});

const std::vector<Cond> kSyringeReady = {AnyOf({StartsWith({"GIVE "}), NamesObject(obj::kSyringe)}),
                                         Carried(obj::kSyringe)};

const LazyTable kInject([] {
  return Table{
      {With(kSyringeReady, {StateIs(state::kSyringeFull, 0)}), "NOINJECT", section::kShared},
      {With(kSyringeReady, {InRoom({room::kCell127}), Names("CHUCK"), StateIs(state::kSyringeFull, 1),
                            StateIs(state::kChuckInjected, 0)}),
       "INJECTION",
       kRoomSection,
       {SetState(state::kSyringeFull, 0), SetState(state::kChuckInjected, 1)}},
  };
});

// Fitting the lens into the goggles; the glass knife is glass too, but it does not fit.
const LazyTable kFitLens([] {
  return Table{
      {{NamesObject(obj::kLens), NamesObject(obj::kGoggles), Carried(obj::kLens), Carried(obj::kGoggles)},
       "FIXGOG",
       section::kShared,
       {Move(obj::kLens, loc::kUsedUp)}},
      {{NamesObject(obj::kKnife), NamesObject(obj::kGoggles), Carried(obj::kKnife), Carried(obj::kGoggles),
        Not(ObjectAt(obj::kLens, loc::kUsedUp))},
       "NOFIXGOG",
       section::kShared},
  };
});

// Repairing also fits the gear into the laboratory apparatus.
const LazyTable kRepair([] {
  Table t = kFitLens;
  t.push_back(
      {{InRoom({room::kLaboratory}), NamesObject(obj::kGear), Carried(obj::kGear), Names("APPARATUS")},
       "FIXAPP",
       kRoomSection,
       {Move(obj::kGear, loc::kUsedUp)}});
  return t;
});

const LazyTable kWear([] {
  return Table{
      {{NamesObject(obj::kTray), Carried(obj::kTray), StateIs(state::kTrayWorn, 0)},
       "WEARTRAY1",
       section::kShared,
       {SetState(state::kTrayWorn, 1)}},
      {{NamesObject(obj::kTray), Carried(obj::kTray)}, "WEARTRAY2", section::kShared},
      {{NamesObject(obj::kGoggles), Carried(obj::kGoggles), StateIs(state::kGogglesWorn, 0),
        Not(ObjectAt(obj::kLens, loc::kUsedUp))},
       "WEARGOG1",
       section::kShared},
      {{NamesObject(obj::kGoggles), Carried(obj::kGoggles), StateIs(state::kGogglesWorn, 0)},
       "WEARGOG2",
       section::kShared,
       {},
       {SetState(state::kGogglesWorn, 1)}},
      {{NamesObject(obj::kGoggles), Carried(obj::kGoggles)}, "WEARGOG3", section::kShared},
  };
});

}  // namespace

int WireOrderIn(Game& g, const std::string& command) {
  const std::string upper = UpperCase(command);
  auto at = [&upper](std::string_view word) {
    const size_t p = upper.find(word);
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
  };
  const int gray = at("GRAY");
  const std::array<int, 7> position = {
      0, at("BLUE"), at("RED"), at("GREEN"), at("BROWN"), gray > 0 ? gray : at("GREY"), at("BLACK")};
  int named = 0;
  for (int colour = 1; colour <= 6; ++colour) named += position[colour] > 0 ? 1 : 0;
  if (named == 0) return 0;
  if (named < 6) return 1;
  // Every colour must come after the one before it in the order; an order that is not six
  // digits 1 to 6 (an edited saved game) matches no command.
  const std::string order = StateDigits(g, state::kWireOrder);
  int previous = 0;
  for (int p = 1; p <= 6; ++p) {
    const int colour = CodeDigit(order, p);
    if (colour == 0 || position[colour] <= previous) return 2;
    previous = position[colour];
  }
  return 3;
}

int VerbPress(Game& g, const std::string& command) { return RunVerb(g, command, "PRESS", kPress); }
int VerbCut(Game& g, const std::string& command) { return RunVerb(g, command, "CUT", kCut); }
int VerbTurn(Game& g, const std::string& command) { return RunVerb(g, command, "TURN", kTurn); }
int VerbSit(Game& g, const std::string& command) { return RunVerb(g, command, "SIT", kSit); }
int VerbUnplug(Game& g, const std::string& command) { return RunVerb(g, command, "UNPLUG", kUnplug); }
int VerbThrow(Game& g, const std::string& command) { return RunVerb(g, command, "THROW", kThrow); }
int VerbInject(Game& g, const std::string& command) { return RunVerb(g, command, "INJECT", kInject); }
int VerbInsert(Game& g, const std::string& command) { return RunVerb(g, command, "INSERT", kFitLens); }
int VerbRepair(Game& g, const std::string& command) { return RunVerb(g, command, "REPAIR", kRepair); }
int VerbWear(Game& g, const std::string& command) { return RunVerb(g, command, "WEAR", kWear); }

int VerbSpray(Game& g, const std::string& command) {
  if (IsVerb(g, command, "SPRAY") == 0 && IsVerb(g, command, "KILL") == 0) return 0;
  Ctx c = MakeCtx(g, command);
  return RunRows(c, kSpray);
}

void rows::AddDeviceMessages(std::vector<MessageRef>& list) {
  for (const LazyTable* table :
       {&kPress, &kCut, &kTurn, &kSit, &kUnplug, &kSpray, &kThrow, &kInject, &kRepair, &kWear})
    ListReplies(*table, list);
  list.push_back({room::kCell126Closet, "CODEDONE"});
  for (int colour = 1; colour <= 6; ++colour)
    list.push_back({room::kCell126Closet, "TOUCH" + std::to_string(colour)});
}

}  // namespace qv
