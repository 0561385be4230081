/*
 * Checks the world StartNewGame sets up and the rules of the state accessors: the seeded puzzle
 * codes, what a restart resets and what it keeps, the change flag, exact state values,
 * out-of-range numbers, trimmed text and the undo copy. Each test starts from the fixture's game
 * g, which is already started once. Tests that need another start call StartNewGame again, and
 * reseed g.rng first where the codes matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "parser/new_game_fixture.h"
#include "parser/parser.h"

namespace qv::test {
namespace {

using GameStateTest = NewGame;

// Sorts the decimal digits and compares them with "123456", so a code passes only if it uses each
// of 1 to 6 once: 351624 passes, while 1234567 fails, and so does a negative number, whose '-'
// stays in the string.
bool IsPermutationOf1To6(int code) {
  std::string digits = std::to_string(code);
  std::sort(digits.begin(), digits.end());
  return digits == "123456";
}

TEST_F(GameStateTest, NewGameSetsUpTheStartingWorld) {
  EXPECT_EQ(CurrentRoom(g), room::kYourOffice);
  EXPECT_EQ(CarryLimit(g), 7);
  EXPECT_EQ(ObjectCount(g), 25);
  for (int object = 1; object <= 25; ++object) {
    const int expected = object == 6 ? 35 : object == 11 ? 31 : 100;
    EXPECT_EQ(ObjectLocation(g, object), expected) << "object " << object;
  }
  for (int n = 1; n <= 50; ++n) {
    // These four state values are left out, so their starting values are not pinned here.
    if (n == 11 || n == 20 || n == 26 || n == 33) continue;
    EXPECT_EQ(StateValue(g, n), n == 21 ? 1 : 0) << "state value " << n;
  }
  EXPECT_EQ(ObjectName(g, 8), "pair of welder's goggles");
  EXPECT_EQ(ObjectSynonym(g, 4, 1), "OFFICE KEY");
  EXPECT_EQ(ObjectSynonym(g, 22, 5), "BUG SPR");
}

TEST_F(GameStateTest, PuzzleCodesStayInTheirRangesOverManySeeds) {
  for (uint32_t seed = 0; seed < 300; ++seed) {
    g.rng.Seed(seed);
    StartNewGame(g);
    EXPECT_TRUE(IsPermutationOf1To6(StateValue(g, state::kDoorCode))) << StateValue(g, state::kDoorCode);
    EXPECT_TRUE(IsPermutationOf1To6(StateValue(g, state::kWireOrder))) << StateValue(g, state::kWireOrder);
    EXPECT_GE(StateValue(g, state::kUpperFloorNumber), 1001);
    EXPECT_LE(StateValue(g, state::kUpperFloorNumber), 1998);
    const std::string shock = std::to_string(StateValue(g, state::kShockDoorNumber));
    EXPECT_EQ(shock.size(), 4U);
    EXPECT_EQ(shock[0], '1');
    // Four digits, a leading 1 and only 0s and 1s leave eight numbers, from 1000 to 1111.
    EXPECT_EQ(shock.find_first_not_of("01"), std::string::npos) << shock;
  }
}

TEST_F(GameStateTest, TheSeedMakesTheCodesReproducible) {
  // Reseeds and restarts on each call, so both calls for seed 42 draw from the same start.
  auto codes = [&](uint32_t seed) {
    g.rng.Seed(seed);
    StartNewGame(g);
    return std::vector<int>{StateValue(g, state::kDoorCode), StateValue(g, state::kUpperFloorNumber),
                            StateValue(g, state::kShockDoorNumber), StateValue(g, state::kWireOrder)};
  };
  EXPECT_EQ(codes(42), codes(42));
  // One pair of seeds shows that the codes follow the seed, not that every two seeds differ.
  EXPECT_NE(codes(42), codes(43));
}

TEST_F(GameStateTest, NewGameOverAPlayedGameResetsTheWorldOnly) {
  SetCurrentRoom(g, room::kCell158Closet);
  SetObjectLocation(g, obj::kCup, loc::kCarried);
  SetObjectLocation(g, obj::kNote, loc::kUsedUp);
  SetStateValue(g, state::kOfficeDoor, door::kOpen);
  SetStateValue(g, state::kElevatorFloor, elevator::kUpperFloor);
  SetPronounReferent(g, "CUP");
  SetPersonReferent(g, "TODD", person::kMan);
  g.state.undoRingIndex = 7;
  g.state.undoCount = 3;

  StartNewGame(g);

  EXPECT_EQ(CurrentRoom(g), room::kYourOffice);
  EXPECT_EQ(ObjectLocation(g, obj::kCup), loc::kNotInPlay);
  EXPECT_EQ(ObjectLocation(g, obj::kNote), room::kCell127Closet);
  EXPECT_EQ(StateValue(g, state::kOfficeDoor), 0);
  EXPECT_EQ(StateValue(g, state::kElevatorFloor), 1);
  EXPECT_EQ(g.state.pronounIt, "CUP");
  // The them referent was stored with a blank before it, and the restart kept every referent.
  EXPECT_EQ(g.state.pronounThem, " CUP");
  EXPECT_EQ(g.state.pronounHim, "TODD");
  // The undo ring counters survive too, unlike the room, the locations and the state values.
  EXPECT_EQ(g.state.undoRingIndex, 7);
  EXPECT_EQ(g.state.undoCount, 3);
}

// Each write, on a freshly started world with the change flag cleared.
struct WriteCase {
  const char* what;
  std::function<void(Game&)> write;
  bool changes;
};

TEST_F(GameStateTest, OnlyWritesThatChangeAValueSetTheChangeFlag) {
  // Writing the value already held leaves the flag clear, and so do out-of-range numbers, which
  // write nothing.
  const WriteCase cases[] = {
      {"same room", [](Game& game) { SetCurrentRoom(game, room::kYourOffice); }, false},
      {"other room", [](Game& game) { SetCurrentRoom(game, room::kHallway1); }, true},
      {"object where it is", [](Game& game) { SetObjectLocation(game, obj::kNote, room::kCell127Closet); },
       false},
      {"object moved", [](Game& game) { SetObjectLocation(game, obj::kNote, loc::kCarried); }, true},
      {"same state value", [](Game& game) { SetStateValue(game, state::kElevatorFloor, 1); }, false},
      {"new state value", [](Game& game) { SetStateValue(game, state::kElevatorFloor, 2); }, true},
      {"object number out of range", [](Game& game) { SetObjectLocation(game, 26, loc::kCarried); }, false},
      {"state number out of range", [](Game& game) { SetStateValue(game, 0, 5); }, false},
  };
  for (const WriteCase& c : cases) {
    StartNewGame(g);
    // Clearing the flag after the restart means only this case's write can set it.
    g.state.worldChanged = false;
    c.write(g);
    EXPECT_EQ(g.state.worldChanged, c.changes) << c.what;
  }
}

TEST_F(GameStateTest, StateValuesKeepEveryWholeNumberExactly) {
  // 16777217 is the first whole number a single-precision float cannot hold.
  for (const int value : {654321, -2, 16777217, std::numeric_limits<int32_t>::max()}) {
    SetStateValue(g, state::kDigitsPressed, value);
    // Both the stored array and the accessor must give the value back exactly, negative values and
    // the int32 maximum included.
    EXPECT_EQ(g.state.stateValue[state::kDigitsPressed], value);
    EXPECT_EQ(StateValue(g, state::kDigitsPressed), value);
  }
}

TEST_F(GameStateTest, OutOfRangeNumbersReadAsNothingAndChangeNothing) {
  // A whole copy of the state, to show afterwards that the refused writes touched no array.
  const GameState before = g.state;
  SetObjectLocation(g, 0, room::kCell158Closet);
  SetObjectLocation(g, -3, 5);
  SetStateValue(g, 51, 9);
  EXPECT_EQ(ObjectLocation(g, 26), 100);
  EXPECT_EQ(StateValue(g, 51), 0);
  EXPECT_EQ(StateValue(g, -1), 0);
  EXPECT_EQ(ObjectName(g, 0), "");
  // Synonym slots run from 1 to 5, as the slot 5 synonym of object 22 read at the start shows, so
  // slots 0 and 6 read as empty text.
  EXPECT_EQ(ObjectSynonym(g, 1, 6), "");
  EXPECT_EQ(ObjectSynonym(g, 1, 0), "");
  EXPECT_EQ(g.state.objectLocation, before.objectLocation);
  EXPECT_EQ(g.state.stateValue, before.stateValue);
}

TEST_F(GameStateTest, NamesAndWordsComeWithoutSurroundingBlanks) {
  // The padded text goes straight into the arrays, past the setters, so only the readers can
  // remove the blanks.
  g.state.objectName[3] = "  pill ";
  g.state.objectSynonym[3][2] = " TABLET  ";
  EXPECT_EQ(ObjectName(g, 3), "pill");
  EXPECT_EQ(ObjectSynonym(g, 3, 2), "TABLET");
}

TEST_F(GameStateTest, CopyStateForUndoCommitsTheLiveWorld) {
  SetCurrentRoom(g, room::kWeaponsDealer);
  SetObjectLocation(g, obj::kSyringe, loc::kCarried);
  SetStateValue(g, state::kHypnosisLearned, 1);
  CopyStateForUndo(g);
  EXPECT_EQ(g.state.undoRoom, 9);
  EXPECT_EQ(g.state.undoObjectLocation, g.state.objectLocation);
  EXPECT_EQ(g.state.undoStateValue, g.state.stateValue);
  SetObjectLocation(g, obj::kSyringe, room::kWeaponsDealer);
  // Moving the syringe after the copy leaves the undo array at 0, the carried location written
  // before the copy.
  EXPECT_EQ(g.state.undoObjectLocation[12], 0);
}

}  // namespace
}  // namespace qv::test
