/*
 * Checks the look verbs through RunCases tables: each row sets up a fresh PuzzleGame in a room
 * with given placements and state values, runs one command, and compares the handler's answer, the
 * message key and section it printed, and the world afterwards. A row with an empty expected text
 * requires the handler to decline, print nothing and leave the world unchanged. VerbLookItem
 * covers carried or nearby objects and the note built from the door code. VerbLook covers hidden
 * objects, scenery that depends on room, direction and state, the bag that prints a floor number,
 * and a look that ends the program.
 */
#include <gtest/gtest.h>

#include "parser/parser.h"
#include "puzzle_game.h"
#include "verbs/verbs.h"

namespace qv::test {
namespace {

// An object is examined only when it is carried or lies in the current room: the rows with no
// placement, or with the cup in another room, expect a refusal. Other nouns such as "mug", "bag"
// and "keys" pick the same text as the cup, salt and key. With the valentine and passcard both
// carried, the named passcard is chosen. The napkin row shows kShockDoorNumber appended to the
// text and sets kNapkinRead. "drop cup" shows that other verbs are refused.
TEST(VerbLookItem, ExaminesCarriedOrNearbyObjects) {
  RunCases(
      VerbLookItem,
      {
          {"look at cup", room::kYourOffice, Place(obj::kCup, loc::kCarried), "ITEM1@39"},
          {"examine mug", room::kCell158Closet, Place(obj::kCup, room::kCell158Closet), "ITEM1@39"},
          {"look at cup", room::kYourOffice, "", ""},                                      // not yet found
          {"look at cup", room::kYourOffice, Place(obj::kCup, room::kCell158Closet), ""},  // lies elsewhere
          {"look rotten", room::kWeaponsDealer, Place(obj::kPotato, loc::kCarried), "ITEM16@39"},
          {"look patato", room::kWeaponsDealer, Place(obj::kPotato, loc::kCarried),
           ""},  // the fifth word is not consulted
          {"look at salt", room::kLaboratory, Place(obj::kSalt, loc::kCarried), "ITEM11@39"},
          // The rooms' own nouns ("bag" in the laboratory, "keys" at the guard post) are read from
          // the game data: see tests/scenario/noun_game_test.cpp.
          {"look at bag", room::kOutside, Place(obj::kSalt, loc::kCarried), "ITEM11@39"},
          {"look at key", room::kGuardedCellDoors, Place(obj::kOfficeKey, loc::kCarried), "ITEM4@39"},
          {"look at keys", room::kYourOffice, Place(obj::kOfficeKey, loc::kCarried), "ITEM4@39"},
          {"look at the passcard", room::kYourOffice,
           Place(obj::kValentine, loc::kCarried) + Place(obj::kPasscard, loc::kCarried), "ITEM18@39"},
          {"look at napkin", room::kEntrance,
           Place(obj::kNapkin, loc::kCarried) + Value(state::kShockDoorNumber, 1011), "ITEM20@39 1011.",
           Value(state::kNapkinRead, 1)},
          {"drop cup", room::kYourOffice, Place(obj::kCup, loc::kCarried), ""},
      });
}

// Each digit of kDoorCode selects one word of the rhyme, so 314256 reads three, one, four, two,
// five, six. The 9140 row shows the 1 and 4 still named, while the 9, the 0 and the missing fifth
// and sixth digits each leave an empty word and the fixed text stays in place.
TEST(VerbLookItem, NoteSpellsTheDoorCode) {
  RunCases(VerbLookItem,
           {
               {"read note", room::kCell127Closet, Value(state::kDoorCode, 314256),
                "ITEM6@39 Three then one then four you'll press. Two then five then six, no less.\""},
               // A code from an edited saved game: missing or foreign digits give no word.
               {"read note", room::kCell127Closet, Value(state::kDoorCode, 9140),
                "ITEM6@39  then one then four you'll press.  then  then , no less.\""},
           });
}

// Each hiding place has a first text that puts its object into the room, listed in `after`, and a
// second text once that object has been taken. The trunk gives LOOKCAR4 and reveals nothing until
// kBugsSprayed is set. "look at" a hiding place shows a plain description, while "look at table"
// and "look under desk" are refused. Chuck's row always shows LOOKMAN1, but the knife lands in the
// cell only after kChuckInjected; otherwise it goes to kNotInPlay. The plant repeats its text and
// leaves a carried water gun in hand.
TEST(VerbLook, FindsHiddenObjectsOnce) {
  RunCases(
      VerbLook,
      {
          {"look in trunk", room::kOddWard, "", "LOOKCAR4@8"},  // the bugs are still there
          {"look in trunk", room::kOddWard, Value(state::kBugsSprayed, 1), "LOOKTRUNK1@8",
           Place(obj::kUmbrella, room::kOddWard)},
          {"look in trunk", room::kOddWard,
           Value(state::kBugsSprayed, 1) + Place(obj::kUmbrella, loc::kCarried), "LOOKTRUNK2@8"},
          {"look at trunk", room::kOddWard, "", "LOOKTRUNK3@8"},
          {"look under car", room::kOddWard, "", "LOOKCAR1@8", Place(obj::kSpray, room::kOddWard)},
          {"look under car", room::kOddWard, Place(obj::kSpray, loc::kCarried), "LOOKCAR2@8"},
          {"look at car", room::kOddWard, "", "LOOKCAR3@8"},
          {"look under table", room::kConferenceRoom, "", "LOOKTABLE1@12",
           Place(obj::kBook, room::kConferenceRoom)},
          {"look under table", room::kConferenceRoom, Place(obj::kBook, loc::kCarried), "LOOKTABLE2@12"},
          {"look at table", room::kConferenceRoom, "", ""},
          {"look at desk", room::kYourOffice, "", "FINDCUPCIG@22",
           Place(obj::kCup, room::kYourOffice) + Place(obj::kCigarettes, room::kYourOffice)},
          {"look at desk", room::kYourOffice, Place(obj::kCup, loc::kCarried), ""},
          {"look under desk", room::kYourOffice, "", ""},
          {"look under bed", room::kCell126, "", "LOOKBED1@29",
           Place(obj::kSyringe, room::kCell126) + Value(state::kSyringeFull, 1)},
          {"look under bed", room::kCell126, Place(obj::kSyringe, loc::kCarried), "LOOKBED2@32"},
          {"look under mattress", room::kCell129, "", "LOOKUNDERMAT1@32",
           Place(obj::kCash, room::kCell129) + Value(state::kCashAmount, 100)},
          {"look under mattress", room::kCell128, "", "UNDERMAT2@33", Place(obj::kValentine, room::kCell128)},
          // The second stack of cash turns up only once the first is spent for good.
          {"look under rug", room::kCell128, Place(obj::kCash, loc::kUsedUp), "LOOKRUG1@33",
           Place(obj::kCash, room::kCell128) + Value(state::kCashAmount, 200)},
          {"look under rug", room::kCell128, Place(obj::kCash, loc::kWithKandiOrGordon), "LOOKRUG2@33",
           Place(obj::kCash, loc::kWithKandiOrGordon)},
          {"look under rug", room::kCell128, Place(obj::kCash, loc::kUsedUp) + Value(state::kCashAmount, 200),
           "LOOKRUG2@33"},
          {"look at rug", room::kCell128, "", "LOOKRUG3@33"},
          {"look at chuck", room::kCell127, Value(state::kChuckInjected, 1), "LOOKMAN1@34",
           Place(obj::kKnife, room::kCell127)},
          {"look at chuck", room::kCell127, "", "LOOKMAN1@34", Place(obj::kKnife, loc::kNotInPlay)},
          {"look under bed", room::kCell127, "", "UNDERBED@34", Place(obj::kGoggles, room::kCell127)},
          {"look at plant", room::kHotTub, "", "LOOKPLANT@36", Place(obj::kWaterGun, room::kHotTub)},
          {"look at plant", room::kHotTub, Place(obj::kWaterGun, loc::kCarried), "LOOKPLANT@36",
           Place(obj::kWaterGun, loc::kCarried)},
      });
}

// Direction words choose between the chairs and doors of one room, and only the west chair brings
// out the tray, once. Scenery disappears once its flag is set: kEntranceManGone for the man,
// kGoatsGone for the goats. "cell door" at the guarded cell doors asks which door is meant.
// Opening the southeast door uses door::kOpen, while the east door uses latch::kOpen, and both
// give LOOKDOOR2. The same noun "bed" or "mattress" is answered from a different section in each
// cell, and the closet's bed is refused.
TEST(VerbLook, SceneryByRoomAndDirection) {
  RunCases(VerbLook, {
                         {"look at man", room::kEntrance, "", "LOOKMAN@21"},
                         {"look at man", room::kEntrance, Value(state::kEntranceManGone, 1), ""},
                         {"look at chairs", room::kEntrance, "", "LOOKCHAIRS@21"},
                         {"look at north chair", room::kEntrance, "", "NOCHAIR@21"},
                         {"look at east chair", room::kEntrance, "", "LOOKCHAIR2@21"},
                         {"look at west chair", room::kEntrance, "", "LOOKCHAIR1@21",
                          Place(obj::kTray, room::kEntrance)},
                         {"look at west chair", room::kEntrance, Place(obj::kTray, loc::kCarried),
                          "LOOKCHAIR1@21", Place(obj::kTray, loc::kCarried)},
                         {"look at east door", room::kYourOffice, "", "LOOKDOOR2@22"},
                         {"look at door", room::kYourOffice, "", "LOOKDOOR1@22"},
                         {"look at goats", room::kFrenzyRing, "", "LOOKGOATS@26"},
                         {"look at goats", room::kFrenzyRing, Value(state::kGoatsGone, 1), ""},
                         {"look at cell door", room::kGuardedCellDoors, "", "WHICHDOOR@28"},
                         {"look at north door", room::kGuardedCellDoors, "", "NOUNLOCK2@22"},
                         {"look at southeast door", room::kGuardedCellDoors, "", "LOOKDOOR1@28"},
                         {"look at southeast door", room::kGuardedCellDoors,
                          Value(state::kCellDoorSouthEast, door::kOpen), "LOOKDOOR2@28"},
                         {"look at east door", room::kGuardedCellDoors,
                          Value(state::kCellDoorEast, latch::kOpen), "LOOKDOOR2@28"},
                         {"look at bed", room::kCell129, "", "LOOKBED1@32"},
                         {"look under bed", room::kCell129, "", "LOOKBED2@32"},
                         {"look at bedpost", room::kCell156, "", "LOOKPOST@39"},
                         {"look at bed", room::kCell156, "", "LOOKBED2@2"},
                         {"look at bed", room::kCell126, "", "LOOKBED2@29"},
                         {"look at mattress", room::kCell158, "", "LOOKMATTR@4"},
                         {"look at mattress", room::kCell127, "", "LOOKMATTR@33"},
                         {"look under mattress", room::kCell157, "", "UNDERMAT1@33"},
                         {"look at bed", room::kCell158Closet, "", ""},
                     });
}

// The bag's reply puts kUpperFloorNumber in quotes between its two messages: 1234 prints as
// "1234". The "duffel bag" wording inside the laboratory is refused.
TEST(VerbLook, DuffelBagShowsTheUpperFloor) {
  RunCases(VerbLook, {
                         {"look at bag", room::kLaboratory,
                          Value(state::kUpperFloorNumber, 1234) + Place(obj::kSalt, loc::kCarried),
                          "LOOKBAG1@17 \"1234\". LOOKBAG2@17"},
                         {"look in duffel bag", room::kLaboratory, "", ""},
                     });
}

TEST(VerbLook, GrassOutsideEndsTheGame) {
  // This case cannot be put through RunCases, because the handler throws ProgramEnded instead of
  // returning a result.
  PuzzleGame p;
  p.Given(room::kOutside, "");
  EXPECT_THROW(p.Run(VerbLook, "look at the grass"), ProgramEnded);
}

}  // namespace
}  // namespace qv::test
