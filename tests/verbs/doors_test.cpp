/*
 * Checks the door and container verbs (open, close, unlock and move) through RunCases cases. Each
 * case gives a command, a room, a starting world from Value and Place, the expected reply key and,
 * where given, the expected world afterwards. The cases pin down which door a bare or partly named
 * command means in each room, which words win when one command names two doors, and what each
 * door's stored state (locked, unlocked, open or latch) lets happen.
 */
#include <gtest/gtest.h>

#include "puzzle_game.h"
#include "verbs/verbs.h"

namespace qv::test {
namespace {

// In the office a bare "door" gets the same answers as "east door". Unlocked, it opens with OPEN1;
// locked, it gets NOOPEN4; once open, it gets NOOPEN3. In the second hallway, "door" and "lab
// door" get NOPT1 until the squid is salted. After that the lab door follows the same locked,
// unlocked and open steps. A direction with no door there gets NOUNLOCK2, and things that are not
// doors get no reply.
TEST(VerbOpen, OfficeAndLaboratoryDoors) {
  RunCases(VerbOpen,
           {
               // The east door is the office's only door: no need to ask which.
               {"open door", room::kYourOffice, "", "NOOPEN4@22"},
               {"open door", room::kYourOffice, Value(state::kOfficeDoor, door::kOpen), "NOOPEN3@22"},
               {"open north door", room::kYourOffice, "", "NOUNLOCK2@22"},
               {"open west door", room::kYourOffice, "", "NOOPEN3@22"},
               {"open east door", room::kYourOffice, "", "NOOPEN4@22"},
               {"open east door", room::kYourOffice, Value(state::kOfficeDoor, door::kUnlocked), "OPEN1@22",
                Value(state::kOfficeDoor, door::kOpen)},
               {"open east door", room::kYourOffice, Value(state::kOfficeDoor, door::kOpen), "NOOPEN3@22"},
               {"open door", room::kHallway2, "", "NOPT1@18"},
               {"open south door", room::kHallway2, "", "NOUNLOCK2@22"},
               {"open east door", room::kHallway2, "", "NOOPEN3@22"},
               {"open lab door", room::kHallway2, "", "NOPT1@18"},  // the squid is still in the way
               {"open lab door", room::kHallway2, Value(state::kSquidSalted, 1), "NOOPEN4@22"},
               {"open lab door", room::kHallway2,
                Value(state::kSquidSalted, 1) + Value(state::kLabDoor, door::kUnlocked), "OPEN1@18",
                Value(state::kLabDoor, door::kOpen)},
               {"open west door", room::kHallway2,
                Value(state::kSquidSalted, 1) + Value(state::kLabDoor, door::kOpen), "NOOPEN3@22"},
               {"open the window", room::kYourOffice, "", ""},
           });
}

// A bare "door", "exit" and "entrance" all mean the exit door: locked it gets NOOPEN2, open it
// gets NOOPEN1. A command naming both "office" and the exit is treated as the exit.
TEST(VerbOpen, EntranceDoorsFollowTheirWords) {
  RunCases(VerbOpen,
           {
               {"open door", room::kEntrance, "", "NOOPEN2@21"},  // the one shut door
               {"open office door", room::kEntrance, "", "NOOPEN3@21"},
               // Opening, the exit words win over "office".
               {"open office exit door", room::kEntrance, Value(state::kExitDoor, door::kUnlocked),
                "OPENDOOR@21", Value(state::kExitDoor, door::kOpen)},
               {"open exit", room::kEntrance, "", "NOOPEN2@21"},
               {"open entrance", room::kEntrance, Value(state::kExitDoor, door::kOpen), "NOOPEN1@21"},
               {"open south door", room::kEntrance, "", "NOOPEN4@21"},
               {"open chair", room::kEntrance, "", ""},
           });
}

// The trunk answers LOOKCAR4 until the bugs are sprayed, then gives up the umbrella once, and
// later gets LOOKTRUNK2. In the odd ward, each named cell opens only after spraying, and the other
// two then read closed. North opened early gets OPEN3 and stays closed. A bare "cell door" gets
// NOOPEN1 unless two cells are already open. At the guarded doors each locked door needs unlocking
// first, while the east door, stored as a latch, opens straight away.
TEST(VerbOpen, CellDoorsAndContainers) {
  RunCases(
      VerbOpen,
      {
          {"open cabinet", room::kCentralHeatingRoom, "", "OPEN1@1", Value(state::kCabinet, cabinet::kOpen)},
          {"open cabinet", room::kCentralHeatingRoom, Value(state::kCabinet, cabinet::kOpen), "NOOPEN1@1"},
          {"open trunk", room::kOddWard, "", "LOOKCAR4@8"},
          {"open trunk", room::kOddWard, Value(state::kBugsSprayed, 1), "LOOKTRUNK1@8",
           Place(obj::kUmbrella, room::kOddWard)},
          {"open trunk", room::kOddWard, Value(state::kBugsSprayed, 1) + Place(obj::kUmbrella, loc::kCarried),
           "LOOKTRUNK2@8"},
          {"open cell door", room::kOddWard, "", "NOOPEN1@22"},
          // With two of the three open, the shut one is the door meant.
          {"open cell door", room::kOddWard,
           Value(state::kBugsSprayed, 1) + Value(state::kOddCellNorth, latch::kOpen) +
               Value(state::kOddCellNorthWest, latch::kOpen),
           "OPEN1@8", Value(state::kOddCellNorthEast, latch::kOpen)},
          {"open south cell", room::kOddWard, "", "NOUNLOCK2@22"},
          {"open north cell", room::kOddWard, Value(state::kOddCellNorth, latch::kOpen),
           "OPEN2@8"},  // already open, bugs or not
          {"open north cell", room::kOddWard, "", "OPEN3@8", Value(state::kOddCellNorth, latch::kClosed)},
          {"open northwest cell", room::kOddWard, Value(state::kBugsSprayed, 1), "OPEN1@8",
           Value(state::kOddCellNorthWest, latch::kOpen) + Value(state::kOddCellNorth, latch::kClosed) +
               Value(state::kOddCellNorthEast, latch::kClosed)},
          {"open northeast cell", room::kOddWard, Value(state::kBugsSprayed, 1), "OPEN1@8",
           Value(state::kOddCellNorthEast, latch::kOpen) + Value(state::kOddCellNorthWest, latch::kClosed)},
          {"open car door", room::kOddWard, Value(state::kBugsSprayed, 1), ""},
          {"open cell door", room::kGuardedCellDoors, "", "NOOPEN1@22"},
          {"open north door", room::kGuardedCellDoors, "", "NOUNLOCK2@22"},
          {"open south door", room::kGuardedCellDoors, Value(state::kCellDoorSouth, door::kOpen),
           "NOOPEN3@22"},
          {"open east door", room::kGuardedCellDoors, Value(state::kCellDoorEast, latch::kOpen),
           "NOOPEN3@22"},
          {"open southwest door", room::kGuardedCellDoors, "", "NOOPEN1@28"},
          {"open southwest door", room::kGuardedCellDoors, Value(state::kCellDoorSouthWest, door::kUnlocked),
           "OPEN1@28", Value(state::kCellDoorSouthWest, door::kOpen)},
          {"open south door", room::kGuardedCellDoors, Value(state::kCellDoorSouth, door::kUnlocked),
           "OPEN1@28", Value(state::kCellDoorSouth, door::kOpen)},
          {"open southeast door", room::kGuardedCellDoors, Value(state::kCellDoorSouthEast, door::kUnlocked),
           "OPEN1@28", Value(state::kCellDoorSouthEast, door::kOpen)},
          {"open east door", room::kGuardedCellDoors, "", "OPEN1@28",
           Value(state::kCellDoorEast, latch::kOpen)},
          {"open door", room::kHallway3, "", "NOOPEN2@13"},
          {"open conference room", room::kHallway3, Value(state::kConferenceDoor, door::kUnlocked),
           "OPENDOOR@13", Value(state::kConferenceDoor, door::kOpen)},
          {"open door", room::kHallway3, Value(state::kConferenceDoor, door::kOpen), "NOOPEN1@13"},
          {"open car", room::kOutside, "", "ENTERCAR1@16"},
          {"open door", room::kShockTherapyDoor, "", "NOOPEN1@24"},
          {"open door", room::kShockTherapyDoor, Value(state::kShockDoorUnlocked, 1), "NOOPEN2@24"},
      });
}

// In the cafeteria, and in the frenzy ring once the goats are gone, opening gives two replies
// joined by a space, leaves the umbrella closed and sets the trailing flag. Outside, or in the
// ring before then, it opens. An umbrella already open gets UMBRELLA4, and one not carried gives
// no reply.
TEST(VerbOpen, UmbrellaIsSafeOnlyOutsideOrBeforeTheGoats) {
  RunCases(
      VerbOpen,
      {
          {"open umbrella", room::kCafeteria, Place(obj::kUmbrella, loc::kCarried), "UMBRELLA1@0 UMBRELLA2@0",
           Value(state::kUmbrellaOpen, 0), true},
          {"open umbrella", room::kOutside, Place(obj::kUmbrella, loc::kCarried), "UMBRELLA3@0",
           Value(state::kUmbrellaOpen, 1)},
          {"open umbrella", room::kFrenzyRing, Place(obj::kUmbrella, loc::kCarried), "UMBRELLA3@0",
           Value(state::kUmbrellaOpen, 1)},
          {"open umbrella", room::kFrenzyRing,
           Place(obj::kUmbrella, loc::kCarried) + Value(state::kGoatsGone, 1), "UMBRELLA1@0 UMBRELLA2@0",
           Value(state::kUmbrellaOpen, 0), true},
          {"open umbrella", room::kOutside,
           Place(obj::kUmbrella, loc::kCarried) + Value(state::kUmbrellaOpen, 1), "UMBRELLA4@0"},
          {"open umbrella", room::kOutside, Place(obj::kUmbrella, room::kOutside), ""},
          // A door of the room answers before the umbrella is looked at.
          {"open door with umbrella", room::kYourOffice, Place(obj::kUmbrella, loc::kCarried), "NOOPEN4@22"},
      });
}

// Only a carried umbrella answers: open it closes with CLOSEUM2, closed it gets CLOSEUM1. A door
// gets no reply from this verb, even when open.
TEST(VerbClose, OnlyTheUmbrellaCloses) {
  RunCases(VerbClose,
           {
               {"close umbrella", room::kOutside,
                Place(obj::kUmbrella, loc::kCarried) + Value(state::kUmbrellaOpen, 1), "CLOSEUM2@0",
                Value(state::kUmbrellaOpen, 0)},
               {"close umbrella", room::kOutside, Place(obj::kUmbrella, loc::kCarried), "CLOSEUM1@0"},
               {"close umbrella", room::kOutside,
                Place(obj::kUmbrella, room::kOutside) + Value(state::kUmbrellaOpen, 1), ""},
               {"close door", room::kYourOffice, Value(state::kOfficeDoor, door::kOpen), ""},
           });
}

// The office key unlocks both the office door and the lab door, the lab door only after the squid
// is salted. The passcard serves the conference room and the master key the exit. Each door
// answers in turn for having no key, for success and for being already unlocked. A command naming
// both "office" and the exit gets NOUNLOCK3 and leaves the exit locked, the opposite of how open
// settles the same words. A bare "door" in the entrance means the exit.
TEST(VerbUnlock, KeysOpenTheirOwnDoors) {
  RunCases(
      VerbUnlock,
      {
          {"unlock door", room::kYourOffice, Place(obj::kOfficeKey, loc::kCarried), "UNLOCK1@22",
           Value(state::kOfficeDoor, door::kUnlocked)},
          {"unlock north door", room::kYourOffice, Place(obj::kOfficeKey, loc::kCarried), "NOUNLOCK2@22"},
          {"unlock west door", room::kYourOffice, Place(obj::kOfficeKey, loc::kCarried), "NOUNLOCK3@22"},
          {"unlock east door", room::kYourOffice, "", "NOUNLOCK4@22"},
          {"unlock east door", room::kYourOffice, Place(obj::kOfficeKey, loc::kCarried), "UNLOCK1@22",
           Value(state::kOfficeDoor, door::kUnlocked)},
          {"unlock east door", room::kYourOffice,
           Place(obj::kOfficeKey, loc::kCarried) + Value(state::kOfficeDoor, door::kUnlocked),
           "NOUNLOCK5@22"},
          {"unlock lab door", room::kHallway2, Place(obj::kOfficeKey, loc::kCarried), "NOPT1@18"},
          {"unlock lab door", room::kHallway2,
           Place(obj::kOfficeKey, loc::kCarried) + Value(state::kSquidSalted, 1), "UNLOCK1@18",
           Value(state::kLabDoor, door::kUnlocked)},
          {"unlock lab door", room::kHallway2, Value(state::kSquidSalted, 1), "NOUNLOCK4@18"},
          {"unlock lab door", room::kHallway2,
           Place(obj::kOfficeKey, loc::kCarried) + Value(state::kSquidSalted, 1) +
               Value(state::kLabDoor, door::kUnlocked),
           "NOUNLOCK1@18"},
          {"unlock east door", room::kHallway2,
           Place(obj::kOfficeKey, loc::kCarried) + Value(state::kSquidSalted, 1), "NOUNLOCK3@22"},
          {"unlock door", room::kHallway2, Place(obj::kOfficeKey, loc::kCarried), "NOPT1@18"},
          {"unlock door", room::kHallway3, Place(obj::kPasscard, loc::kCarried), "UNLOCK@13",
           Value(state::kConferenceDoor, door::kUnlocked)},
          {"unlock conference room", room::kHallway3, "", "NOUNLOCK2@13"},
          {"unlock door", room::kHallway3,
           Place(obj::kPasscard, loc::kCarried) + Value(state::kConferenceDoor, door::kUnlocked),
           "NOUNLOCK1@13"},
          {"unlock exit", room::kEntrance, Place(obj::kMasterKey, loc::kCarried), "UNLOCK@21",
           Value(state::kExitDoor, door::kUnlocked)},
          {"unlock exit", room::kEntrance, "", "NOUNLOCK2@21"},
          {"unlock exit", room::kEntrance,
           Place(obj::kMasterKey, loc::kCarried) + Value(state::kExitDoor, door::kUnlocked), "NOUNLOCK1@21"},
          // Unlocking, "office" wins over the exit words.
          {"unlock office exit door", room::kEntrance, Place(obj::kMasterKey, loc::kCarried), "NOUNLOCK3@21",
           Value(state::kExitDoor, door::kLocked)},
          {"unlock door", room::kEntrance, Place(obj::kMasterKey, loc::kCarried), "UNLOCK@21",
           Value(state::kExitDoor, door::kUnlocked)},
          {"unlock west door", room::kEntrance, Place(obj::kMasterKey, loc::kCarried), "NOUNLOCK2@22"},
          {"unlock chair", room::kEntrance, Place(obj::kMasterKey, loc::kCarried), ""},
      });
}

// The statue moves only after the player has sat in the shock chair, opening the wall. Before
// that, the answer is OPENWALL2 and the wall stays shut. Once the wall is open, or in any other
// room, moving gives no reply.
TEST(VerbMove, StatueGivesWayAfterTheShockChair) {
  RunCases(VerbMove,
           {
               {"move statue", room::kHallway3, "", "OPENWALL2@13", Value(state::kStatueWallOpen, 0)},
               {"push statue", room::kHallway3, Value(state::kSatInShockChair, 1), "OPENWALL1@13",
                Value(state::kStatueWallOpen, 1)},
               {"move statue", room::kHallway3,
                Value(state::kSatInShockChair, 1) + Value(state::kStatueWallOpen, 1), ""},
               {"move statue", room::kConferenceRoom, Value(state::kSatInShockChair, 1), ""},
           });
}

}  // namespace
}  // namespace qv::test
