#include <gtest/gtest.h>

#include <string>

#include "parser/parser.h"
#include "puzzle_game.h"
#include "verbs/verbs.h"

namespace qv::test {
namespace {

TEST(VerbPress, ElevatorButtons) {
  RunCases(VerbPress, {
                          {"press 1", 20, "", "FLOOR1@20"},  // already there
                          {"press button 1437", 20, "s20=1437", "GOFLOOR2@20", "s21=2"},
                          {"press 1437", 20, "s20=1437 s21=2", "FLOOR2@20"},
                          {"press button 1", 20, "s21=2", "GOFLOOR1@20", "s21=1"},
                          {"press #1", 20, "s21=2", "GOFLOOR1@20", "s21=1"},
                          {"press 1 button", 20, "s21=2", "GOFLOOR1@20", "s21=1"},
                          {"press 14", 20, "s20=1437", "NOFLOOR1@20", "s21=1"},
                          {"press button", 20, "", "NOFLOOR2@20"},
                          {"press panel", 20, "", "PUSHPANEL@20", "o19=20"},
                          {"press panel", 20, "o19=0", "PUSHPANEL@20", "o19=0"},
                          {"press 1", 19, "", ""},
                      });
}

TEST(VerbPress, ShockRoomDoorNeedsTheReadNapkin) {
  RunCases(VerbPress, {
                          {"press 1011", 24, "s26=1011 s43=1", "ODOOR1@24", "s27=1"},
                          {"press 1011", 24, "s26=1011", "ODOOR3@24", "s27=0"},
                          {"press 1010", 24, "s26=1011 s43=1", "ODOOR3@24", "s27=0"},
                          {"press 1011", 24, "s26=1011 s43=1 s27=1", "ODOOR2@24"},
                      });
}

// Presses one colour per command and returns the replies, one per press.
std::vector<std::string> PressColours(PuzzleGame& p, std::initializer_list<const char*> colours) {
  std::vector<std::string> replies;
  for (const char* colour : colours)
    replies.push_back(p.Run(VerbPress, std::string("press ") + colour).second);
  return replies;
}

TEST(VerbPress, ColourCodeOverSeveralCommands) {
  // The code 314256 in button colours: 1 red, 2 purple, 3 yellow, 4 blue, 5 green, 6 orange.
  PuzzleGame p;
  p.Given(30, "s11=314256");
  EXPECT_EQ(PressColours(p, {"yellow", "red", "blue", "purple", "green"}),
            (std::vector<std::string>{"TOUCH3@30", "TOUCH1@30", "TOUCH4@30", "TOUCH2@30", "TOUCH5@30"}));
  p.ExpectWorld("s16=31425 o9=100");
  EXPECT_EQ(p.Run(VerbPress, "press orange").second, "CODEDONE@30");
  p.ExpectWorld("s16=0 o9=30");
  EXPECT_EQ(p.Run(VerbPress, "press yellow").second, "NOTOUCH@30");
}

TEST(VerbPress, WrongColourStartsTheCodeOver) {
  struct {
    const char* given;
    const char* press;
    const char* after;
  } cases[] = {
      {"s11=314256", "yellow", "s16=3"},
      {"s11=314256", "red", "s16=0"},            // not the first digit
      {"s11=314256 s16=31", "green", "s16=0"},   // wrong, and not the first digit
      {"s11=314256 s16=31", "yellow", "s16=3"},  // wrong, but the first digit: a new start
      {"s11=314256 s16=3142", "purple", "s16=0"},
      {"s11=9", "red", "s16=0"},  // a code from an edited saved game never matches
      {"s11=314256 s16=9999999", "yellow", "s16=3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.given) + " press " + c.press);
    PuzzleGame p;
    p.Given(30, c.given);
    EXPECT_EQ(p.Run(VerbPress, std::string("press ") + c.press).first, 1);
    p.ExpectWorld(c.after);
    p.ExpectWorld("o9=100");
  }
}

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
    p.Given(1, "s33=" + std::to_string(c.order));
    EXPECT_EQ(WireOrderIn(p.g, c.command), c.result);
  }
}

TEST(VerbCut, TheBombWires) {
  const std::string right = "cut blue red green brown gray black wires";
  RunCases(VerbCut,
           {
               {"cut wires", 1, "", ""},  // the cabinet is still closed
               {"cut wires", 1, "s36=1", "NOCUT2@1"},
               {"cut wires", 1, "s36=2 o13=0", "NOCUT1@1"},
               {"cut wires", 1, "s36=1 o13=0", "CUT0@1", "s36=1"},
               {"cut red wire", 1, "s36=1 o13=0 s33=123456", "CUT1@1", "s36=1", true},
               {"cut red blue green brown gray black", 1, "s36=1 o13=0 s33=123456", "CUT2@1", "s36=1", true},
               {right, 1, "s36=1 o13=0 s33=123456", "CUT3@1", "s36=2"},
               {right, 2, "s36=1 o13=0 s33=123456", ""},
           });
}

TEST(VerbTurn, FanAndChairDials) {
  RunCases(VerbTurn, {
                         {"turn dial", 6, "", "TURNDIAL2@6"},
                         {"turn dial", 6, "o21=0", "TURNDIAL2@6"},  // the wrench must be named too
                         {"turn dial with wrench", 6, "o21=0", "TURNDIAL3@6", "s35=1"},
                         {"turn fan off with wrench", 6, "o21=0", "TURNDIAL3@6", "s35=1"},
                         {"turn fan", 6, "o21=0", ""},
                         {"turn dial with wrench", 6, "o21=0 s35=1", "TURNDIAL1@6"},
                         {"turn dial", 25, "", "TURNDIAL1@25", "s28=1"},
                         {"turn dial", 25, "s28=1", "TURNDIAL2@25"},
                     });
}

TEST(VerbSit, ShockChairKillsUntilItsDialIsTurned) {
  RunCases(VerbSit, {
                        {"sit in chair", 25, "", "SITCHAIR1@25", "s29=0", true},
                        {"sit in chair", 25, "s28=1", "SITCHAIR2@25", "s29=1"},
                        {"sit in shock chair", 25, "s28=1 s29=1", "SITCHAIR3@25"},
                        {"sit in chair", 21, "", ""},
                    });
}

TEST(Devices, SmallerPuzzles) {
  RunCases(VerbUnplug, {
                           {"unplug fridge", 22, "", "UNPLUG2@22", "s3=1"},
                           {"pull plug of fridge", 22, "s3=1", "UNPLUG1@22"},
                           {"unplug fridge", 21, "", ""},
                       });
  RunCases(VerbSpray, {
                          {"spray bugs", 8, "", "NOSPRAY1@8"},
                          {"kill bugs", 8, "o22=0", "SPRAY1@8", "s34=1"},
                          {"spray bugs", 8, "o22=0 s34=1", ""},
                      });
  RunCases(VerbThrow, {
                          {"throw wrench", 11, "o21=0", "THROWIT@11", "o21=11"},
                          {"throw wrench", 11, "o21=11", ""},
                          {"throw wrench", 12, "o21=0", ""},
                      });
  RunCases(VerbInject, {
                           {"inject chuck with syringe", 34, "o12=0", "NOINJECT@0"},
                           {"inject chuck", 34, "o12=0 s15=1", ""},  // the syringe must be named
                           {"inject chuck with syringe", 34, "o12=0 s15=1", "INJECTION@34", "s15=0 s14=1"},
                           {"give chuck a shot", 34, "o12=0 s15=1", "INJECTION@34", "s15=0 s14=1"},
                           {"inject chuck with syringe", 34, "o12=0 s15=1 s14=1", ""},
                           {"inject syringe", 33, "o12=0 s15=1", ""},
                       });
}

TEST(Devices, GogglesTrayAndGear) {
  RunCases(VerbInsert, {
                           {"insert lens in goggles", 5, "o8=0 o9=0", "FIXGOG@0", "o9=101"},
                           {"put knife in goggles", 5, "o8=0 o13=0", "NOFIXGOG@0"},
                           {"insert lens in goggles", 5, "o8=0 o9=5", ""},
                       });
  RunCases(VerbRepair, {
                           {"fix goggles with lens", 5, "o8=0 o9=0", "FIXGOG@0", "o9=101"},
                           {"repair apparatus with gear", 17, "o19=0", "FIXAPP@17", "o19=101"},
                           {"repair apparatus with gear", 16, "o19=0", ""},
                       });
  RunCases(VerbWear, {
                         {"wear tray", 5, "o10=0", "WEARTRAY1@0", "s13=1"},
                         {"wear tray", 5, "o10=0 s13=1", "WEARTRAY2@0"},
                         {"wear goggles", 5, "o8=0", "WEARGOG1@0", "s12=0"},
                         {"wear goggles", 5, "o8=0 o9=101", "WEARGOG2@0", "s12=1"},
                         {"wear goggles", 5, "o8=0 o9=101 s12=1", "WEARGOG3@0"},
                         {"wear goggles", 5, "o8=5", ""},
                     });
}

}  // namespace
}  // namespace qv::test
