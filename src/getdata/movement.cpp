// The asylum's map: where each direction leads from each room, which ways stay closed until
// the game state opens them, and which text answers a way that leads nowhere.
#include "getdata/movement.h"

#include <array>
#include <string>

#include "getdata/getdata.h"
#include "getdata/rooms.h"
#include "parser/parser.h"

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
    {13, 23, 19, 17,  0,  0,  0,  0,  0,  0},  // 18
    {14, 24, 20, 18,  0,  0,  0,  0,  0,  0},  // 19
    { 0,  0,  0, 19,  0,  0,  0,  0,  0,  0},  // 20
    {16, 26, 22,  0,  0,  0,  0,  0,  0,  0},  // 21
    { 0, 27, 23, 21,  0,  0,  0,  0,  0,  0},  // 22
    {18, 28,  0, 22,  0,  0,  0,  0,  0,  0},  // 23
    {19,  0, 25,  0,  0,  0,  0,  0,  0,  0},  // 24
    { 0,  0,  0, 24,  0,  0,  0,  0,  0,  0},  // 25
    {21,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // 26
    {22,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // 27
    {23, 33, 29,  0,  0,  0,  0, 34, 32,  0},  // 28
    { 0,  0, 30, 28,  0,  0,  0,  0,  0,  0},  // 29
    { 0,  0,  0, 29,  0,  0,  0,  0,  0,  0},  // 30
    { 0,  0, 32,  0,  0,  0,  0,  0,  0,  0},  // 31
    { 0,  0,  0, 31,  0,  0, 28,  0,  0,  0},  // 32
    {28,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // 33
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
  float than = 0;
};

bool Holds(Game& g, const StateTest& test) {
  if (test.value == 0) return true;
  const float v = StateValue(g, test.value);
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
    {8, {30, Compare::kLess, 1}, {kNorthWest}, 0},
    {8, {31, Compare::kLess, 1}, {kNorth}, 0},
    {8, {32, Compare::kLess, 1}, {kNorthEast}, 0},
    {13, {23, Compare::kLess, 2}, {kWest}, 0},
    {13, {24, Compare::kLess, 1}, {kNorth}, 0},
    {18, {8, Compare::kLess, 1}, {kEast, kWest, kNorth}, 0},
    {18, {19, Compare::kLess, 2}, {kWest}, 0},
    {20, {21, Compare::kEqual, 2}, {kWest}, 36},
    {21, {17, Compare::kEqual, 0}, {kSouth}, 0},
    {21, {42, Compare::kLess, 2}, {kNorth}, 0},
    {22, {4, Compare::kLess, 2}, {kEast}, 0},
    {24, {27, Compare::kLess, 1}, {kEast}, 0},
    {28, {5, Compare::kLess, 2}, {kSouthWest}, 0},
    {28, {6, Compare::kLess, 2}, {kSouth}, 0},
    {28, {7, Compare::kLess, 2}, {kSouthEast}, 0},
    {28, {9, Compare::kLess, 1}, {kEast}, 0},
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
    {8, {kNorthWest}, {}, kOwnSection, "NOGONW"},
    {8, {kNorth}, {}, kOwnSection, "NOGON"},
    {8, {kNorthEast}, {}, kOwnSection, "NOGONE"},
    {13, {kWest}, {}, kOwnSection, "NOGOW"},
    {13, {kNorth}, {}, kOwnSection, "NOGON"},
    {16, kAnyDirection, {}, kOwnSection, "NODIR"},
    {18, {kNorth, kEast, kWest}, {8, Compare::kEqual, 0}, kOwnSection, "BLOCKED"},
    {18, {kWest}, {19, Compare::kLess, 2}, kOwnSection, "NOGOW"},
    {20, kAnyDirection, {}, kOwnSection, "NODIR"},
    {21, {kSouth}, {}, kOwnSection, "NOGOSOUTH"},
    {21, {kNorth}, {}, kOwnSection, "NOGON"},
    {22, {kEast}, {}, kOwnSection, "NOGOE"},
    {24, {kEast}, {}, kOwnSection, "NOGOE"},
    {26, kAnyDirection, {37, Compare::kEqual, 0}, kOwnSection, "NODIR1"},
    {26, {kSouth, kEast, kWest}, {}, kOwnSection, "NODIR2"},
    {27, kAnyDirection, {}, kOwnSection, "NODIR"},
    {28, {kSouthWest}, {}, kOwnSection, "NOGOSW"},
    {28, {kSouth}, {}, kOwnSection, "NOGOS"},
    {28, {kSouthEast}, {}, kOwnSection, "NOGOSE"},
    {28, {kEast}, {}, kOwnSection, "NOGOE"},
    {36, kAnyDirection, {}, kOwnSection, "NODIR"},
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
