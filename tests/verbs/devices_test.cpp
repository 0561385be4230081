/*
 * Checks the puzzle verbs for devices (elevator, keypads, colour buttons, bomb wires, dials,
 * chairs and smaller gadgets) by feeding commands to verb handlers in a set-up world and comparing
 * replies and world changes. Most tests pass RunCases a list of cases, each giving the command,
 * the room, the world text built from Value and Place, the expected reply key and, where given,
 * the expected world afterwards and a trailing true flag. Value and Place texts join with +, so
 * one case can set several facts. The colour code and the wire order are also driven directly
 * through a PuzzleGame, one command at a time, to follow progress across commands.
 */
#include <gtest/gtest.h>

#include <string>

#include "parser/parser.h"
#include "puzzle_game.h"
#include "verbs/verbs.h"

namespace qv::test {
namespace {

// The elevator starts on floor one unless the world says otherwise, so "press 1" there only
// reports the floor. Pressing the upper floor's stored number moves the car, and the button word
// and the "#" are optional around the number. "press 14" against 1437 gets NOFLOOR1 and leaves the
// car put, so a prefix of the number is not a match. A panel press puts the gear in the elevator
// only when it is not already carried. Outside the elevator the verb gives no reply.
TEST(VerbPress, ElevatorButtons) {
  RunCases(VerbPress,
           {
               {"press 1", room::kElevator, "", "FLOOR1@20"},  // already there
               {"press button 1437", room::kElevator, Value(state::kUpperFloorNumber, 1437), "GOFLOOR2@20",
                Value(state::kElevatorFloor, elevator::kUpperFloor)},
               {"press 1437", room::kElevator,
                Value(state::kUpperFloorNumber, 1437) + Value(state::kElevatorFloor, elevator::kUpperFloor),
                "FLOOR2@20"},
               {"press button 1", room::kElevator, Value(state::kElevatorFloor, elevator::kUpperFloor),
                "GOFLOOR1@20", Value(state::kElevatorFloor, elevator::kFloorOne)},
               {"press #1", room::kElevator, Value(state::kElevatorFloor, elevator::kUpperFloor),
                "GOFLOOR1@20", Value(state::kElevatorFloor, elevator::kFloorOne)},
               {"press 1 button", room::kElevator, Value(state::kElevatorFloor, elevator::kUpperFloor),
                "GOFLOOR1@20", Value(state::kElevatorFloor, elevator::kFloorOne)},
               {"press 14", room::kElevator, Value(state::kUpperFloorNumber, 1437), "NOFLOOR1@20",
                Value(state::kElevatorFloor, elevator::kFloorOne)},
               {"press button", room::kElevator, "", "NOFLOOR2@20"},
               {"press panel", room::kElevator, "", "PUSHPANEL@20", Place(obj::kGear, room::kElevator)},
               {"press panel", room::kElevator, Place(obj::kGear, loc::kCarried), "PUSHPANEL@20",
                Place(obj::kGear, loc::kCarried)},
               {"press 1", room::kPatientAccessHallway, "", ""},
           });
}

// Unlocking needs the right number and the napkin read together: 1011 without the napkin and 1010
// with it both get ODOOR3 and stay locked. Once the door is unlocked, pressing again gets ODOOR2
// with no world change checked.
TEST(VerbPress, ShockRoomDoorNeedsTheReadNapkin) {
  RunCases(VerbPress, {
                          {"press 1011", room::kShockTherapyDoor,
                           Value(state::kShockDoorNumber, 1011) + Value(state::kNapkinRead, 1), "ODOOR1@24",
                           Value(state::kShockDoorUnlocked, 1)},
                          {"press 1011", room::kShockTherapyDoor, Value(state::kShockDoorNumber, 1011),
                           "ODOOR3@24", Value(state::kShockDoorUnlocked, 0)},
                          {"press 1010", room::kShockTherapyDoor,
                           Value(state::kShockDoorNumber, 1011) + Value(state::kNapkinRead, 1), "ODOOR3@24",
                           Value(state::kShockDoorUnlocked, 0)},
                          {"press 1011", room::kShockTherapyDoor,
                           Value(state::kShockDoorNumber, 1011) + Value(state::kNapkinRead, 1) +
                               Value(state::kShockDoorUnlocked, 1),
                           "ODOOR2@24"},
                      });
}

// Presses one colour per command and returns the replies, one per press.
std::vector<std::string> PressColours(PuzzleGame& p, std::initializer_list<const char*> colours) {
  // Replies are collected in press order, so a test can compare the whole sequence at once.
  std::vector<std::string> replies;
  for (const char* colour : colours)
    replies.push_back(p.Run(VerbPress, std::string("press ") + colour).second);
  return replies;
}

TEST(VerbPress, ColourCodeOverSeveralCommands) {
  // The code 314256 in button colours: 1 red, 2 purple, 3 yellow, 4 blue, 5 green, 6 orange.
  PuzzleGame p;
  // The code is stored as a decimal number, and progress in the colour code is kept the same way
  // in the world.
  p.Given(room::kCell126Closet, Value(state::kDoorCode, 314256));
  EXPECT_EQ(PressColours(p, {"yellow", "red", "blue", "purple", "green"}),
            (std::vector<std::string>{"TOUCH3@30", "TOUCH1@30", "TOUCH4@30", "TOUCH2@30", "TOUCH5@30"}));
  // After five right presses the progress reads 31425, the code's first five digits, while the
  // lens is still out of play.
  p.ExpectWorld(Value(state::kDigitsPressed, 31425) + Place(obj::kLens, loc::kNotInPlay));
  // The sixth right colour finishes the code with a CODEDONE reply.
  EXPECT_EQ(p.Run(VerbPress, "press orange").second, "CODEDONE@30");
  // Finishing resets the progress to 0 and brings the lens into the closet.
  p.ExpectWorld(Value(state::kDigitsPressed, 0) + Place(obj::kLens, room::kCell126Closet));
  // With the code done, a further press gets NOTOUCH instead of counting as a new digit.
  EXPECT_EQ(p.Run(VerbPress, "press yellow").second, "NOTOUCH@30");
}

// Every case presses one colour in a fresh game and checks where the progress ends. A wrong colour
// drops it to 0, unless that colour is the code's first digit, which starts a new entry at 3. For
// example, 31 then green (5, where 4 was due) gives 0, but 31 then yellow gives 3. A progress of
// 9999999 and a one-digit code from an edited save also fall into these two outcomes.
TEST(VerbPress, WrongColourStartsTheCodeOver) {
  struct {
    std::string given;
    const char* press;
    std::string after;
  } cases[] = {
      {Value(state::kDoorCode, 314256), "yellow", Value(state::kDigitsPressed, 3)},
      {Value(state::kDoorCode, 314256), "red", Value(state::kDigitsPressed, 0)},  // not the first digit
      {Value(state::kDoorCode, 314256) + Value(state::kDigitsPressed, 31), "green",
       Value(state::kDigitsPressed, 0)},  // wrong, and not the first digit
      {Value(state::kDoorCode, 314256) + Value(state::kDigitsPressed, 31), "yellow",
       Value(state::kDigitsPressed, 3)},  // wrong, but the first digit: a new start
      {Value(state::kDoorCode, 314256) + Value(state::kDigitsPressed, 3142), "purple",
       Value(state::kDigitsPressed, 0)},
      {Value(state::kDoorCode, 9), "red",
       Value(state::kDigitsPressed, 0)},  // a code from an edited saved game never matches
      {Value(state::kDoorCode, 314256) + Value(state::kDigitsPressed, 9999999), "yellow",
       Value(state::kDigitsPressed, 3)},
  };
  for (const auto& c : cases) {
    // Labels any failure with the case's world and colour, since every case shares one loop.
    SCOPED_TRACE(c.given + " press " + c.press);
    // A fresh game per case keeps progress from one case leaking into the next.
    PuzzleGame p;
    p.Given(room::kCell126Closet, c.given);
    // Every press returns 1 in the first part of Run's result, whether the colour was right or
    // wrong.
    EXPECT_EQ(p.Run(VerbPress, std::string("press ") + c.press).first, 1);
    p.ExpectWorld(c.after);
    // No single press here completes the code, so the lens must stay out of play.
    p.ExpectWorld(Place(obj::kLens, loc::kNotInPlay));
  }
}

// Each digit of the order names a colour: 1 blue, 2 red, 3 green, 4 brown, 5 gray (or grey), 6
// black, traced from 615243 matching black blue gray red brown green. WireOrderIn gives 0 when no
// colour is named and 1 when some but not all six are named. It gives 2 when all six are named in
// the wrong order, and 3 when they match. An order that is not the digits 1 to 6 once each (1234,
// 123457, 112345) gets 2 even with the colours in sequence.
TEST(WireOrderIn, ComparesTheNamedColoursWithTheOrder) {
  struct {
    int order;
    const char* command;
    int result;
  } cases[] = {
      {123456, "cut wires", 0},
      {123456, "cut blue and red wires", 1},
      {123456, "cut blue red green brown gray black", 3},
      {123456, "cut blue red green brown grey black", 3},
      {123456, "cut red blue green brown gray black", 2},
      {615243, "cut black blue gray red brown green", 3},
      {615243, "cut black blue gray red green brown", 2},
      {1234, "cut blue red green brown gray black", 2},    // an order with missing digits
      {123457, "cut blue red green brown gray black", 2},  // a foreign digit
      {112345, "cut blue red green brown gray black", 2},  // a repeated digit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    PuzzleGame p;
    // The order comes from the world, so the same command can score differently under different
    // orders.
    p.Given(room::kCentralHeatingRoom, Value(state::kWireOrder, c.order));
    // WireOrderIn is called with the game directly, outside any verb, so only the comparison is
    // tested.
    EXPECT_EQ(WireOrderIn(p.g, c.command), c.result);
  }
}

// Cutting first needs the cabinet open and then the knife. Once the wires are cut, the knife
// answer is NOCUT1. The WireOrderIn result picks the reply: 0 gives CUT0, 1 gives CUT1, 2 gives
// CUT2 and 3 gives CUT3, and only CUT3 moves the cabinet to wires cut. CUT1 and CUT2 carry the
// trailing flag. The right order gets CUT3 in room 1 and no reply at all in room 2.
TEST(VerbCut, TheBombWires) {
  const std::string right = "cut blue red green brown gray black wires";
  RunCases(VerbCut,
           {
               {"cut wires", room::kCentralHeatingRoom, "", ""},  // the cabinet is still closed
               {"cut wires", room::kCentralHeatingRoom, Value(state::kCabinet, cabinet::kOpen), "NOCUT2@1"},
               {"cut wires", room::kCentralHeatingRoom,
                Value(state::kCabinet, cabinet::kWiresCut) + Place(obj::kKnife, loc::kCarried), "NOCUT1@1"},
               {"cut wires", room::kCentralHeatingRoom,
                Value(state::kCabinet, cabinet::kOpen) + Place(obj::kKnife, loc::kCarried), "CUT0@1",
                Value(state::kCabinet, cabinet::kOpen)},
               {"cut red wire", room::kCentralHeatingRoom,
                Value(state::kCabinet, cabinet::kOpen) + Place(obj::kKnife, loc::kCarried) +
                    Value(state::kWireOrder, 123456),
                "CUT1@1", Value(state::kCabinet, cabinet::kOpen), true},
               {"cut red blue green brown gray black", room::kCentralHeatingRoom,
                Value(state::kCabinet, cabinet::kOpen) + Place(obj::kKnife, loc::kCarried) +
                    Value(state::kWireOrder, 123456),
                "CUT2@1", Value(state::kCabinet, cabinet::kOpen), true},
               {right, 1,
                Value(state::kCabinet, cabinet::kOpen) + Place(obj::kKnife, loc::kCarried) +
                    Value(state::kWireOrder, 123456),
                "CUT3@1", Value(state::kCabinet, cabinet::kWiresCut)},
               {right, 2,
                Value(state::kCabinet, cabinet::kOpen) + Place(obj::kKnife, loc::kCarried) +
                    Value(state::kWireOrder, 123456),
                ""},
           });
}

// In the cooling room the wrench has to be named in the command, not just carried, before the fans
// go off, and "fan off" names the same dial. The shock room's dial needs no wrench, makes the
// chair safe on the first turn and gets TURNDIAL2 after that.
TEST(VerbTurn, FanAndChairDials) {
  RunCases(VerbTurn,
           {
               {"turn dial", room::kCentralCoolingRoom, "", "TURNDIAL2@6"},
               {"turn dial", room::kCentralCoolingRoom, Place(obj::kWrench, loc::kCarried),
                "TURNDIAL2@6"},  // the wrench must be named too
               {"turn dial with wrench", room::kCentralCoolingRoom, Place(obj::kWrench, loc::kCarried),
                "TURNDIAL3@6", Value(state::kFansOff, 1)},
               {"turn fan off with wrench", room::kCentralCoolingRoom, Place(obj::kWrench, loc::kCarried),
                "TURNDIAL3@6", Value(state::kFansOff, 1)},
               {"turn fan", room::kCentralCoolingRoom, Place(obj::kWrench, loc::kCarried), ""},
               {"turn dial with wrench", room::kCentralCoolingRoom,
                Place(obj::kWrench, loc::kCarried) + Value(state::kFansOff, 1), "TURNDIAL1@6"},
               {"turn dial", room::kShockTherapyRoom, "", "TURNDIAL1@25", Value(state::kShockChairSafe, 1)},
               {"turn dial", room::kShockTherapyRoom, Value(state::kShockChairSafe, 1), "TURNDIAL2@25"},
           });
}

// Sitting before the dial is turned gets SITCHAIR1 with the trailing flag and does not record the
// sitting. Once the chair is safe, sitting records it, and a second sit gets SITCHAIR3.
TEST(VerbSit, ShockChairKillsUntilItsDialIsTurned) {
  RunCases(VerbSit,
           {
               {"sit in chair", room::kShockTherapyRoom, "", "SITCHAIR1@25",
                Value(state::kSatInShockChair, 0), true},
               {"sit in chair", room::kShockTherapyRoom, Value(state::kShockChairSafe, 1), "SITCHAIR2@25",
                Value(state::kSatInShockChair, 1)},
               {"sit in shock chair", room::kShockTherapyRoom,
                Value(state::kShockChairSafe, 1) + Value(state::kSatInShockChair, 1), "SITCHAIR3@25"},
               {"sit in chair", room::kEntrance, "", ""},
           });
}

TEST(Devices, SmallerPuzzles) {
  // "pull plug of fridge" is understood as unplugging, and unplugging twice gets UNPLUG1 without
  // changing the world again.
  RunCases(VerbUnplug,
           {
               {"unplug fridge", room::kYourOffice, "", "UNPLUG2@22", Value(state::kFridgeUnplugged, 1)},
               {"pull plug of fridge", room::kYourOffice, Value(state::kFridgeUnplugged, 1), "UNPLUG1@22"},
               {"unplug fridge", room::kEntrance, "", ""},
           });
  // "kill bugs" works as a spray command. Without the spray the answer is NOSPRAY1, and spraying
  // again after success gives no reply.
  RunCases(VerbSpray, {
                          {"spray bugs", room::kOddWard, "", "NOSPRAY1@8"},
                          {"kill bugs", room::kOddWard, Place(obj::kSpray, loc::kCarried), "SPRAY1@8",
                           Value(state::kBugsSprayed, 1)},
                          {"spray bugs", room::kOddWard,
                           Place(obj::kSpray, loc::kCarried) + Value(state::kBugsSprayed, 1), ""},
                      });
  // The wrench only has to be carried, and only the staff lounge answers. The thrown wrench ends
  // up lying in that room.
  RunCases(VerbThrow, {
                          {"throw wrench", room::kStaffLounge, Place(obj::kWrench, loc::kCarried),
                           "THROWIT@11", Place(obj::kWrench, room::kStaffLounge)},
                          {"throw wrench", room::kStaffLounge, Place(obj::kWrench, room::kStaffLounge), ""},
                          {"throw wrench", room::kConferenceRoom, Place(obj::kWrench, loc::kCarried), ""},
                      });
  // The syringe has to be full and named ("with syringe"), or the command has to be phrased as
  // "give chuck a shot". Injecting empties the syringe and records the injection. A second
  // injection, or one in another cell, gives no reply.
  RunCases(VerbInject, {
                           {"inject chuck with syringe", room::kCell127, Place(obj::kSyringe, loc::kCarried),
                            "NOINJECT@0"},
                           {"inject chuck", room::kCell127,
                            Place(obj::kSyringe, loc::kCarried) + Value(state::kSyringeFull, 1),
                            ""},  // the syringe must be named
                           {"inject chuck with syringe", room::kCell127,
                            Place(obj::kSyringe, loc::kCarried) + Value(state::kSyringeFull, 1),
                            "INJECTION@34", Value(state::kSyringeFull, 0) + Value(state::kChuckInjected, 1)},
                           {"give chuck a shot", room::kCell127,
                            Place(obj::kSyringe, loc::kCarried) + Value(state::kSyringeFull, 1),
                            "INJECTION@34", Value(state::kSyringeFull, 0) + Value(state::kChuckInjected, 1)},
                           {"inject chuck with syringe", room::kCell127,
                            Place(obj::kSyringe, loc::kCarried) + Value(state::kSyringeFull, 1) +
                                Value(state::kChuckInjected, 1),
                            ""},
                           {"inject syringe", room::kCell128,
                            Place(obj::kSyringe, loc::kCarried) + Value(state::kSyringeFull, 1), ""},
                       });
}

TEST(Devices, GogglesTrayAndGear) {
  // Inserting needs both the goggles and the lens carried. The lens is then used up, and that is
  // what later marks the goggles as repaired. Any other object gets NOFIXGOG.
  RunCases(VerbInsert,
           {
               {"insert lens in goggles", room::kCell158Closet,
                Place(obj::kGoggles, loc::kCarried) + Place(obj::kLens, loc::kCarried), "FIXGOG@0",
                Place(obj::kLens, loc::kUsedUp)},
               {"put knife in goggles", room::kCell158Closet,
                Place(obj::kGoggles, loc::kCarried) + Place(obj::kKnife, loc::kCarried), "NOFIXGOG@0"},
               {"insert lens in goggles", room::kCell158Closet,
                Place(obj::kGoggles, loc::kCarried) + Place(obj::kLens, room::kCell158Closet), ""},
           });
  // Repair answers FIXGOG for the goggles, as insert does. The apparatus takes the gear only in
  // the laboratory, where the gear is used up.
  RunCases(VerbRepair,
           {
               {"fix goggles with lens", room::kCell158Closet,
                Place(obj::kGoggles, loc::kCarried) + Place(obj::kLens, loc::kCarried), "FIXGOG@0",
                Place(obj::kLens, loc::kUsedUp)},
               {"repair apparatus with gear", room::kLaboratory, Place(obj::kGear, loc::kCarried),
                "FIXAPP@17", Place(obj::kGear, loc::kUsedUp)},
               {"repair apparatus with gear", room::kOutside, Place(obj::kGear, loc::kCarried), ""},
           });
  // Goggles worn before the lens is used up get WEARGOG1 and are not recorded as worn. After the
  // lens is used up they get WEARGOG2 and are recorded. Each item has its own reply for a second
  // wearing, and items not carried give no reply.
  RunCases(VerbWear,
           {
               {"wear tray", room::kCell158Closet, Place(obj::kTray, loc::kCarried), "WEARTRAY1@0",
                Value(state::kTrayWorn, 1)},
               {"wear tray", room::kCell158Closet,
                Place(obj::kTray, loc::kCarried) + Value(state::kTrayWorn, 1), "WEARTRAY2@0"},
               {"wear goggles", room::kCell158Closet, Place(obj::kGoggles, loc::kCarried), "WEARGOG1@0",
                Value(state::kGogglesWorn, 0)},
               {"wear goggles", room::kCell158Closet,
                Place(obj::kGoggles, loc::kCarried) + Place(obj::kLens, loc::kUsedUp), "WEARGOG2@0",
                Value(state::kGogglesWorn, 1)},
               {"wear goggles", room::kCell158Closet,
                Place(obj::kGoggles, loc::kCarried) + Place(obj::kLens, loc::kUsedUp) +
                    Value(state::kGogglesWorn, 1),
                "WEARGOG3@0"},
               {"wear goggles", room::kCell158Closet, Place(obj::kGoggles, room::kCell158Closet), ""},
           });
}

}  // namespace
}  // namespace qv::test
