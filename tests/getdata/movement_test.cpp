// The room map: exits per room and direction, the ways the game state opens and closes, and the
// refusal texts for ways that lead nowhere.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "getdata/getdata.h"
#include "parser/parser.h"
#include "support/test_game.h"
#include "world/world.h"

namespace qv {
namespace {

using namespace direction;

// Every state value an exit depends on, at the value that opens its way.
const std::vector<std::pair<int, float>> kAllOpen = {
    {state::kOddCellNorthWest, latch::kOpen},
    {state::kOddCellNorth, latch::kOpen},
    {state::kOddCellNorthEast, latch::kOpen},
    {state::kConferenceDoor, door::kOpen},
    {state::kStatueWallOpen, 1},
    {state::kSquidSalted, 1},
    {state::kLabDoor, door::kOpen},
    {state::kElevatorFloor, elevator::kFloorOne},
    {state::kEntranceManGone, 1},
    {state::kExitDoor, door::kOpen},
    {state::kOfficeDoor, door::kOpen},
    {state::kShockDoorUnlocked, 1},
    {state::kCellDoorSouthWest, door::kOpen},
    {state::kCellDoorSouth, door::kOpen},
    {state::kCellDoorSouthEast, door::kOpen},
    {state::kCellDoorEast, latch::kOpen},
};

// The round-trip test uses Opposite to find the way back. Each paired direction maps to its
// reverse. Every value not matched above, including kNorthWest, falls to the default and returns
// kSouthEast.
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
  // Builds the message sections first. Section 0 holds the three generic refusals. Each listed
  // room gets all thirteen refusal keys as alternating ":KEY" and text lines. For example, room 28
  // with key NOGOE yields the text "28 NOGOE".
  void SetUp() override {
    std::map<int, std::vector<std::string>> sections;
    sections[0] = {":NODIR1", "0 NODIR1", ":NODIR2", "0 NODIR2", ":NODIR3", "0 NODIR3"};
    // Only these rooms have refusal texts of their own. Any other room falls back to section 0, as
    // the cases for rooms 1 and 3 expecting "0 NODIR1" and "0 NODIR2" show.
    for (int room : {8, 13, 16, 18, 20, 21, 22, 24, 26, 27, 28, 36}) {
      for (const char* key : {"NODIR", "NODIR1", "NODIR2", "BLOCKED", "NOGOW", "NOGOSOUTH", "NOGOE", "NOGOSW",
                              "NOGOS", "NOGOSE", "NOGON", "NOGONE", "NOGONW"}) {
        sections[room].push_back(std::string(":") + key);
        sections[room].push_back(std::to_string(room) + " " + key);
      }
    }
    t.UseMessages(sections);
    StartNewGame(t.g);
    // Overwrites whatever start values the new game gave state values 1 to 50. Every gated exit
    // then depends only on what a test sets afterwards.
    for (int n = 1; n <= 50; ++n) SetStateValue(t.g, n, 0);
  }

  // Applies the pairs in order, so a state number listed twice ends at its last value.
  void Set(const std::vector<std::pair<int, float>>& values) {
    for (auto [n, v] : values) SetStateValue(t.g, n, v);
  }

  test::TestGame t;
};

// Opens every gated way, then walks each exit of each room. It rebuilds the destination's exits
// and expects the opposite direction to lead back. RoomExit reads only the exits built by the last
// SetRoomExits call, so the order of rebuilds matters.
TEST_F(MovementTest, EveryWayLeadsBackTheOppositeWayOnceOpened) {
  Set(kAllOpen);
  for (int room = 1; room <= kRoomCount; ++room) {
    SetRoomExits(t.g, room);
    for (int d = 1; d <= kCount; ++d) {
      const int dest = RoomExit(t.g, d);
      // A destination of 0 means there is no way in that direction, so there is nothing to walk
      // back from.
      if (dest == 0 || (room == 36 && d == kEast)) continue;  // the hot tub lets out into the elevator
      ASSERT_GE(dest, 1);
      ASSERT_LE(dest, kRoomCount);
      // Slots are indexed by direction minus one, so direction 1 lands in slot 0 and direction
      // kCount in the last slot.
      std::array<int, kCount> back{};
      SetRoomExits(t.g, dest);
      for (int b = 1; b <= kCount; ++b) back[static_cast<size_t>(b - 1)] = RoomExit(t.g, b);
      // The next pass of the direction loop calls RoomExit for the starting room. Without this
      // rebuild it would read the destination's exits instead.
      SetRoomExits(t.g, room);
      // Rooms 6 and 12 are joined both down/up and southeast/northwest.
      EXPECT_EQ(back[static_cast<size_t>(Opposite(d) - 1)], room) << "room " << room << " direction " << d;
    }
  }
}

// Each case starts from all-zero state, applies its own values, rebuilds one room and checks a
// single direction, where 0 means closed. Hallway 3 west opens only at door::kOpen;
// door::kUnlocked still gives 0. Elevator west goes to the hot tub at the upper floor and to the
// patient access hallway at floor one or 3. Directions 0 and 11 give 0.
TEST_F(MovementTest, StateValuesOpenAndCloseWays) {
  struct Case {
    const char* what;
    int room;
    std::vector<std::pair<int, float>> values;
    int direction;
    int expected;
  };
  const Case cases[] = {
      {"odd ward south always open", room::kOddWard, {}, kSouth, room::kHallway3},
      {"odd ward north closed", room::kOddWard, {}, kNorth, 0},
      {"odd ward north open", room::kOddWard, {{state::kOddCellNorth, latch::kOpen}}, kNorth, room::kCell157},
      {"odd ward northeast open",
       room::kOddWard,
       {{state::kOddCellNorthEast, latch::kOpen}},
       kNorthEast,
       room::kCell158},
      {"odd ward northwest open",
       room::kOddWard,
       {{state::kOddCellNorthWest, latch::kOpen}},
       kNorthWest,
       room::kCell156},
      {"hallway 3 west needs 2", room::kHallway3, {{state::kConferenceDoor, door::kUnlocked}}, kWest, 0},
      {"hallway 3 west open",
       room::kHallway3,
       {{state::kConferenceDoor, door::kOpen}},
       kWest,
       room::kConferenceRoom},
      {"hallway 3 north open", room::kHallway3, {{state::kStatueWallOpen, 1}}, kNorth, room::kOddWard},
      {"hallway 2 south always open", room::kHallway2, {}, kSouth, room::kHallway1},
      {"hallway 2 east closed by 8", room::kHallway2, {{state::kLabDoor, door::kOpen}}, kEast, 0},
      {"hallway 2 east open",
       room::kHallway2,
       {{state::kSquidSalted, 1}},
       kEast,
       room::kPatientAccessHallway},
      {"hallway 2 west also needs 19",
       room::kHallway2,
       {{state::kSquidSalted, 1}, {state::kLabDoor, door::kUnlocked}},
       kWest,
       0},
      {"hallway 2 west open",
       room::kHallway2,
       {{state::kSquidSalted, 1}, {state::kLabDoor, door::kOpen}},
       kWest,
       room::kLaboratory},
      {"elevator at floor 1",
       room::kElevator,
       {{state::kElevatorFloor, elevator::kFloorOne}},
       kWest,
       room::kPatientAccessHallway},
      {"elevator at floor 2",
       room::kElevator,
       {{state::kElevatorFloor, elevator::kUpperFloor}},
       kWest,
       room::kHotTub},
      {"elevator at floor 3",
       room::kElevator,
       {{state::kElevatorFloor, 3}},
       kWest,
       room::kPatientAccessHallway},
      {"entrance south closed at 0", room::kEntrance, {}, kSouth, 0},
      {"entrance south open", room::kEntrance, {{state::kEntranceManGone, 1}}, kSouth, room::kFrenzyRing},
      {"entrance north needs the door open",
       room::kEntrance,
       {{state::kExitDoor, door::kUnlocked}},
       kNorth,
       0},
      {"entrance north open", room::kEntrance, {{state::kExitDoor, door::kOpen}}, kNorth, room::kOutside},
      {"office east closed", room::kYourOffice, {{state::kOfficeDoor, door::kUnlocked}}, kEast, 0},
      {"office east open", room::kYourOffice, {{state::kOfficeDoor, door::kOpen}}, kEast, room::kHallway1},
      {"office south", room::kYourOffice, {}, kSouth, room::kBathroom},
      {"shock door east open",
       room::kShockTherapyDoor,
       {{state::kShockDoorUnlocked, 1}},
       kEast,
       room::kShockTherapyRoom},
      {"guarded cells southwest",
       room::kGuardedCellDoors,
       {{state::kCellDoorSouthWest, door::kOpen}},
       kSouthWest,
       room::kCell129},
      {"guarded cells south",
       room::kGuardedCellDoors,
       {{state::kCellDoorSouth, door::kOpen}},
       kSouth,
       room::kCell128},
      {"guarded cells southeast",
       room::kGuardedCellDoors,
       {{state::kCellDoorSouthEast, door::kOpen}},
       kSouthEast,
       room::kCell127},
      {"guarded cells east closed",
       room::kGuardedCellDoors,
       {{state::kCellDoorSouthWest, door::kOpen},
        {state::kCellDoorSouth, door::kOpen},
        {state::kCellDoorSouthEast, door::kOpen}},
       kEast,
       0},
      {"guarded cells east",
       room::kGuardedCellDoors,
       {{state::kCellDoorEast, latch::kOpen}},
       kEast,
       room::kCell126},
      {"heating room down", room::kCentralHeatingRoom, {}, kDown, room::kCentralCoolingRoom},
      {"cooling room southeast", room::kCentralCoolingRoom, {}, kSouthEast, room::kConferenceRoom},
      {"no such direction", room::kYourOffice, {}, 0, 0},
      {"direction past the last", room::kYourOffice, {}, 11, 0},
  };
  for (const Case& c : cases) {
    // Zeroing before every case keeps values opened by an earlier case from opening ways in this
    // one.
    for (int n = 1; n <= 50; ++n) SetStateValue(t.g, n, 0);
    Set(c.values);
    SetRoomExits(t.g, c.room);
    EXPECT_EQ(RoomExit(t.g, c.direction), c.expected) << c.what;
  }
}

// Exits are a snapshot taken when they are built. Opening room 28's east latch leaves east at 0
// until SetRoomExits(28) runs again, after which east leads to 29.
TEST_F(MovementTest, ExitsChangeOnlyWhenRebuilt) {
  SetRoomExits(t.g, 28);
  EXPECT_EQ(RoomExit(t.g, kEast), 0);
  SetStateValue(t.g, state::kCellDoorEast, latch::kOpen);
  EXPECT_EQ(RoomExit(t.g, kEast), 0);
  SetRoomExits(t.g, 28);
  EXPECT_EQ(RoomExit(t.g, kEast), 29);
}

TEST_F(MovementTest, RoomOutsideTheMapHasNoExits) {
  // Builds room 22 first so real exits are present. Each out-of-range room must then replace them
  // with all zeros rather than leave room 22's exits in place.
  SetRoomExits(t.g, 22);
  for (int room : {0, 37, -4}) {
    SetRoomExits(t.g, room);
    for (int d = 1; d <= kCount; ++d) EXPECT_EQ(RoomExit(t.g, d), 0) << "room " << room;
  }
}

// BlockedExitMessage takes the room and direction directly and needs no SetRoomExits. Room 18 west
// gives BLOCKED at zero state, NOGOW once value 8 is 1, and the generic "0 NODIR3" when value 19
// is also 2. Room 26 moves from NODIR1 to NODIR2 when value 37 is 1, while up then falls back to
// "0 NODIR1".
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
    // Each case resets values 1 to 50, so only its own values steer the choice of text.
    for (int n = 1; n <= 50; ++n) SetStateValue(t.g, n, 0);
    Set(c.values);
    EXPECT_EQ(BlockedExitMessage(t.g, c.room, c.direction), c.expected)
        << "room " << c.room << " direction " << c.direction;
  }
}

}  // namespace
}  // namespace qv
