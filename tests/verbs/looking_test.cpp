#include <gtest/gtest.h>

#include "parser/parser.h"
#include "puzzle_game.h"
#include "verbs/verbs.h"

namespace qv::test {
namespace {

TEST(VerbLookItem, ExaminesCarriedOrNearbyObjects) {
  RunCases(VerbLookItem, {
                             {"look at cup", 22, "o1=0", "ITEM1@39"},
                             {"examine mug", 5, "o1=5", "ITEM1@39"},
                             {"look at cup", 22, "", ""},      // not yet found
                             {"look at cup", 22, "o1=5", ""},  // lies elsewhere
                             {"look rotten", 9, "o16=0", "ITEM16@39"},
                             {"look patato", 9, "o16=0", ""},  // the fifth word is not consulted
                             {"look at salt", 17, "o11=0", "ITEM11@39"},
                             // In the laboratory "bag" is the duffel bag, even while the salt is carried.
                             {"look at bag", 17, "o11=0", ""},
                             {"look at bag", 16, "o11=0", "ITEM11@39"},
                             // At the guard post "keys" and "bunch" are the guards' keys, not the player's.
                             {"look at keys", 28, "o4=0", ""},
                             {"look at the bunch of keys", 28, "o25=0", ""},
                             {"look at key", 28, "o4=0", "ITEM4@39"},
                             {"look at keys", 22, "o4=0", "ITEM4@39"},
                             {"look at napkin", 21, "o20=0 s26=1011", "ITEM20@39 1011.", "s43=1"},
                             {"drop cup", 22, "o1=0", ""},
                         });
}

TEST(VerbLookItem, NoteSpellsTheDoorCode) {
  RunCases(VerbLookItem,
           {
               {"read note", 35, "s11=314256",
                "ITEM6@39 Three then one then four you'll press. Two then five then six, no less.\""},
               // A code from an edited saved game: missing or foreign digits give no word.
               {"read note", 35, "s11=9140",
                "ITEM6@39  then one then four you'll press.  then  then , no less.\""},
           });
}

TEST(VerbLook, FindsHiddenObjectsOnce) {
  RunCases(VerbLook, {
                         {"look in trunk", 8, "", "LOOKCAR4@8"},  // the bugs are still there
                         {"look in trunk", 8, "s34=1", "LOOKTRUNK1@8", "o23=8"},
                         {"look in trunk", 8, "s34=1 o23=0", "LOOKTRUNK2@8"},
                         {"look at trunk", 8, "", "LOOKTRUNK3@8"},
                         {"look under car", 8, "", "LOOKCAR1@8", "o22=8"},
                         {"look under car", 8, "o22=0", "LOOKCAR2@8"},
                         {"look at car", 8, "", "LOOKCAR3@8"},
                         {"look under table", 12, "", "LOOKTABLE1@12", "o24=12"},
                         {"look under table", 12, "o24=0", "LOOKTABLE2@12"},
                         {"look at table", 12, "", ""},
                         {"look at desk", 22, "", "FINDCUPCIG@22", "o1=22 o2=22"},
                         {"look at desk", 22, "o1=0", ""},
                         {"look under desk", 22, "", ""},
                         {"look under bed", 29, "", "LOOKBED1@29", "o12=29 s15=1"},
                         {"look under bed", 29, "o12=0", "LOOKBED2@32"},
                         {"look under mattress", 32, "", "LOOKUNDERMAT1@32", "o5=32 s10=100"},
                         {"look under mattress", 33, "", "UNDERMAT2@33", "o7=33"},
                         // The second stack of cash turns up only once the first is spent for good.
                         {"look under rug", 33, "o5=101", "LOOKRUG1@33", "o5=33 s10=200"},
                         {"look under rug", 33, "o5=102", "LOOKRUG2@33", "o5=102"},
                         {"look under rug", 33, "o5=101 s10=200", "LOOKRUG2@33"},
                         {"look at rug", 33, "", "LOOKRUG3@33"},
                         {"look at chuck", 34, "s14=1", "LOOKMAN1@34", "o13=34"},
                         {"look at chuck", 34, "", "LOOKMAN1@34", "o13=100"},
                         {"look under bed", 34, "", "UNDERBED@34", "o8=34"},
                         {"look at plant", 36, "", "LOOKPLANT@36", "o14=36"},
                         {"look at plant", 36, "o14=0", "LOOKPLANT@36", "o14=0"},
                     });
}

TEST(VerbLook, SceneryByRoomAndDirection) {
  RunCases(VerbLook, {
                         {"look at man", 21, "", "LOOKMAN@21"},
                         {"look at man", 21, "s17=1", ""},
                         {"look at chairs", 21, "", "LOOKCHAIRS@21"},
                         {"look at north chair", 21, "", "NOCHAIR@21"},
                         {"look at east chair", 21, "", "LOOKCHAIR2@21"},
                         {"look at west chair", 21, "", "LOOKCHAIR1@21", "o10=21"},
                         {"look at west chair", 21, "o10=0", "LOOKCHAIR1@21", "o10=0"},
                         {"look at east door", 22, "", "LOOKDOOR2@22"},
                         {"look at door", 22, "", "LOOKDOOR1@22"},
                         {"look at goats", 26, "", "LOOKGOATS@26"},
                         {"look at goats", 26, "s37=1", ""},
                         {"look at cell door", 28, "", "WHICHDOOR@28"},
                         {"look at north door", 28, "", "NOUNLOCK2@22"},
                         {"look at southeast door", 28, "", "LOOKDOOR1@28"},
                         {"look at southeast door", 28, "s7=2", "LOOKDOOR2@28"},
                         {"look at east door", 28, "s9=1", "LOOKDOOR2@28"},
                         {"look at bed", 32, "", "LOOKBED1@32"},
                         {"look under bed", 32, "", "LOOKBED2@32"},
                         {"look at bedpost", 2, "", "LOOKPOST@39"},
                         {"look at bed", 2, "", "LOOKBED2@2"},
                         {"look at bed", 29, "", "LOOKBED2@29"},
                         {"look at mattress", 4, "", "LOOKMATTR@4"},
                         {"look at mattress", 34, "", "LOOKMATTR@33"},
                         {"look under mattress", 3, "", "UNDERMAT1@33"},
                         {"look at bed", 5, "", ""},
                     });
}

TEST(VerbLook, DuffelBagShowsTheUpperFloor) {
  RunCases(VerbLook, {
                         {"look at bag", 17, "s20=1234 o11=0", "LOOKBAG1@17 \"1234\". LOOKBAG2@17"},
                         {"look in duffel bag", 17, "", ""},
                     });
}

TEST(VerbLook, GrassOutsideEndsTheGame) {
  PuzzleGame p;
  p.Given(16, "");
  EXPECT_THROW(p.Run(VerbLook, "look at the grass"), ProgramEnded);
}

}  // namespace
}  // namespace qv::test
