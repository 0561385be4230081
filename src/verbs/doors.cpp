// Doors, the cabinet, the car trunk, the umbrella and the statue: opening, closing, unlocking
// and moving. A locked door goes from locked (0) to unlocked (1) to open (2); only opening it
// rebuilds the room's exits.
#include <array>

#include "getdata/getdata.h"
#include "parser/parser.h"
#include "verbs/puzzle_messages.h"
#include "verbs/rows.h"
#include "verbs/verbs.h"

namespace qv {

using namespace rows;
using namespace direction;

namespace {

// In room 21 a door counts as named by its own words as well.
const Cond kEntranceDoorNamed = AnyOf({Names("DOOR"), Contains({" OFFICE", " ENTRAN", " EXIT"})});
const Cond kConferenceDoorNamed = AnyOf({Names("DOOR"), Contains(" CONF")});

// A door the player can open, or unlock where it has a lock, and the state value that holds
// whether it is shut (below `open`).
struct Door {
  int room;
  int direction;
  int state;
  int open;
  bool lock;
};

constexpr std::array<Door, 10> kDoors = {{
    {room::kYourOffice, kEast, state::kOfficeDoor, door::kOpen, true},
    {room::kEntrance, kNorth, state::kExitDoor, door::kOpen, true},
    {room::kHallway2, kWest, state::kLabDoor, door::kOpen, true},
    {room::kOddWard, kNorth, state::kOddCellNorth, latch::kOpen, false},
    {room::kOddWard, kNorthWest, state::kOddCellNorthWest, latch::kOpen, false},
    {room::kOddWard, kNorthEast, state::kOddCellNorthEast, latch::kOpen, false},
    {room::kGuardedCellDoors, kSouthWest, state::kCellDoorSouthWest, door::kOpen, false},
    {room::kGuardedCellDoors, kSouth, state::kCellDoorSouth, door::kOpen, false},
    {room::kGuardedCellDoors, kSouthEast, state::kCellDoorSouthEast, door::kOpen, false},
    {room::kGuardedCellDoors, kEast, state::kCellDoorEast, latch::kOpen, false},
}};

// The door a command that names no direction can only mean: the one door of the room that is
// shut (that is locked, when unlocking), or the room's only door. None when several could be
// meant, and the player is asked which.
int OnlyDoorMeant(Game& g, bool unlocking) {
  int shut = kNone;
  int shutCount = 0;
  int any = kNone;
  int count = 0;
  for (const Door& d : kDoors) {
    if (d.room != CurrentRoom(g) || (unlocking && !d.lock)) continue;
    any = d.direction;
    ++count;
    const int value = static_cast<int>(StateValue(g, d.state));
    if (unlocking ? value == door::kLocked : value < d.open) {
      shut = d.direction;
      ++shutCount;
    }
  }
  if (shutCount == 1) return shut;
  if (shutCount == 0 && count == 1) return any;
  return kNone;
}

// The direction a door command means: the named compass direction, overridden in a few rooms
// by a word that stands for one. When opening at the Asylum Entrance the exit words win over
// "office"; when unlocking, "office" wins. With no direction, the only door that can be meant.
int DoorDirection(Ctx& c, bool unlocking) {
  int direction = MentionedDirection(c.g, c.command);
  auto says = [&c](std::string_view word) { return c.upper.find(word) != std::string::npos; };
  switch (CurrentRoom(c.g)) {
    case room::kHallway2:
      if (says(" LAB")) direction = kWest;
      break;
    case room::kEntrance: {
      const bool exit = says(" EXIT") || says(" ENTRAN");
      const bool office = says(" OFFICE");
      if (unlocking) {
        if (exit) direction = kNorth;
        if (office) direction = kEast;
      } else {
        if (office) direction = kEast;
        if (exit) direction = kNorth;
      }
      break;
    }
    default:
      break;
  }
  return direction == kNone ? OnlyDoorMeant(c.g, unlocking) : direction;
}

// Named and carried: what every umbrella row asks first.
const std::vector<Cond> kUmbrellaInHand = {NamesObject(obj::kUmbrella), Carried(obj::kUmbrella)};

std::string UmbrellaDeath(Ctx& c, std::string_view /*key*/, int /*section*/) {
  return Message(c, "UMBRELLA1", section::kShared) + " " + Message(c, "UMBRELLA2", section::kShared);
}

Table OpenTable() {
  const std::vector<Cond> trunk = {InRoom({room::kOddWard}), Names("TRUNK")};
  const std::vector<Cond> oddCell = {InRoom({room::kOddWard}), Names("CELLDOOR"), Not(Names("CAR"))};
  const std::vector<Cond> conference = {InRoom({room::kHallway3}), kConferenceDoorNamed};
  const std::vector<Cond> lab = {InRoom({room::kHallway2}), Names("DOOR")};
  const std::vector<Cond> exit = {InRoom({room::kEntrance}), kEntranceDoorNamed};
  const std::vector<Cond> office = {InRoom({room::kYourOffice}), Names("DOOR")};
  const std::vector<Cond> guarded = {InRoom({room::kGuardedCellDoors}), Names("CELLDOOR")};
  return {
      // The Central Heating Room's cabinet, where the bomb is.
      {{InRoom({room::kCentralHeatingRoom}), Names("CABINET"), StateIs(state::kCabinet, cabinet::kClosed)},
       "OPEN1",
       kRoomSection,
       {SetState(state::kCabinet, cabinet::kOpen)}},
      {{InRoom({room::kCentralHeatingRoom}), Names("CABINET")}, "NOOPEN1"},
      // The Odd Ward: the car trunk and three cell doors without locks.
      {With(trunk, {StateIs(state::kBugsSprayed, 0)}), "LOOKCAR4"},
      {With(trunk, {ObjectAt(obj::kUmbrella, loc::kNotInPlay)}),
       "LOOKTRUNK1",
       kRoomSection,
       {Move(obj::kUmbrella, kHere)}},
      {trunk, "LOOKTRUNK2"},
      {With(oddCell, {NoDirection()}), "NOOPEN1", section::kDoorRefusals},
      {With(oddCell, {Not(Toward({kNorth, kNorthEast, kNorthWest}))}), "NOUNLOCK2", section::kDoorRefusals},
      {With(oddCell, {Toward({kNorth}), StateAbove(state::kOddCellNorth, latch::kClosed)}), "OPEN2"},
      {With(oddCell, {Toward({kNorthWest}), StateAbove(state::kOddCellNorthWest, latch::kClosed)}), "OPEN2"},
      {With(oddCell, {Toward({kNorthEast}), StateAbove(state::kOddCellNorthEast, latch::kClosed)}), "OPEN2"},
      {With(oddCell, {StateIs(state::kBugsSprayed, 0)}), "OPEN3"},
      {With(oddCell, {Toward({kNorthWest})}),
       "OPEN1",
       kRoomSection,
       {SetState(state::kOddCellNorthWest, latch::kOpen), SetExits()}},
      {With(oddCell, {Toward({kNorth})}),
       "OPEN1",
       kRoomSection,
       {SetState(state::kOddCellNorth, latch::kOpen), SetExits()}},
      {With(oddCell, {Toward({kNorthEast})}),
       "OPEN1",
       kRoomSection,
       {SetState(state::kOddCellNorthEast, latch::kOpen), SetExits()}},
      // Employee's Hallway #3: the conference room door.
      {With(conference, {StateIs(state::kConferenceDoor, door::kOpen)}), "NOOPEN1"},
      {With(conference, {StateIs(state::kConferenceDoor, door::kLocked)}), "NOOPEN2"},
      {conference, "OPENDOOR", kRoomSection, {SetState(state::kConferenceDoor, door::kOpen), SetExits()}},
      {{InRoom({room::kOutside}), Names("CAR")}, "ENTERCAR1"},
      // Employee's Hallway #2: the laboratory door, behind the squid.
      {With(lab, {NoDirection()}), "NOOPEN1", section::kDoorRefusals},
      {With(lab, {Not(Toward({kEast, kWest, kNorth}))}), "NOUNLOCK2", section::kDoorRefusals},
      {With(lab, {AnyOf({Not(Toward({kWest})), StateAbove(state::kLabDoor, door::kUnlocked)})}), "NOOPEN3",
       section::kDoorRefusals},
      {With(lab, {StateIs(state::kSquidSalted, 0)}), "NOPT1"},
      {With(lab, {StateBelow(state::kLabDoor, door::kUnlocked)}), "NOOPEN4", section::kDoorRefusals},
      {lab, "OPEN1", kRoomSection, {SetState(state::kLabDoor, door::kOpen), SetExits()}},
      // The Asylum Entrance: the exit door north, the office door east.
      {With(exit, {NoDirection()}), "NOOPEN1", section::kDoorRefusals},
      {With(exit, {Toward({kEast})}), "NOOPEN3"},
      {With(exit, {Toward({kNorth}), StateIs(state::kExitDoor, door::kOpen)}), "NOOPEN1"},
      {With(exit, {Toward({kNorth}), StateIs(state::kExitDoor, door::kLocked)}), "NOOPEN2"},
      {With(exit, {Toward({kNorth})}),
       "OPENDOOR",
       kRoomSection,
       {SetState(state::kExitDoor, door::kOpen), SetExits(), RoomPicture()}},
      {exit, "NOOPEN4"},
      // Your Office.
      {With(office, {NoDirection()}), "NOOPEN1"},
      {With(office, {Not(Toward({kEast, kWest, kSouth}))}), "NOUNLOCK2"},
      {With(office, {AnyOf({Not(Toward({kEast})), StateAbove(state::kOfficeDoor, door::kUnlocked)})}),
       "NOOPEN3"},
      {With(office, {StateBelow(state::kOfficeDoor, door::kUnlocked)}), "NOOPEN4"},
      {office, "OPEN1", kRoomSection, {SetState(state::kOfficeDoor, door::kOpen), SetExits()}},
      // The shock therapy room door opens by its code only.
      {{InRoom({room::kShockTherapyDoor}), Names("DOOR"), StateIs(state::kShockDoorUnlocked, 0)}, "NOOPEN1"},
      {{InRoom({room::kShockTherapyDoor}), Names("DOOR")}, "NOOPEN2"},
      // The Guarded Cell Doors: three locked by the guards, one east without a lock.
      {With(guarded, {NoDirection()}), "NOOPEN1", section::kDoorRefusals},
      {With(guarded, {Not(Toward({kEast, kSouthEast, kSouthWest, kSouth}))}), "NOUNLOCK2",
       section::kDoorRefusals},
      {With(guarded, {Toward({kSouthWest}), StateAbove(state::kCellDoorSouthWest, door::kUnlocked)}),
       "NOOPEN3", section::kDoorRefusals},
      {With(guarded, {Toward({kSouth}), StateAbove(state::kCellDoorSouth, door::kUnlocked)}), "NOOPEN3",
       section::kDoorRefusals},
      {With(guarded, {Toward({kSouthEast}), StateAbove(state::kCellDoorSouthEast, door::kUnlocked)}),
       "NOOPEN3", section::kDoorRefusals},
      {With(guarded, {Toward({kEast}), StateAbove(state::kCellDoorEast, latch::kClosed)}), "NOOPEN3",
       section::kDoorRefusals},
      {With(guarded, {Toward({kSouthWest}), StateIs(state::kCellDoorSouthWest, door::kLocked)}), "NOOPEN1"},
      {With(guarded, {Toward({kSouth}), StateIs(state::kCellDoorSouth, door::kLocked)}), "NOOPEN1"},
      {With(guarded, {Toward({kSouthEast}), StateIs(state::kCellDoorSouthEast, door::kLocked)}), "NOOPEN1"},
      {With(guarded, {Toward({kSouthWest})}),
       "OPEN1",
       kRoomSection,
       {SetState(state::kCellDoorSouthWest, door::kOpen), SetExits()}},
      {With(guarded, {Toward({kSouth})}),
       "OPEN1",
       kRoomSection,
       {SetState(state::kCellDoorSouth, door::kOpen), SetExits()}},
      {With(guarded, {Toward({kSouthEast})}),
       "OPEN1",
       kRoomSection,
       {SetState(state::kCellDoorSouthEast, door::kOpen), SetExits()}},
      {With(guarded, {Toward({kEast})}),
       "OPEN1",
       kRoomSection,
       {SetState(state::kCellDoorEast, latch::kOpen), SetExits()}},
      // The umbrella, in any room: opened indoors it brings bad luck of the deadly kind. Outside
      // the institution, and in front of the goats, it is safe.
      {With(kUmbrellaInHand, {Not(UmbrellaSheltered())}), "", kRoomSection, {}, {Death()}, UmbrellaDeath},
      {With(kUmbrellaInHand, {StateIs(state::kUmbrellaOpen, 1)}), "UMBRELLA4", section::kShared},
      {kUmbrellaInHand, "UMBRELLA3", section::kShared, {}, {SetState(state::kUmbrellaOpen, 1)}},
  };
}

Table UnlockTable() {
  const std::vector<Cond> conference = {InRoom({room::kHallway3}), kConferenceDoorNamed};
  const std::vector<Cond> lab = {InRoom({room::kHallway2}), Names("DOOR")};
  const std::vector<Cond> exit = {InRoom({room::kEntrance}), kEntranceDoorNamed};
  const std::vector<Cond> office = {InRoom({room::kYourOffice}), Names("DOOR")};
  return {
      // The passcard opens the conference room door.
      {With(conference, {StateNot(state::kConferenceDoor, door::kLocked)}), "NOUNLOCK1"},
      {With(conference, {Not(Carried(obj::kPasscard))}), "NOUNLOCK2"},
      {conference, "UNLOCK", kRoomSection, {SetState(state::kConferenceDoor, door::kUnlocked)}},
      // The office key opens the laboratory door, once the squid is dealt with.
      {With(lab, {NoDirection()}), "NOUNLOCK1", section::kDoorRefusals},
      {With(lab, {Not(Toward({kEast, kWest, kNorth}))}), "NOUNLOCK2", section::kDoorRefusals},
      {With(lab, {Not(Toward({kWest}))}), "NOUNLOCK3", section::kDoorRefusals},
      {With(lab, {StateIs(state::kSquidSalted, 0)}), "NOPT1"},
      {With(lab, {StateAbove(state::kLabDoor, door::kLocked)}), "NOUNLOCK1"},
      {With(lab, {Not(Carried(obj::kOfficeKey))}), "NOUNLOCK4"},
      {lab, "UNLOCK1", kRoomSection, {SetState(state::kLabDoor, door::kUnlocked)}},
      // The master key opens the way out.
      {With(exit, {NoDirection()}), "NOUNLOCK1", section::kDoorRefusals},
      {With(exit, {Toward({kEast})}), "NOUNLOCK3"},
      {With(exit, {Toward({kNorth}), StateNot(state::kExitDoor, door::kLocked)}), "NOUNLOCK1"},
      {With(exit, {Toward({kNorth}), Not(Carried(obj::kMasterKey))}), "NOUNLOCK2"},
      {With(exit, {Toward({kNorth})}), "UNLOCK", kRoomSection, {SetState(state::kExitDoor, door::kUnlocked)}},
      {exit, "NOUNLOCK2", section::kDoorRefusals},
      // The office key opens the office door.
      {With(office, {NoDirection()}), "NOUNLOCK1"},
      {With(office, {Not(Toward({kEast, kWest, kSouth}))}), "NOUNLOCK2"},
      {With(office, {Not(Toward({kEast}))}), "NOUNLOCK3"},
      {With(office, {StateAbove(state::kOfficeDoor, door::kLocked)}), "NOUNLOCK5"},
      {With(office, {Not(Carried(obj::kOfficeKey))}), "NOUNLOCK4"},
      {office, "UNLOCK1", kRoomSection, {SetState(state::kOfficeDoor, door::kUnlocked)}},
  };
}

const LazyTable kOpen(OpenTable);
const LazyTable kUnlock(UnlockTable);

const LazyTable kClose([] {
  return Table{
      {With(kUmbrellaInHand, {StateIs(state::kUmbrellaOpen, 0)}), "CLOSEUM1", section::kShared},
      {kUmbrellaInHand, "CLOSEUM2", section::kShared, {}, {SetState(state::kUmbrellaOpen, 0)}},
  };
});

// Behind the statue of Employee's Hallway #3 lies a hidden way, which gives only to someone
// who has sat in the shock chair.
const LazyTable kMove([] {
  return Table{
      {{InRoom({room::kHallway3}), Names("STATUE"), StateIs(state::kStatueWallOpen, 0),
        StateIs(state::kSatInShockChair, 1)},
       "OPENWALL1",
       kRoomSection,
       {SetState(state::kStatueWallOpen, 1), SetExits(), RoomPicture()}},
      {{InRoom({room::kHallway3}), Names("STATUE"), StateIs(state::kStatueWallOpen, 0)}, "OPENWALL2"},
  };
});

int RunDoorVerb(Game& g, const std::string& command, std::string_view verb, bool unlocking,
                const Table& table) {
  if (IsVerb(g, command, std::string(verb)) == 0) return 0;
  Ctx c = MakeCtx(g, command);
  c.direction = DoorDirection(c, unlocking);
  return RunRows(c, table);
}

}  // namespace

int VerbOpen(Game& g, const std::string& command) { return RunDoorVerb(g, command, "OPEN", false, kOpen); }
int VerbUnlock(Game& g, const std::string& command) {
  return RunDoorVerb(g, command, "UNLOCK", true, kUnlock);
}
int VerbClose(Game& g, const std::string& command) { return RunVerb(g, command, "CLOSE", kClose); }
int VerbMove(Game& g, const std::string& command) { return RunVerb(g, command, "MOVE", kMove); }

void rows::AddDoorMessages(std::vector<MessageRef>& list) {
  for (const LazyTable* table : {&kOpen, &kUnlock, &kClose, &kMove}) ListReplies(*table, list);
  for (const char* key : {"UMBRELLA1", "UMBRELLA2"}) list.push_back({section::kShared, key});
}

}  // namespace qv
