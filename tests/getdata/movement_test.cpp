// The room map: exits per room and direction, the ways the game state opens and closes, and the
// refusal texts for ways that lead nowhere.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "getdata/getdata.h"
#include "getdata/rooms.h"
#include "parser/parser.h"
#include "support/test_game.h"

namespace qv {
namespace {

using namespace direction;

// Every state value an exit depends on, at the value that opens its way.
const std::vector<std::pair<int, float>> kAllOpen = {
    {30, 1}, {31, 1}, {32, 1}, {23, 2}, {24, 1}, {8, 1}, {19, 2}, {21, 1},
    {17, 1}, {42, 2}, {4, 2},  {27, 1}, {5, 2},  {6, 2}, {7, 2},  {9, 1},
};

int Opposite(int d) {
  switch (d) {
    case kNorth:
      return kSouth;
    case kSouth:
      return kNorth;
    case kEast:
      return kWest;
    case kWest:
      return kEast;
    case kUp:
      return kDown;
    case kDown:
      return kUp;
    case kNorthEast:
      return kSouthWest;
    case kSouthWest:
      return kNorthEast;
    case kSouthEast:
      return kNorthWest;
    default:
      return kSouthEast;
  }
}

// Every refusal text names its own section and key, so a test sees which one was chosen.
class MovementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::map<int, std::vector<std::string>> sections;
    sections[0] = {":NODIR1", "0 NODIR1", ":NODIR2", "0 NODIR2", ":NODIR3", "0 NODIR3"};
    for (int room : {8, 13, 16, 18, 20, 21, 22, 24, 26, 27, 28, 36}) {
      for (const char* key : {"NODIR", "NODIR1", "NODIR2", "BLOCKED", "NOGOW", "NOGOSOUTH", "NOGOE", "NOGOSW",
                              "NOGOS", "NOGOSE", "NOGON", "NOGONE", "NOGONW"}) {
        sections[room].push_back(std::string(":") + key);
        sections[room].push_back(std::to_string(room) + " " + key);
      }
    }
    t.UseMessages(sections);
    StartNewGame(t.g);
    for (int n = 1; n <= 50; ++n) SetStateValue(t.g, n, 0);
  }

  void Set(const std::vector<std::pair<int, float>>& values) {
    for (auto [n, v] : values) SetStateValue(t.g, n, v);
  }

  test::TestGame t;
};

TEST_F(MovementTest, EveryWayLeadsBackTheOppositeWayOnceOpened) {
  Set(kAllOpen);
  for (int room = 1; room <= kRoomCount; ++room) {
    SetRoomExits(t.g, room);
    for (int d = 1; d <= kCount; ++d) {
      const int dest = RoomExit(t.g, d);
      if (dest == 0 || (room == 36 && d == kEast)) continue;  // the hot tub lets out into the elevator
      ASSERT_GE(dest, 1);
      ASSERT_LE(dest, kRoomCount);
      std::array<int, kCount> back{};
      SetRoomExits(t.g, dest);
      for (int b = 1; b <= kCount; ++b) back[static_cast<size_t>(b - 1)] = RoomExit(t.g, b);
      SetRoomExits(t.g, room);
      // Rooms 6 and 12 are joined both down/up and southeast/northwest.
      EXPECT_EQ(back[static_cast<size_t>(Opposite(d) - 1)], room) << "room " << room << " direction " << d;
    }
  }
}

TEST_F(MovementTest, StateValuesOpenAndCloseWays) {
  struct Case {
    const char* what;
    int room;
    std::vector<std::pair<int, float>> values;
    int direction;
    int expected;
  };
  const Case cases[] = {
      {"odd ward south always open", 8, {}, kSouth, 13},
      {"odd ward north closed", 8, {}, kNorth, 0},
      {"odd ward north open", 8, {{31, 1}}, kNorth, 3},
      {"odd ward northeast open", 8, {{32, 1}}, kNorthEast, 4},
      {"odd ward northwest open", 8, {{30, 1}}, kNorthWest, 2},
      {"hallway 3 west needs 2", 13, {{23, 1}}, kWest, 0},
      {"hallway 3 west open", 13, {{23, 2}}, kWest, 12},
      {"hallway 3 north open", 13, {{24, 1}}, kNorth, 8},
      {"hallway 2 south always open", 18, {}, kSouth, 23},
      {"hallway 2 east closed by 8", 18, {{19, 2}}, kEast, 0},
      {"hallway 2 east open", 18, {{8, 1}}, kEast, 19},
      {"hallway 2 west also needs 19", 18, {{8, 1}, {19, 1}}, kWest, 0},
      {"hallway 2 west open", 18, {{8, 1}, {19, 2}}, kWest, 17},
      {"elevator at floor 1", 20, {{21, 1}}, kWest, 19},
      {"elevator at floor 2", 20, {{21, 2}}, kWest, 36},
      {"elevator at floor 3", 20, {{21, 3}}, kWest, 19},
      {"entrance south closed at 0", 21, {}, kSouth, 0},
      {"entrance south open", 21, {{17, 1}}, kSouth, 26},
      {"entrance north needs the door open", 21, {{42, 1}}, kNorth, 0},
      {"entrance north open", 21, {{42, 2}}, kNorth, 16},
      {"office east closed", 22, {{4, 1}}, kEast, 0},
      {"office east open", 22, {{4, 2}}, kEast, 23},
      {"office south", 22, {}, kSouth, 27},
      {"shock door east open", 24, {{27, 1}}, kEast, 25},
      {"guarded cells southwest", 28, {{5, 2}}, kSouthWest, 32},
      {"guarded cells south", 28, {{6, 2}}, kSouth, 33},
      {"guarded cells southeast", 28, {{7, 2}}, kSouthEast, 34},
      {"guarded cells east closed", 28, {{5, 2}, {6, 2}, {7, 2}}, kEast, 0},
      {"guarded cells east", 28, {{9, 1}}, kEast, 29},
      {"heating room down", 1, {}, kDown, 6},
      {"cooling room southeast", 6, {}, kSouthEast, 12},
      {"no such direction", 22, {}, 0, 0},
      {"direction past the last", 22, {}, 11, 0},
  };
  for (const Case& c : cases) {
    for (int n = 1; n <= 50; ++n) SetStateValue(t.g, n, 0);
    Set(c.values);
    SetRoomExits(t.g, c.room);
    EXPECT_EQ(RoomExit(t.g, c.direction), c.expected) << c.what;
  }
}

TEST_F(MovementTest, ExitsChangeOnlyWhenRebuilt) {
  SetRoomExits(t.g, 28);
  EXPECT_EQ(RoomExit(t.g, kEast), 0);
  SetStateValue(t.g, 9, 1);
  EXPECT_EQ(RoomExit(t.g, kEast), 0);
  SetRoomExits(t.g, 28);
  EXPECT_EQ(RoomExit(t.g, kEast), 29);
}

TEST_F(MovementTest, RoomOutsideTheMapHasNoExits) {
  SetRoomExits(t.g, 22);
  for (int room : {0, 37, -4}) {
    SetRoomExits(t.g, room);
    for (int d = 1; d <= kCount; ++d) EXPECT_EQ(RoomExit(t.g, d), 0) << "room " << room;
  }
}

TEST_F(MovementTest, RefusalTextFollowsRoomDirectionAndState) {
  struct Case {
    int room;
    std::vector<std::pair<int, float>> values;
    int direction;
    const char* expected;
  };
  const Case cases[] = {
      {8, {}, kNorth, "8 NOGON"},
      {8, {}, kNorthWest, "8 NOGONW"},
      {8, {}, kNorthEast, "8 NOGONE"},
      {8, {}, kWest, "0 NODIR3"},
      {13, {}, kWest, "13 NOGOW"},
      {13, {}, kNorth, "13 NOGON"},
      {13, {}, kEast, "0 NODIR3"},
      {24, {}, kEast, "24 NOGOE"},
      {24, {}, kSouth, "0 NODIR3"},
      {1, {}, kUp, "0 NODIR1"},
      {3, {}, kDown, "0 NODIR2"},
      {16, {}, kUp, "16 NODIR"},
      {18, {}, kNorth, "18 BLOCKED"},
      {18, {}, kEast, "18 BLOCKED"},
      {18, {}, kWest, "18 BLOCKED"},
      {18, {{8, 1}}, kWest, "18 NOGOW"},
      {18, {{8, 1}, {19, 2}}, kWest, "0 NODIR3"},
      {18, {}, kSouthEast, "0 NODIR3"},
      {20, {}, kDown, "20 NODIR"},
      {21, {}, kSouth, "21 NOGOSOUTH"},
      {21, {}, kNorth, "21 NOGON"},
      {21, {}, kWest, "0 NODIR3"},
      {22, {}, kEast, "22 NOGOE"},
      {22, {}, kNorth, "0 NODIR3"},
      {26, {}, kSouth, "26 NODIR1"},
      {26, {}, kUp, "26 NODIR1"},
      {26, {{37, 1}}, kSouth, "26 NODIR2"},
      {26, {{37, 1}}, kEast, "26 NODIR2"},
      {26, {{37, 1}}, kWest, "26 NODIR2"},
      {26, {{37, 1}}, kUp, "0 NODIR1"},
      {26, {{37, 1}}, kNorthEast, "0 NODIR3"},
      {27, {}, kEast, "27 NODIR"},
      {28, {}, kSouthWest, "28 NOGOSW"},
      {28, {}, kSouth, "28 NOGOS"},
      {28, {}, kSouthEast, "28 NOGOSE"},
      {28, {}, kEast, "28 NOGOE"},
      {28, {}, kWest, "0 NODIR3"},
      {36, {}, kNorth, "36 NODIR"},
      {22, {}, 0, "0 NODIR3"},
  };
  for (const Case& c : cases) {
    for (int n = 1; n <= 50; ++n) SetStateValue(t.g, n, 0);
    Set(c.values);
    EXPECT_EQ(BlockedExitMessage(t.g, c.room, c.direction), c.expected)
        << "room " << c.room << " direction " << c.direction;
  }
}

}  // namespace
}  // namespace qv
