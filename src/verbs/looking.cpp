// Looking at things: examining a carried or nearby object, and searching the scenery, which is
// how most hidden objects first come into play.
#include <array>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "parser/parser.h"
#include "parser/vocabulary.h"
#include "verbs/handler_support.h"
#include "verbs/puzzle_messages.h"
#include "verbs/rows.h"
#include "verbs/verbs.h"

namespace qv {

using namespace rows;

namespace {

constexpr int kNote = 6;
constexpr int kNapkin = 20;
constexpr int kSaltBag = 11;
constexpr int kResearchLab = 17;
constexpr int kGuardPost = 28;

// The note spells the door code out: "One then two then three you'll press. Four then five
// then six, no less." with the code's digits in place of the numbers.
std::string NoteWords(Game& g) {
  static constexpr std::array<std::string_view, 6> kCapital = {"One", "Two", "Three", "Four", "Five", "Six"};
  static constexpr std::array<std::string_view, 6> kSmall = {"one", "two", "three", "four", "five", "six"};
  static constexpr std::array<std::string_view, 6> kAfter = {" then ", " then ", " you'll press. ",
                                                             " then ", " then ", ", no less."};
  const std::string code = StateDigits(g, 11);
  std::string text;
  for (int p = 1; p <= 6; ++p) {
    const int d = CodeDigit(code, p);
    if (d > 0) text += (p == 1 || p == 4) ? kCapital[d - 1] : kSmall[d - 1];
    text += kAfter[p - 1];
  }
  return text;
}

// The first object, in object order, one of whose first four words the command holds and which
// is carried or lies here.
int ExaminedObject(Game& g, const std::string& upper) {
  const int room = CurrentRoom(g);
  for (int object = 1; object <= ObjectCount(g); ++object) {
    const int at = ObjectLocation(g, object);
    if (at != loc::kCarried && at != room) continue;
    for (int k = 1; k <= 4; ++k) {
      const std::string word = ObjectSynonym(g, object, k);
      if (!word.empty() && upper.find(word) != std::string::npos) return object;
    }
  }
  return 0;
}

// The paper in the duffel bag carries the number of the upper elevator floor.
std::string DuffelText(Ctx& c, std::string_view, int) {
  return Message(c, "LOOKBAG1", kRoomSection) + " \x93" + StateDigits(c.g, 20) + "\x94. " +
         Message(c, "LOOKBAG2", kRoomSection);
}

const std::vector<Cond> kBedRooms = {InRoom({2, 3, 4, 29, 32, 33, 34})};

const Table kScenery = {
    // The Odd Ward: the car and its trunk.
    {{InRoom({8}), Names("TRUNK"), Prep("INSIDE"), StateIs(34, 0)}, "LOOKCAR4"},
    {{InRoom({8}), Names("TRUNK"), Prep("INSIDE"), ObjectAt(23, loc::kNotInPlay)},
     "LOOKTRUNK1",
     kRoomSection,
     {Move(23, kHere)}},
    {{InRoom({8}), Names("TRUNK"), Prep("INSIDE")}, "LOOKTRUNK2"},
    {{InRoom({8}), Names("TRUNK")}, "LOOKTRUNK3"},
    {{InRoom({8}), Names("CAR"), Prep("UNDER"), ObjectAt(22, loc::kNotInPlay)},
     "LOOKCAR1",
     kRoomSection,
     {Move(22, kHere)}},
    {{InRoom({8}), Names("CAR"), Prep("UNDER")}, "LOOKCAR2"},
    {{InRoom({8}), Names("CAR")}, "LOOKCAR3"},
    // The table that hides the book.
    {{InRoom({12}), Names("TABLE"), Prep("UNDER"), ObjectAt(24, loc::kNotInPlay)},
     "LOOKTABLE1",
     kRoomSection,
     {Move(24, kHere)}},
    {{InRoom({12}), Names("TABLE"), Prep("UNDER")}, "LOOKTABLE2"},
    // Outside the institution: a look at the grass ends the game.
    {{InRoom({16}), Names("GRASS")}, "", kRoomSection, {Ending()}},
    {{InRoom({17}), Names("DUFFEL"), Not(Prep("INSIDE"))}, "", kRoomSection, {}, {}, DuffelText},
    // The Asylum Entrance: the man and the chairs.
    {{InRoom({21}), Names("JESUS"), StateIs(17, 0)}, "LOOKMAN"},
    {{InRoom({21}), Names("CHAIR"), NoDirection()}, "LOOKCHAIRS"},
    {{InRoom({21}), Names("CHAIR"), Not(Toward({kEast, kWest}))}, "NOCHAIR"},
    {{InRoom({21}), Names("CHAIR"), Toward({kEast})}, "LOOKCHAIR2"},
    {{InRoom({21}), Names("CHAIR"), Toward({kWest})},
     "LOOKCHAIR1",
     kRoomSection,
     {},
     {MoveIfAt(10, loc::kNotInPlay)}},
    // Your Office.
    {{InRoom({22}), Names("DESK"), ObjectAt(1, loc::kNotInPlay), Not(Prep("UNDER"))},
     "FINDCUPCIG",
     kRoomSection,
     {},
     {Move(1, kHere), Move(2, kHere)}},
    {{InRoom({22}), Names("DOOR"), Toward({kEast})}, "LOOKDOOR2"},
    {{InRoom({22}), Names("DOOR")}, "LOOKDOOR1"},
    {{InRoom({26}), Names("GOAT"), StateIs(37, 0)}, "LOOKGOATS"},
    // The Guarded Cell Doors.
    {{InRoom({28}), Names("CELLDOOR"), NoDirection()}, "WHICHDOOR"},
    {{InRoom({28}), Names("CELLDOOR"), Not(Toward({kEast, kSouthEast, kSouth, kSouthWest}))},
     "NOUNLOCK2",
     22},
    {{InRoom({28}), Names("CELLDOOR"), Toward({kSouthEast}), StateBelow(7, 2)}, "LOOKDOOR1"},
    {{InRoom({28}), Names("CELLDOOR"), Toward({kSouthWest}), StateBelow(5, 2)}, "LOOKDOOR1"},
    {{InRoom({28}), Names("CELLDOOR"), Toward({kSouth}), StateBelow(6, 2)}, "LOOKDOOR1"},
    {{InRoom({28}), Names("CELLDOOR"), Toward({kEast}), StateBelow(9, 1)}, "LOOKDOOR1"},
    {{InRoom({28}), Names("CELLDOOR")}, "LOOKDOOR2"},
    // The patient cells and what lies under their beds, mattresses and rugs.
    {{InRoom({29}), Names("BED"), Prep("UNDER"), ObjectAt(12, loc::kNotInPlay)},
     "LOOKBED1",
     kRoomSection,
     {Move(12, kHere), SetState(15, 1)}},
    {{InRoom({32}), Names("BED"), Not(Prep("UNDER"))}, "LOOKBED1"},
    {{InRoom({32}), Names("MATTRESS"), Prep("UNDER"), ObjectAt(5, loc::kNotInPlay)},
     "LOOKUNDERMAT1",
     kRoomSection,
     {Move(5, kHere), SetState(10, 100)}},
    {{InRoom({33}), Names("BED"), Prep("UNDER")}, "LOOKBED2", 32},
    {{InRoom({33}), Names("MATTRESS"), Prep("UNDER"), ObjectAt(7, loc::kNotInPlay)},
     "UNDERMAT2",
     kRoomSection,
     {Move(7, kHere)}},
    {{InRoom({33}), Names("RUG"), Prep("UNDER"), StateBelow(10, 200), ObjectAt(5, kUsedUp)},
     "LOOKRUG1",
     kRoomSection,
     {SetState(10, 200), Move(5, kHere)}},
    {{InRoom({33}), Names("RUG"), Prep("UNDER")}, "LOOKRUG2"},
    {{InRoom({33}), Names("RUG")}, "LOOKRUG3"},
    {{InRoom({34}), Names("CHUCK"), ObjectAt(13, loc::kNotInPlay), StateIs(14, 1)},
     "LOOKMAN1",
     kRoomSection,
     {},
     {Move(13, kHere)}},
    {{InRoom({34}), Names("CHUCK")}, "LOOKMAN1"},
    {{InRoom({34}), Names("BED"), Prep("UNDER"), ObjectAt(8, loc::kNotInPlay)},
     "UNDERBED",
     kRoomSection,
     {Move(8, kHere)}},
    // Any room with a bed, when nothing of the room's own answered.
    {With(kBedRooms, {Names("BEDPOST")}), "LOOKPOST", section::kNotes},
    {With(kBedRooms, {Names("BED"), Prep("UNDER")}), "LOOKBED2", 32},
    {{InRoom({2, 3, 4}), Names("BED")}, "LOOKBED2"},
    {{InRoom({29, 32, 33, 34}), Names("BED")}, "LOOKBED2", 29},
    {With(kBedRooms, {Names("MATTRESS"), Prep("UNDER")}), "UNDERMAT1", 33},
    {{InRoom({2, 3, 4}), Names("MATTRESS")}, "LOOKMATTR"},
    {{InRoom({29, 32, 33, 34}), Names("MATTRESS")}, "LOOKMATTR", 33},
    {{InRoom({36}), Names("PLANT")}, "LOOKPLANT", kRoomSection, {}, {MoveIfAt(14, loc::kNotInPlay)}},
};

}  // namespace

int VerbLookItem(Game& g, std::string command) {
  if (IsVerb(g, command, "LOOK") == 0) return 0;
  Ctx c = MakeCtx(g, command);
  int object = ExaminedObject(g, c.upper);
  // In the laboratory "bag" means the duffel bag of the room, never the bag of salt.
  if (CurrentRoom(g) == kResearchLab && object == kSaltBag && c.upper.find("BAG") != std::string::npos) {
    object = 0;
  }
  // At the guard post "keys" and "bunch" mean the guards' bunch of keys, never a key of the player's.
  const bool guardsKeys =
      c.upper.find("KEYS") != std::string::npos || c.upper.find("BUNCH") != std::string::npos;
  if (CurrentRoom(g) == kGuardPost && (object == obj::kOfficeKey || object == obj::kMasterKey) && guardsKeys)
    object = 0;
  if (object == 0) return 0;
  SetPronounReferent(g, ObjectSynonym(g, object, 1));
  if (object == kNote) {
    ShowReply(g, Message(c, "ITEM6", section::kNotes) + " " + NoteWords(g) + "\x94");
  } else if (object == kNapkin) {
    ShowReply(g, Message(c, "ITEM20", section::kNotes) + NumberText(StateValue(g, 26)) + ".");
    SetStateValue(g, 43, 1);
  } else {
    ShowReply(g, Message(c, "ITEM" + std::to_string(object), section::kNotes));
  }
  return 1;
}

int VerbLook(Game& g, std::string command) {
  if (IsVerb(g, command, "LOOK") == 0) return 0;
  Ctx c = MakeCtx(g, command);
  c.direction = MentionedDirection(g, command);
  return RunRows(c, kScenery);
}

void rows::AddLookingMessages(std::vector<MessageRef>& list) {
  ListReplies(kScenery, list);
  for (int object = 1; object <= kObjectCount; ++object)
    list.push_back({section::kNotes, "ITEM" + std::to_string(object)});
  for (const char* key : {"LOOKBAG1", "LOOKBAG2"}) list.push_back({kResearchLab, key});
}

}  // namespace qv
