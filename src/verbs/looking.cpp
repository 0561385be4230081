// Looking at things: examining a carried or nearby object, and searching the scenery, which is
// how most hidden objects first come into play.
#include <array>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "parser/noun_reading.h"
#include "parser/parser.h"
#include "parser/vocabulary.h"
#include "verbs/handler_support.h"
#include "verbs/puzzle_messages.h"
#include "verbs/rows.h"
#include "verbs/verbs.h"

namespace qv {

using namespace rows;
using namespace direction;

namespace {

// The note spells the door code out: "One then two then three you'll press. Four then five
// then six, no less." with the code's digits in place of the numbers.
std::string NoteWords(Game& g) {
  static constexpr std::array<std::string_view, 6> kCapital = {"One", "Two", "Three", "Four", "Five", "Six"};
  static constexpr std::array<std::string_view, 6> kSmall = {"one", "two", "three", "four", "five", "six"};
  static constexpr std::array<std::string_view, 6> kAfter = {" then ", " then ", " you'll press. ",
                                                             " then ", " then ", ", no less."};
  const std::string code = StateDigits(g, state::kDoorCode);
  std::string text;
  for (int p = 1; p <= 6; ++p) {
    const int d = CodeDigit(code, p);
    if (d > 0) text += (p == 1 || p == 4) ? kCapital[d - 1] : kSmall[d - 1];
    text += kAfter[p - 1];
  }
  return text;
}

// The first object, in object order, that the command names by one of its first four words or
// its display name and that is carried or lies here. A name that also names the room's scenery
// ("bag" in the laboratory) is taken for the scenery.
int ExaminedObject(Game& g, const std::string& upper) {
  const int room = CurrentRoom(g);
  for (int object = 1; object <= ObjectCount(g); ++object) {
    const int at = ObjectLocation(g, object);
    if (at != loc::kCarried && at != room) continue;
    if (NamesObject(g, upper, object, true) && !ObjectTiesWithScenery(g, upper, object)) return object;
  }
  return 0;
}

// The paper in the duffel bag carries the number of the upper elevator floor.
std::string DuffelText(Ctx& c, std::string_view /*key*/, int /*section*/) {
  return Message(c, "LOOKBAG1", kRoomSection) + " \x93" + StateDigits(c.g, state::kUpperFloorNumber) +
         "\x94. " + Message(c, "LOOKBAG2", kRoomSection);
}

const std::vector<Cond> kBedRooms = {InRoom({room::kCell156, room::kCell157, room::kCell158, room::kCell126,
                                             room::kCell129, room::kCell128, room::kCell127})};

const LazyTable kScenery([] {
  return Table{
      // The Odd Ward: the car and its trunk.
      {{InRoom({room::kOddWard}), Names("TRUNK"), Prep("INSIDE"), StateIs(state::kBugsSprayed, 0)},
       "LOOKCAR4"},
      {{InRoom({room::kOddWard}), Names("TRUNK"), Prep("INSIDE"), ObjectAt(obj::kUmbrella, loc::kNotInPlay)},
       "LOOKTRUNK1",
       kRoomSection,
       {Move(obj::kUmbrella, kHere)}},
      {{InRoom({room::kOddWard}), Names("TRUNK"), Prep("INSIDE")}, "LOOKTRUNK2"},
      {{InRoom({room::kOddWard}), Names("TRUNK")}, "LOOKTRUNK3"},
      {{InRoom({room::kOddWard}), Names("CAR"), Prep("UNDER"), ObjectAt(obj::kSpray, loc::kNotInPlay)},
       "LOOKCAR1",
       kRoomSection,
       {Move(obj::kSpray, kHere)}},
      {{InRoom({room::kOddWard}), Names("CAR"), Prep("UNDER")}, "LOOKCAR2"},
      {{InRoom({room::kOddWard}), Names("CAR")}, "LOOKCAR3"},
      // The table that hides the book.
      {{InRoom({room::kConferenceRoom}), Names("TABLE"), Prep("UNDER"),
        ObjectAt(obj::kBook, loc::kNotInPlay)},
       "LOOKTABLE1",
       kRoomSection,
       {Move(obj::kBook, kHere)}},
      {{InRoom({room::kConferenceRoom}), Names("TABLE"), Prep("UNDER")}, "LOOKTABLE2"},
      // Outside the institution: a look at the grass ends the game.
      {{InRoom({room::kOutside}), Names("GRASS")}, "", kRoomSection, {Ending()}},
      {{InRoom({room::kLaboratory}), Names("DUFFEL"), Not(Prep("INSIDE"))},
       "",
       kRoomSection,
       {},
       {},
       DuffelText},
      // The Asylum Entrance: the man and the chairs.
      {{InRoom({room::kEntrance}), Names("JESUS"), StateIs(state::kEntranceManGone, 0)}, "LOOKMAN"},
      {{InRoom({room::kEntrance}), Names("CHAIR"), NoDirection()}, "LOOKCHAIRS"},
      {{InRoom({room::kEntrance}), Names("CHAIR"), Not(Toward({kEast, kWest}))}, "NOCHAIR"},
      {{InRoom({room::kEntrance}), Names("CHAIR"), Toward({kEast})}, "LOOKCHAIR2"},
      {{InRoom({room::kEntrance}), Names("CHAIR"), Toward({kWest})},
       "LOOKCHAIR1",
       kRoomSection,
       {},
       {MoveIfAt(obj::kTray, loc::kNotInPlay)}},
      // Your Office.
      {{InRoom({room::kYourOffice}), Names("DESK"), ObjectAt(obj::kCup, loc::kNotInPlay), Not(Prep("UNDER"))},
       "FINDCUPCIG",
       kRoomSection,
       {},
       {Move(obj::kCup, kHere), Move(obj::kCigarettes, kHere)}},
      {{InRoom({room::kYourOffice}), Names("DOOR"), Toward({kEast})}, "LOOKDOOR2"},
      {{InRoom({room::kYourOffice}), Names("DOOR")}, "LOOKDOOR1"},
      {{InRoom({room::kFrenzyRing}), Names("GOAT"), StateIs(state::kGoatsGone, 0)}, "LOOKGOATS"},
      // The Guarded Cell Doors.
      {{InRoom({room::kGuardedCellDoors}), Names("CELLDOOR"), NoDirection()}, "WHICHDOOR"},
      {{InRoom({room::kGuardedCellDoors}), Names("CELLDOOR"),
        Not(Toward({kEast, kSouthEast, kSouth, kSouthWest}))},
       "NOUNLOCK2",
       section::kDoorRefusals},
      {{InRoom({room::kGuardedCellDoors}), Names("CELLDOOR"), Toward({kSouthEast}),
        StateBelow(state::kCellDoorSouthEast, door::kOpen)},
       "LOOKDOOR1"},
      {{InRoom({room::kGuardedCellDoors}), Names("CELLDOOR"), Toward({kSouthWest}),
        StateBelow(state::kCellDoorSouthWest, door::kOpen)},
       "LOOKDOOR1"},
      {{InRoom({room::kGuardedCellDoors}), Names("CELLDOOR"), Toward({kSouth}),
        StateBelow(state::kCellDoorSouth, door::kOpen)},
       "LOOKDOOR1"},
      {{InRoom({room::kGuardedCellDoors}), Names("CELLDOOR"), Toward({kEast}),
        StateBelow(state::kCellDoorEast, latch::kOpen)},
       "LOOKDOOR1"},
      {{InRoom({room::kGuardedCellDoors}), Names("CELLDOOR")}, "LOOKDOOR2"},
      // The patient cells and what lies under their beds, mattresses and rugs.
      {{InRoom({room::kCell126}), Names("BED"), Prep("UNDER"), ObjectAt(obj::kSyringe, loc::kNotInPlay)},
       "LOOKBED1",
       kRoomSection,
       {Move(obj::kSyringe, kHere), SetState(state::kSyringeFull, 1)}},
      {{InRoom({room::kCell129}), Names("BED"), Not(Prep("UNDER"))}, "LOOKBED1"},
      {{InRoom({room::kCell129}), Names("MATTRESS"), Prep("UNDER"), ObjectAt(obj::kCash, loc::kNotInPlay)},
       "LOOKUNDERMAT1",
       kRoomSection,
       {Move(obj::kCash, kHere), SetState(state::kCashAmount, 100)}},
      {{InRoom({room::kCell128}), Names("BED"), Prep("UNDER")}, "LOOKBED2", room::kCell129},
      {{InRoom({room::kCell128}), Names("MATTRESS"), Prep("UNDER"),
        ObjectAt(obj::kValentine, loc::kNotInPlay)},
       "UNDERMAT2",
       kRoomSection,
       {Move(obj::kValentine, kHere)}},
      {{InRoom({room::kCell128}), Names("RUG"), Prep("UNDER"), StateBelow(state::kCashAmount, 200),
        ObjectAt(obj::kCash, loc::kUsedUp)},
       "LOOKRUG1",
       kRoomSection,
       {SetState(state::kCashAmount, 200), Move(obj::kCash, kHere)}},
      {{InRoom({room::kCell128}), Names("RUG"), Prep("UNDER")}, "LOOKRUG2"},
      {{InRoom({room::kCell128}), Names("RUG")}, "LOOKRUG3"},
      {{InRoom({room::kCell127}), Names("CHUCK"), ObjectAt(obj::kKnife, loc::kNotInPlay),
        StateIs(state::kChuckInjected, 1)},
       "LOOKMAN1",
       kRoomSection,
       {},
       {Move(obj::kKnife, kHere)}},
      {{InRoom({room::kCell127}), Names("CHUCK")}, "LOOKMAN1"},
      {{InRoom({room::kCell127}), Names("BED"), Prep("UNDER"), ObjectAt(obj::kGoggles, loc::kNotInPlay)},
       "UNDERBED",
       kRoomSection,
       {Move(obj::kGoggles, kHere)}},
      // Any room with a bed, when nothing of the room's own answered.
      {With(kBedRooms, {Names("BEDPOST")}), "LOOKPOST", section::kNotes},
      {With(kBedRooms, {Names("BED"), Prep("UNDER")}), "LOOKBED2", room::kCell129},
      {{InRoom({room::kCell156, room::kCell157, room::kCell158}), Names("BED")}, "LOOKBED2"},
      {{InRoom({room::kCell126, room::kCell129, room::kCell128, room::kCell127}), Names("BED")},
       "LOOKBED2",
       room::kCell126},
      {With(kBedRooms, {Names("MATTRESS"), Prep("UNDER")}), "UNDERMAT1", room::kCell128},
      {{InRoom({room::kCell156, room::kCell157, room::kCell158}), Names("MATTRESS")}, "LOOKMATTR"},
      {{InRoom({room::kCell126, room::kCell129, room::kCell128, room::kCell127}), Names("MATTRESS")},
       "LOOKMATTR",
       room::kCell128},
      {{InRoom({room::kHotTub}), Names("PLANT")},
       "LOOKPLANT",
       kRoomSection,
       {},
       {MoveIfAt(obj::kWaterGun, loc::kNotInPlay)}},
  };
});

}  // namespace

int VerbLookItem(Game& g, const std::string& command) {
  if (IsVerb(g, command, "LOOK") == 0) return 0;
  Ctx c = MakeCtx(g, command);
  const int object = ExaminedObject(g, c.upper);
  if (object == 0) return 0;
  SetPronounReferent(g, ObjectSynonym(g, object, 1));
  if (object == obj::kNote) {
    ShowReply(g, Message(c, "ITEM6", section::kNotes) + " " + NoteWords(g) + "\x94");
  } else if (object == obj::kNapkin) {
    ShowReply(
        g, Message(c, "ITEM20", section::kNotes) + NumberText(StateValue(g, state::kShockDoorNumber)) + ".");
    SetStateValue(g, state::kNapkinRead, 1);
  } else {
    ShowReply(g, Message(c, "ITEM" + std::to_string(object), section::kNotes));
  }
  return 1;
}

int VerbLook(Game& g, const std::string& command) {
  if (IsVerb(g, command, "LOOK") == 0) return 0;
  Ctx c = MakeCtx(g, command);
  c.direction = MentionedDirection(g, command);
  return RunRows(c, kScenery);
}

void rows::AddLookingMessages(std::vector<MessageRef>& list) {
  ListReplies(kScenery, list);
  for (int object = 1; object <= kObjectCount; ++object)
    list.push_back({section::kNotes, "ITEM" + std::to_string(object)});
  for (const char* key : {"LOOKBAG1", "LOOKBAG2"}) list.push_back({room::kLaboratory, key});
}

}  // namespace qv
