// Doors, the cabinet, the car trunk, the umbrella and the statue: opening, closing, unlocking
// and moving. A locked door goes from locked (0) to unlocked (1) to open (2); only opening it
// rebuilds the room's exits.
#include "getdata/getdata.h"
#include "parser/parser.h"
#include "verbs/puzzle_messages.h"
#include "verbs/rows.h"
#include "verbs/verbs.h"

namespace qv {

using namespace rows;

namespace {

constexpr int kUmbrella = 23;

// In room 21 a door counts as named by its own words as well.
const Cond kEntranceDoorNamed = AnyOf({Names("DOOR"), Contains({" OFFICE", " ENTRAN", " EXIT"})});
const Cond kConferenceDoorNamed = AnyOf({Names("DOOR"), Contains(" CONF")});

// The direction a door command means: the named compass direction, overridden in a few rooms
// by a word that stands for one. When opening at the Asylum Entrance the exit words win over
// "office"; when unlocking, "office" wins.
int DoorDirection(Ctx& c, bool unlocking) {
  int direction = MentionedDirection(c.g, c.command);
  auto says = [&c](std::string_view word) { return c.upper.find(word) != std::string::npos; };
  switch (CurrentRoom(c.g)) {
    case 18:
      if (says(" LAB")) direction = kWest;
      break;
    case 21: {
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
  return direction;
}

// Named and carried: what every umbrella row asks first.
const std::vector<Cond> kUmbrellaInHand = {NamesObject(kUmbrella), Carried(kUmbrella)};

std::string UmbrellaDeath(Ctx& c, std::string_view, int) {
  return Message(c, "UMBRELLA1", section::kShared) + " " + Message(c, "UMBRELLA2", section::kShared);
}

Table OpenTable() {
  const std::vector<Cond> trunk = {InRoom({8}), Names("TRUNK")};
  const std::vector<Cond> oddCell = {InRoom({8}), Names("CELLDOOR"), Not(Names("CAR"))};
  const std::vector<Cond> conference = {InRoom({13}), kConferenceDoorNamed};
  const std::vector<Cond> lab = {InRoom({18}), Names("DOOR")};
  const std::vector<Cond> exit = {InRoom({21}), kEntranceDoorNamed};
  const std::vector<Cond> office = {InRoom({22}), Names("DOOR")};
  const std::vector<Cond> guarded = {InRoom({28}), Names("CELLDOOR")};
  return {
      // The Central Heating Room's cabinet, where the bomb is.
      {{InRoom({1}), Names("CABINET"), StateIs(36, 0)}, "OPEN1", kRoomSection, {SetState(36, 1)}},
      {{InRoom({1}), Names("CABINET")}, "NOOPEN1"},
      // The Odd Ward: the car trunk and three cell doors without locks.
      {With(trunk, {StateIs(34, 0)}), "LOOKCAR4"},
      {With(trunk, {ObjectAt(kUmbrella, loc::kNotInPlay)}),
       "LOOKTRUNK1",
       kRoomSection,
       {Move(kUmbrella, kHere)}},
      {trunk, "LOOKTRUNK2"},
      {With(oddCell, {NoDirection()}), "NOOPEN1", 22},
      {With(oddCell, {Not(Toward({kNorth, kNorthEast, kNorthWest}))}), "NOUNLOCK2", 22},
      {With(oddCell, {Toward({kNorth}), StateAbove(31, 0)}), "OPEN2"},
      {With(oddCell, {Toward({kNorthWest}), StateAbove(30, 0)}), "OPEN2"},
      {With(oddCell, {Toward({kNorthEast}), StateAbove(32, 0)}), "OPEN2"},
      {With(oddCell, {StateIs(34, 0)}), "OPEN3"},
      {With(oddCell, {Toward({kNorthWest})}), "OPEN1", kRoomSection, {SetState(30, 1), SetExits()}},
      {With(oddCell, {Toward({kNorth})}), "OPEN1", kRoomSection, {SetState(31, 1), SetExits()}},
      {With(oddCell, {Toward({kNorthEast})}), "OPEN1", kRoomSection, {SetState(32, 1), SetExits()}},
      // Employee's Hallway #3: the conference room door.
      {With(conference, {StateIs(23, 2)}), "NOOPEN1"},
      {With(conference, {StateIs(23, 0)}), "NOOPEN2"},
      {conference, "OPENDOOR", kRoomSection, {SetState(23, 2), SetExits()}},
      {{InRoom({16}), Names("CAR")}, "ENTERCAR1"},
      // Employee's Hallway #2: the laboratory door, behind the squid.
      {With(lab, {NoDirection()}), "NOOPEN1", 22},
      {With(lab, {Not(Toward({kEast, kWest, kNorth}))}), "NOUNLOCK2", 22},
      {With(lab, {AnyOf({Not(Toward({kWest})), StateAbove(19, 1)})}), "NOOPEN3", 22},
      {With(lab, {StateIs(8, 0)}), "NOPT1"},
      {With(lab, {StateBelow(19, 1)}), "NOOPEN4", 22},
      {lab, "OPEN1", kRoomSection, {SetState(19, 2), SetExits()}},
      // The Asylum Entrance: the exit door north, the office door east.
      {With(exit, {NoDirection()}), "NOOPEN1", 22},
      {With(exit, {Toward({kEast})}), "NOOPEN3"},
      {With(exit, {Toward({kNorth}), StateIs(42, 2)}), "NOOPEN1"},
      {With(exit, {Toward({kNorth}), StateIs(42, 0)}), "NOOPEN2"},
      {With(exit, {Toward({kNorth})}),
       "OPENDOOR",
       kRoomSection,
       {SetState(42, 2), SetExits(), RoomPicture()}},
      {exit, "NOOPEN4"},
      // Your Office.
      {With(office, {NoDirection()}), "NOOPEN1"},
      {With(office, {Not(Toward({kEast, kWest, kSouth}))}), "NOUNLOCK2"},
      {With(office, {AnyOf({Not(Toward({kEast})), StateAbove(4, 1)})}), "NOOPEN3"},
      {With(office, {StateBelow(4, 1)}), "NOOPEN4"},
      {office, "OPEN1", kRoomSection, {SetState(4, 2), SetExits()}},
      // The shock therapy room door opens by its code only.
      {{InRoom({24}), Names("DOOR"), StateIs(27, 0)}, "NOOPEN1"},
      {{InRoom({24}), Names("DOOR")}, "NOOPEN2"},
      // The Guarded Cell Doors: three locked by the guards, one east without a lock.
      {With(guarded, {NoDirection()}), "NOOPEN1", 22},
      {With(guarded, {Not(Toward({kEast, kSouthEast, kSouthWest, kSouth}))}), "NOUNLOCK2", 22},
      {With(guarded, {Toward({kSouthWest}), StateAbove(5, 1)}), "NOOPEN3", 22},
      {With(guarded, {Toward({kSouth}), StateAbove(6, 1)}), "NOOPEN3", 22},
      {With(guarded, {Toward({kSouthEast}), StateAbove(7, 1)}), "NOOPEN3", 22},
      {With(guarded, {Toward({kEast}), StateAbove(9, 0)}), "NOOPEN3", 22},
      {With(guarded, {Toward({kSouthWest}), StateIs(5, 0)}), "NOOPEN1"},
      {With(guarded, {Toward({kSouth}), StateIs(6, 0)}), "NOOPEN1"},
      {With(guarded, {Toward({kSouthEast}), StateIs(7, 0)}), "NOOPEN1"},
      {With(guarded, {Toward({kSouthWest})}), "OPEN1", kRoomSection, {SetState(5, 2), SetExits()}},
      {With(guarded, {Toward({kSouth})}), "OPEN1", kRoomSection, {SetState(6, 2), SetExits()}},
      {With(guarded, {Toward({kSouthEast})}), "OPEN1", kRoomSection, {SetState(7, 2), SetExits()}},
      {With(guarded, {Toward({kEast})}), "OPEN1", kRoomSection, {SetState(9, 1), SetExits()}},
      // The umbrella, in any room: opened indoors it brings bad luck of the deadly kind. Outside
      // the institution, and in front of the goats, it is safe.
      {With(kUmbrellaInHand, {Not(AnyOf({InRoom({16}), AllOf({InRoom({26}), StateIs(37, 0)})}))}),
       "",
       kRoomSection,
       {},
       {Death()},
       UmbrellaDeath},
      {With(kUmbrellaInHand, {StateIs(38, 1)}), "UMBRELLA4", section::kShared},
      {kUmbrellaInHand, "UMBRELLA3", section::kShared, {}, {SetState(38, 1)}},
  };
}

Table UnlockTable() {
  const std::vector<Cond> conference = {InRoom({13}), kConferenceDoorNamed};
  const std::vector<Cond> lab = {InRoom({18}), Names("DOOR")};
  const std::vector<Cond> exit = {InRoom({21}), kEntranceDoorNamed};
  const std::vector<Cond> office = {InRoom({22}), Names("DOOR")};
  return {
      // The passcard opens the conference room door.
      {With(conference, {StateNot(23, 0)}), "NOUNLOCK1"},
      {With(conference, {Not(Carried(18))}), "NOUNLOCK2"},
      {conference, "UNLOCK", kRoomSection, {SetState(23, 1)}},
      // The office key opens the laboratory door, once the squid is dealt with.
      {With(lab, {NoDirection()}), "NOUNLOCK1", 22},
      {With(lab, {Not(Toward({kEast, kWest, kNorth}))}), "NOUNLOCK2", 22},
      {With(lab, {Not(Toward({kWest}))}), "NOUNLOCK3", 22},
      {With(lab, {StateIs(8, 0)}), "NOPT1"},
      {With(lab, {StateAbove(19, 0)}), "NOUNLOCK1"},
      {With(lab, {Not(Carried(4))}), "NOUNLOCK4", 22},
      {lab, "UNLOCK1", kRoomSection, {SetState(19, 1)}},
      // The master key opens the way out.
      {With(exit, {NoDirection()}), "NOUNLOCK1", 22},
      {With(exit, {Toward({kEast})}), "NOUNLOCK3"},
      {With(exit, {Toward({kNorth}), StateNot(42, 0)}), "NOUNLOCK1"},
      {With(exit, {Toward({kNorth}), Not(Carried(25))}), "NOUNLOCK2"},
      {With(exit, {Toward({kNorth})}), "UNLOCK", kRoomSection, {SetState(42, 1)}},
      {exit, "NOUNLOCK2", 22},
      // The office key opens the office door.
      {With(office, {NoDirection()}), "NOUNLOCK1"},
      {With(office, {Not(Toward({kEast, kWest, kSouth}))}), "NOUNLOCK2"},
      {With(office, {Not(Toward({kEast}))}), "NOUNLOCK3"},
      {With(office, {StateAbove(4, 0)}), "NOUNLOCK5"},
      {With(office, {Not(Carried(4))}), "NOUNLOCK4"},
      {office, "UNLOCK1", kRoomSection, {SetState(4, 1)}},
  };
}

const Table kOpen = OpenTable();
const Table kUnlock = UnlockTable();

const Table kClose = {
    {With(kUmbrellaInHand, {StateIs(38, 0)}), "CLOSEUM1", section::kShared},
    {kUmbrellaInHand, "CLOSEUM2", section::kShared, {}, {SetState(38, 0)}},
};

// Behind the statue of Employee's Hallway #3 lies a hidden way, which gives only to someone
// who has sat in the shock chair.
const Table kMove = {
    {{InRoom({13}), Names("STATUE"), StateIs(24, 0), StateIs(29, 1)},
     "OPENWALL1",
     kRoomSection,
     {SetState(24, 1), SetExits(), RoomPicture()}},
    {{InRoom({13}), Names("STATUE"), StateIs(24, 0)}, "OPENWALL2"},
};

int RunDoorVerb(Game& g, const std::string& command, std::string_view verb, bool unlocking,
                const Table& table) {
  if (IsVerb(g, command, std::string(verb)) == 0) return 0;
  Ctx c = MakeCtx(g, command);
  c.direction = DoorDirection(c, unlocking);
  return RunRows(c, table);
}

}  // namespace

int VerbOpen(Game& g, std::string command) { return RunDoorVerb(g, command, "OPEN", false, kOpen); }
int VerbUnlock(Game& g, std::string command) { return RunDoorVerb(g, command, "UNLOCK", true, kUnlock); }
int VerbClose(Game& g, std::string command) { return RunVerb(g, command, "CLOSE", kClose); }
int VerbMove(Game& g, std::string command) { return RunVerb(g, command, "MOVE", kMove); }

void rows::AddDoorMessages(std::vector<MessageRef>& list) {
  for (const Table* table : {&kOpen, &kUnlock, &kClose, &kMove}) ListReplies(*table, list);
  for (const char* key : {"UMBRELLA1", "UMBRELLA2"}) list.push_back({section::kShared, key});
}

}  // namespace qv
