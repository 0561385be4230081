// The asylum's map: where each direction leads from each room, which ways stay closed until
// the game state opens them, and which text answers a way that leads nowhere.
#include "getdata/movement.h"

#include <array>
#include <string>

#include "getdata/getdata.h"
#include "world/game_state.h"
#include "world/world.h"

namespace qv {

namespace {

using namespace direction;

// Ways that exist when no state condition closes them; 0 means no way.
// Columns in direction order: N, S, E, W, Up, Down, NE, SE, SW, NW.
// clang-format off
constexpr std::array<std::array<int, kCount>, kRoomCount> kRoomMap = {{
    //N   S   E   W  Up  Dn  NE  SE  SW  NW
    { 0,  0,  0,  0,  0,  6,  0,  0,  0,  0},  // 1
    { 0,  7,  0,  0,  0,  0,  0,  8,  0,  0},  // 2
    { 0,  8,  0,  0,  0,  0,  0,  0,  0,  0},  // 3
    { 0,  0,  5,  0,  0,  0,  0,  0,  8,  0},  // 4
    { 0,  0,  0,  4,  0,  0,  0,  0,  0,  0},  // 5
    { 0,  0,  0,  0,  1, 12,  0, 12,  0,  0},  // 6
    { 2,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // 7
    { 3, 13,  0,  0,  0,  0,  4,  0,  0,  2},  // 8
    { 0, 14,  0,  0,  0,  0,  0,  0,  0,  0},  // 9
    { 0,  0,  0,  0,  0,  0,  0,  0, 14,  0},  // 10
    { 0,  0, 12,  0,  0,  0,  0,  0,  0,  0},  // 11
    { 0,  0, 13, 11,  6,  0,  0,  0,  0,  6},  // 12
    { 8, 18,  0, 12,  0,  0,  0,  0,  0,  0},  // 13
    { 9, 19, 15,  0,  0,  0, 10,  0,  0,  0},  // 14
    { 0,  0,  0, 14,  0,  0,  0,  0,  0,  0},  // 15
    { 0, 21,  0,  0,  0,  0,  0,  0,  0,  0},  // 16
    { 0,  0, 18,  0,  0,  0,  0,  0,  0,  0},  // 17
    {room::kHallway3, 23, 19, 17,  0,  0,  0,  0,  0,  0},  // 18
    {room::kCafeteria, 24, 20, 18,  0,  0,  0,  0,  0,  0},  // 19
    { 0,  0,  0, 19,  0,  0,  0,  0,  0,  0},  // 20
    {room::kOutside, 26, 22,  0,  0,  0,  0,  0,  0,  0},  // 21
    { 0, 27, 23, 21,  0,  0,  0,  0,  0,  0},  // 22
    {room::kHallway2, 28,  0, 22,  0,  0,  0,  0,  0,  0},  // 23
    {room::kPatientAccessHallway,  0, 25,  0,  0,  0,  0,  0,  0,  0},  // 24
    { 0,  0,  0, 24,  0,  0,  0,  0,  0,  0},  // 25
    {room::kEntrance,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // 26
    {room::kYourOffice,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // 27
    {room::kHallway1, 33, 29,  0,  0,  0,  0, 34, 32,  0},  // 28
    { 0,  0, 30, 28,  0,  0,  0,  0,  0,  0},  // 29
    { 0,  0,  0, 29,  0,  0,  0,  0,  0,  0},  // 30
    { 0,  0, 32,  0,  0,  0,  0,  0,  0,  0},  // 31
    { 0,  0,  0, 31,  0,  0, 28,  0,  0,  0},  // 32
    {room::kGuardedCellDoors,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // 33
    { 0,  0, 35,  0,  0,  0,  0,  0,  0, 28},  // 34
    { 0,  0,  0, 34,  0,  0,  0,  0,  0,  0},  // 35
    { 0,  0, 20,  0,  0,  0,  0,  0,  0,  0},  // 36
}};
// clang-format on

// A test of one state value against a number.
enum class Compare { kLess, kEqual };
struct StateTest {
  int value = 0;  // state value number; 0 means no test
  Compare compare = Compare::kLess;
  int than = 0;
};

bool Holds(Game& g, const StateTest& test) {
  if (test.value == 0) return true;
  const int v = StateValue(g, test.value);
  return test.compare == Compare::kLess ? v < test.than : v == test.than;
}

// Up to three directions named by one row; 0 fills the unused places.
using Directions = std::array<int, 3>;

bool Names(const Directions& directions, int d) {
  for (int x : directions)
    if (x != 0 && x == d) return true;
  return false;
}

// Ways the game state changes, applied after the map in this order: while the test holds,
// the named directions lead to `leadsTo` (0: the way is closed).
struct ExitCondition {
  int room;
  StateTest test;
  Directions directions;
  int leadsTo;
};

// clang-format off
constexpr ExitCondition kExitConditions[] = {
    {room::kOddWard, {state::kOddCellNorthWest, Compare::kLess, latch::kOpen}, {kNorthWest}, 0},
    {room::kOddWard, {state::kOddCellNorth, Compare::kLess, latch::kOpen}, {kNorth}, 0},
    {room::kOddWard, {state::kOddCellNorthEast, Compare::kLess, latch::kOpen}, {kNorthEast}, 0},
    {room::kHallway3, {state::kConferenceDoor, Compare::kLess, door::kOpen}, {kWest}, 0},
    {room::kHallway3, {state::kStatueWallOpen, Compare::kLess, 1}, {kNorth}, 0},
    {room::kHallway2, {state::kSquidSalted, Compare::kLess, 1}, {kEast, kWest, kNorth}, 0},
    {room::kHallway2, {state::kLabDoor, Compare::kLess, door::kOpen}, {kWest}, 0},
    {room::kElevator, {state::kElevatorFloor, Compare::kEqual, elevator::kUpperFloor}, {kWest}, room::kHotTub},
    {room::kEntrance, {state::kEntranceManGone, Compare::kEqual, 0}, {kSouth}, 0},
    {room::kEntrance, {state::kExitDoor, Compare::kLess, door::kOpen}, {kNorth}, 0},
    {room::kYourOffice, {state::kOfficeDoor, Compare::kLess, door::kOpen}, {kEast}, 0},
    {room::kShockTherapyDoor, {state::kShockDoorUnlocked, Compare::kLess, 1}, {kEast}, 0},
    {room::kGuardedCellDoors, {state::kCellDoorSouthWest, Compare::kLess, door::kOpen}, {kSouthWest}, 0},
    {room::kGuardedCellDoors, {state::kCellDoorSouth, Compare::kLess, door::kOpen}, {kSouth}, 0},
    {room::kGuardedCellDoors, {state::kCellDoorSouthEast, Compare::kLess, door::kOpen}, {kSouthEast}, 0},
    {room::kGuardedCellDoors, {state::kCellDoorEast, Compare::kLess, latch::kOpen}, {kEast}, 0},
};
// clang-format on

// Which text answers a way that is missing or closed: the first row whose room, direction and
// test apply gives the section (the room's own or the shared one) and the key.
constexpr int kAnyRoom = 0;
constexpr Directions kAnyDirection = {0, 0, 0};
constexpr int kOwnSection = -1;

struct Refusal {
  int room;
  Directions directions;
  StateTest test;
  int section;
  const char* key;
};

// Closed doors and blocked ways are refused with a text of their own room, so that every closed
// door is reported as one ("...is closed") rather than as the default "wall or door".
constexpr Refusal kRefusals[] = {
    {room::kOddWard, {kNorthWest}, {}, kOwnSection, "NOGONW"},
    {room::kOddWard, {kNorth}, {}, kOwnSection, "NOGON"},
    {room::kOddWard, {kNorthEast}, {}, kOwnSection, "NOGONE"},
    {room::kHallway3, {kWest}, {}, kOwnSection, "NOGOW"},
    {room::kHallway3, {kNorth}, {}, kOwnSection, "NOGON"},
    {room::kOutside, kAnyDirection, {}, kOwnSection, "NODIR"},
    {room::kHallway2,
     {kNorth, kEast, kWest},
     {state::kSquidSalted, Compare::kEqual, 0},
     kOwnSection,
     "BLOCKED"},
    {room::kHallway2, {kWest}, {state::kLabDoor, Compare::kLess, door::kOpen}, kOwnSection, "NOGOW"},
    {room::kElevator, kAnyDirection, {}, kOwnSection, "NODIR"},
    {room::kEntrance, {kSouth}, {}, kOwnSection, "NOGOSOUTH"},
    {room::kEntrance, {kNorth}, {}, kOwnSection, "NOGON"},
    {room::kYourOffice, {kEast}, {}, kOwnSection, "NOGOE"},
    {room::kShockTherapyDoor, {kEast}, {}, kOwnSection, "NOGOE"},
    {room::kFrenzyRing, kAnyDirection, {state::kGoatsGone, Compare::kEqual, 0}, kOwnSection, "NODIR1"},
    {room::kFrenzyRing, {kSouth, kEast, kWest}, {}, kOwnSection, "NODIR2"},
    {room::kBathroom, kAnyDirection, {}, kOwnSection, "NODIR"},
    {room::kGuardedCellDoors, {kSouthWest}, {}, kOwnSection, "NOGOSW"},
    {room::kGuardedCellDoors, {kSouth}, {}, kOwnSection, "NOGOS"},
    {room::kGuardedCellDoors, {kSouthEast}, {}, kOwnSection, "NOGOSE"},
    {room::kGuardedCellDoors, {kEast}, {}, kOwnSection, "NOGOE"},
    {room::kHotTub, kAnyDirection, {}, kOwnSection, "NODIR"},
    {kAnyRoom, {kUp}, {}, section::kShared, "NODIR1"},
    {kAnyRoom, {kDown}, {}, section::kShared, "NODIR2"},
    {kAnyRoom, kAnyDirection, {}, section::kShared, "NODIR3"},
};

bool ValidRoom(int room) { return room >= 1 && room <= kRoomCount; }

}  // namespace

std::vector<MessageRef> ExitRefusalMessages() {
  std::vector<MessageRef> list;
  for (const Refusal& r : kRefusals) list.push_back({r.section == kOwnSection ? r.room : r.section, r.key});
  return list;
}

void SetRoomExits(Game& g, int room) {
  auto& exits = g.data.exits.current;
  exits.fill(0);
  if (!ValidRoom(room)) return;
  exits = kRoomMap[static_cast<size_t>(room - 1)];
  for (const ExitCondition& c : kExitConditions) {
    if (c.room != room || !Holds(g, c.test)) continue;
    for (int d : c.directions)
      if (d != 0) exits[static_cast<size_t>(d - 1)] = c.leadsTo;
  }
}

int RoomExit(Game& g, int direction) {
  if (direction < 1 || direction > kCount) return 0;
  return g.data.exits.current[static_cast<size_t>(direction - 1)];
}

std::string BlockedExitMessage(Game& g, int room, int direction) {
  for (const Refusal& r : kRefusals) {
    if (r.room != kAnyRoom && r.room != room) continue;
    if (r.directions != kAnyDirection && !Names(r.directions, direction)) continue;
    if (!Holds(g, r.test)) continue;
    return GetMessage(g, r.section == kOwnSection ? room : r.section, r.key);
  }
  return {};
}

}  // namespace qv
