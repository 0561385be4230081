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

constexpr int kGoggles = 8;
constexpr int kLens = 9;
constexpr int kTray = 10;
constexpr int kSyringe = 12;
constexpr int kKnife = 13;
constexpr int kGear = 19;
constexpr int kWrench = 21;
constexpr int kEnteredDigits = 16;

// The command holds a number as the classic number writer gives it: a blank, then the digits.
bool SaysUpperFloor(Ctx& c) { return c.upper.find(NumberText(StateValue(c.g, 20))) != std::string::npos; }
bool SaysDoorNumber(Ctx& c) { return c.upper.find(NumberText(StateValue(c.g, 26))) != std::string::npos; }

bool SaysFloorOne(Ctx& c) {
  const std::string& u = c.upper;
  return u.ends_with(" 1") || u.find(" 1 ") != std::string::npos || u.ends_with(" 1.") || u.ends_with(" #1");
}

bool NamesButtonColour(Ctx& c) { return MentionedColour(c.g, c.upper) > 0; }

// One coloured button pressed in Cell #126's Closet. The digits entered so far live in state
// value 16; a wrong one starts the entry over (with itself, when it is the code's first digit).
// The sixth right digit brings out the glass lens.
std::string PressCodeButton(Ctx& c, std::string_view, int) {
  Game& g = c.g;
  const std::string code = StateDigits(g, 11);
  const int pressed = MentionedColour(g, c.upper);
  std::string entered = StateValue(g, kEnteredDigits) < 1.0F ? "" : StateDigits(g, kEnteredDigits);
  entered += static_cast<char>('0' + pressed);
  if (CodeDigit(code, static_cast<int>(entered.size())) != pressed) {
    if (pressed == CodeDigit(code, 1)) {
      entered = std::string(1, static_cast<char>('0' + pressed));
    } else {
      entered = "0";
    }
  }
  SetStateValue(g, kEnteredDigits, static_cast<float>(ReadNumber(entered)));
  if (entered.size() >= 6) {
    SetObjectLocation(g, kLens, CurrentRoom(g));
    SetStateValue(g, kEnteredDigits, 0);
    return Message(c, "CODEDONE", kRoomSection);
  }
  return Message(c, "TOUCH" + std::to_string(pressed), kRoomSection);
}

const Cond kButtonOrNumber = AnyOf({Names("BUTTON"), Names("#")});

const Table kPress = {
    // The elevator: floor 1 and the upper floor whose number is in the duffel bag.
    {{InRoom({20}), Names("PANEL")}, "PUSHPANEL", kRoomSection, {}, {MoveIfAt(kGear, loc::kNotInPlay)}},
    {{InRoom({20}), kButtonOrNumber, Test(SaysUpperFloor), StateIs(21, 2)}, "FLOOR2"},
    {{InRoom({20}), kButtonOrNumber, Test(SaysUpperFloor)},
     "GOFLOOR2",
     kRoomSection,
     {SetState(21, 2), SetExits()}},
    {{InRoom({20}), kButtonOrNumber, Test(SaysFloorOne), StateIs(21, 1)}, "FLOOR1"},
    {{InRoom({20}), kButtonOrNumber, Test(SaysFloorOne)},
     "GOFLOOR1",
     kRoomSection,
     {SetState(21, 1), SetExits()}},
    {{InRoom({20}), kButtonOrNumber, Names("#")}, "NOFLOOR1"},
    {{InRoom({20}), Names("BUTTON")}, "NOFLOOR2"},
    // The shock therapy room door opens to the napkin's number, once the napkin has been read.
    {{InRoom({24}), kButtonOrNumber, StateIs(27, 0), Test(SaysDoorNumber), StateIs(43, 1)},
     "ODOOR1",
     kRoomSection,
     {SetState(27, 1), SetExits(), RoomPicture()}},
    {{InRoom({24}), kButtonOrNumber, StateIs(27, 0)}, "ODOOR3"},
    {{InRoom({24}), kButtonOrNumber}, "ODOOR2"},
    // Cell #126's Closet: the coloured buttons take the note's code.
    {{InRoom({30}), Test(NamesButtonColour), ObjectAt(kLens, loc::kNotInPlay)},
     "",
     kRoomSection,
     {},
     {},
     PressCodeButton},
    {{InRoom({30}), Test(NamesButtonColour)}, "NOTOUCH"},
};

// The bomb in the heating room cabinet: the six wires must be cut in Xavier's order.
bool WiresAre(Ctx& c, int result) { return WireOrderIn(c.g, c.command) == result; }

const std::vector<Cond> kAtTheBomb = {InRoom({1}), Names("WIRE"), StateAbove(36, 0)};

const Table kCut = {
    {With(kAtTheBomb, {StateIs(36, 2)}), "NOCUT1"},
    {With(kAtTheBomb, {Not(Carried(kKnife))}), "NOCUT2"},
    {With(kAtTheBomb, {Test([](Ctx& c) { return WiresAre(c, 0); })}), "CUT0"},
    {With(kAtTheBomb, {Test([](Ctx& c) { return WiresAre(c, 1); })}), "CUT1", kRoomSection, {}, {Death()}},
    {With(kAtTheBomb, {Test([](Ctx& c) { return WiresAre(c, 2); })}), "CUT2", kRoomSection, {}, {Death()}},
    {With(kAtTheBomb, {Test([](Ctx& c) { return WiresAre(c, 3); })}),
     "CUT3",
     kRoomSection,
     {SetState(36, 2)}},
};

// The cooling room's fans: the dial needs the wrench.
const std::vector<Cond> kFanDial = {InRoom({6}),
                                    AnyOf({Names("DIAL"), AllOf({Names("FAN"), Contains(" OFF")})})};

const Table kTurn = {
    {With(kFanDial, {StateAbove(35, 0)}), "TURNDIAL1"},
    {With(kFanDial, {AnyOf({Not(Carried(kWrench)), Not(NamesObject(kWrench))})}), "TURNDIAL2"},
    {kFanDial, "TURNDIAL3", kRoomSection, {SetState(35, 1)}},
    // The shock chair's dial makes the chair safe.
    {{InRoom({25}), Names("DIAL"), StateIs(28, 0)}, "TURNDIAL1", kRoomSection, {SetState(28, 1)}},
    {{InRoom({25}), Names("DIAL")}, "TURNDIAL2"},
};

const Table kSit = {
    {{InRoom({25}), Names("SHOCK"), StateIs(28, 0)}, "SITCHAIR1", kRoomSection, {}, {Death()}},
    {{InRoom({25}), Names("SHOCK"), StateIs(29, 0)}, "SITCHAIR2", kRoomSection, {SetState(29, 1)}},
    {{InRoom({25}), Names("SHOCK")}, "SITCHAIR3"},
};

const Table kUnplug = {
    {{InRoom({22}), Names("FRIDGE"), StateNot(3, 0)}, "UNPLUG1"},
    {{InRoom({22}), Names("FRIDGE")}, "UNPLUG2", kRoomSection, {SetState(3, 1)}},
};

const Table kSpray = {
    {{InRoom({8}), Names("BUGS"), StateIs(34, 0), Not(Carried(22))}, "NOSPRAY1"},
    {{InRoom({8}), Names("BUGS"), StateIs(34, 0)},
     "SPRAY1",
     kRoomSection,
     {},
     {SetState(34, 1), RoomPicture()}},
};

const Table kThrow = {
    {{InRoom({11}), NamesObject(kWrench), Carried(kWrench)}, "THROWIT", kRoomSection, {Move(kWrench, kHere)}},
};

const std::vector<Cond> kSyringeReady = {AnyOf({StartsWith({"GIVE "}), NamesObject(kSyringe)}),
                                         Carried(kSyringe)};

const Table kInject = {
    {With(kSyringeReady, {StateIs(15, 0)}), "NOINJECT", section::kShared},
    {With(kSyringeReady, {InRoom({34}), Names("CHUCK"), StateIs(15, 1), StateIs(14, 0)}),
     "INJECTION",
     kRoomSection,
     {SetState(15, 0), SetState(14, 1)}},
};

// Fitting the lens into the goggles; the glass knife is glass too, but it does not fit.
const Table kFitLens = {
    {{NamesObject(kLens), NamesObject(kGoggles), Carried(kLens), Carried(kGoggles)},
     "FIXGOG",
     section::kShared,
     {Move(kLens, kUsedUp)}},
    {{NamesObject(kKnife), NamesObject(kGoggles), Carried(kKnife), Carried(kGoggles),
      Not(ObjectAt(kLens, kUsedUp))},
     "NOFIXGOG",
     section::kShared},
};

// Repairing also fits the gear into the laboratory apparatus.
const Table kRepair = [] {
  Table t = kFitLens;
  t.push_back({{InRoom({17}), NamesObject(kGear), Carried(kGear), Names("APPARATUS")},
               "FIXAPP",
               kRoomSection,
               {Move(kGear, kUsedUp)}});
  return t;
}();

const Table kWear = {
    {{NamesObject(kTray), Carried(kTray), StateIs(13, 0)}, "WEARTRAY1", section::kShared, {SetState(13, 1)}},
    {{NamesObject(kTray), Carried(kTray)}, "WEARTRAY2", section::kShared},
    {{NamesObject(kGoggles), Carried(kGoggles), StateIs(12, 0), Not(ObjectAt(kLens, kUsedUp))},
     "WEARGOG1",
     section::kShared},
    {{NamesObject(kGoggles), Carried(kGoggles), StateIs(12, 0)},
     "WEARGOG2",
     section::kShared,
     {},
     {SetState(12, 1)}},
    {{NamesObject(kGoggles), Carried(kGoggles)}, "WEARGOG3", section::kShared},
};

}  // namespace

int WireOrderIn(Game& g, std::string command) {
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
  const std::string order = StateDigits(g, 33);
  int previous = 0;
  for (int p = 1; p <= 6; ++p) {
    const int colour = CodeDigit(order, p);
    if (colour == 0 || position[colour] <= previous) return 2;
    previous = position[colour];
  }
  return 3;
}

int VerbPress(Game& g, std::string command) { return RunVerb(g, command, "PRESS", kPress); }
int VerbCut(Game& g, std::string command) { return RunVerb(g, command, "CUT", kCut); }
int VerbTurn(Game& g, std::string command) { return RunVerb(g, command, "TURN", kTurn); }
int VerbSit(Game& g, std::string command) { return RunVerb(g, command, "SIT", kSit); }
int VerbUnplug(Game& g, std::string command) { return RunVerb(g, command, "UNPLUG", kUnplug); }
int VerbThrow(Game& g, std::string command) { return RunVerb(g, command, "THROW", kThrow); }
int VerbInject(Game& g, std::string command) { return RunVerb(g, command, "INJECT", kInject); }
int VerbInsert(Game& g, std::string command) { return RunVerb(g, command, "INSERT", kFitLens); }
int VerbRepair(Game& g, std::string command) { return RunVerb(g, command, "REPAIR", kRepair); }
int VerbWear(Game& g, std::string command) { return RunVerb(g, command, "WEAR", kWear); }

int VerbSpray(Game& g, std::string command) {
  if (IsVerb(g, command, "SPRAY") == 0 && IsVerb(g, command, "KILL") == 0) return 0;
  Ctx c = MakeCtx(g, command);
  return RunRows(c, kSpray);
}

void rows::AddDeviceMessages(std::vector<MessageRef>& list) {
  for (const Table* table :
       {&kPress, &kCut, &kTurn, &kSit, &kUnplug, &kSpray, &kThrow, &kInject, &kRepair, &kWear})
    ListReplies(*table, list);
  list.push_back({30, "CODEDONE"});
  for (int colour = 1; colour <= 6; ++colour) list.push_back({30, "TOUCH" + std::to_string(colour)});
}

}  // namespace qv
