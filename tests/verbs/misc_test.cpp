/*
 * Tests VerbMisc's miscellaneous commands. A RunCases table covers word order in "whose ideas",
 * tub entry that depends on the room, smoking and studying that need the object in hand, sitting
 * where there are chairs, and abbreviations of score. Separate tests cover hints that depend on
 * the PC's date and a solution file, restart's confirmation, and whether the credit screen uses up
 * a typed key.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "puzzle_game.h"
#include "verbs/verbs.h"

namespace qv::test {
namespace {

// "study book" sets kHypnosisLearned even when it is already 1. Carrying the object matters: the
// same commands with the cigarettes or book lying in the room are refused. "hint please" is
// refused here, while "clue" is taken in the next test.
TEST(VerbMisc, OddCommands) {
  RunCases(
      VerbMisc,
      {
          {"whose ideas", room::kYourOffice, "", "AUTHOR@38"},
          {"ideas whose", room::kCell158Closet, "", "AUTHOR@38"},
          {"whose", room::kYourOffice, "", "NOAUTHOR@38"},
          {"enter tub", room::kBathroom, "", "ENTERTUB@27"},
          {"get in the hot tub", room::kHotTub, "", "ENTERTUB@36"},
          {"enter tub", room::kYourOffice, "", ""},
          {"smoke cigarettes", room::kCell158Closet, Place(obj::kCigarettes, loc::kCarried), "SMOKECIGS@39"},
          {"smoke cigarettes", room::kCell158Closet, Place(obj::kCigarettes, room::kCell158Closet), ""},
          {"study book", room::kCell158Closet, Place(obj::kBook, loc::kCarried), "STUDYBOOK@39",
           Value(state::kHypnosisLearned, 1)},
          {"learn hypnosis", room::kCell158Closet,
           Place(obj::kBook, loc::kCarried) + Value(state::kHypnosisLearned, 1), "STUDYBOOK@39",
           Value(state::kHypnosisLearned, 1)},
          {"study book", room::kCell158Closet, Place(obj::kBook, room::kCell158Closet), ""},
          {"sit down", room::kEntrance, "", "SITDOWN@39"},
          {"sit on chair", room::kConferenceRoom, "", "SITDOWN@39"},
          {"sit down", room::kShockTherapyRoom, "", ""},
          {"score", room::kCell158Closet, "", "NOSCORE@0"},
          {"scor", room::kCell158Closet, "", "NOSCORE@0"},
          {"points", room::kCell158Closet, "", "NOSCORE@0"},
          {"hint please", room::kCell158Closet, "", ""},
      });
}

// Each row sets the emulated date and may write QUORVEX.SOL into the game directory before "clue".
// With the first date, the file chooses HINT1 over HINT2; the other date gives HINT3 although the
// file exists.
TEST(VerbMisc, HintsOnlyInTheDateWindow) {
  struct {
    const char* date;
    bool hintFile;
    const char* shown;
  } cases[] = {
      {"10-20-1999", true, "HINT1@0"},
      {"10-20-1999", false, "HINT2@0"},
      {"06-15-2026", true, "HINT3@0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    PuzzleGame p;
    p.t.pc.SetDate(c.date);
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the handler runs.
    if (c.hintFile) std::ofstream(p.t.dir + "/QUORVEX.SOL") << "walkthrough\r\n";
    EXPECT_EQ(p.Run(VerbMisc, "clue").second, c.shown);
  }
}

// The handler takes the command and records kRestartAsked, and Run's CarryOut then reads the typed
// "n". The cup still being carried shows that the world was not reset.
TEST(VerbMisc, RestartAsksFirst) {
  PuzzleGame p;
  p.Given(room::kCell158Closet, Place(obj::kCup, loc::kCarried));
  p.t.pc.Type("n\r");
  EXPECT_EQ(p.Run(VerbMisc, "restart").first, 1);
  EXPECT_EQ(p.g.state.outcome, CommandOutcome::kRestartAsked);
  p.ExpectWorld(Place(obj::kCup, loc::kCarried));
}

// In graphic mode (0) the credit screen reads the typed Enter, leaving no key; in text mode (1)
// the key is still pending. Graphic mode first needs a display and VGA mode. VerbMisc is called
// directly here, so CarryOut does not run.
TEST(VerbMisc, CreditScreenWaitsForTheCaptionOnlyInGraphicMode) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode == 0 ? "graphic" : "text");
    PuzzleGame p;
    p.g.settings.DisplayMode = mode;
    if (mode == 0) {
      p.t.pc.SetDisplayAvailable(true);
      ASSERT_TRUE(p.t.pc.SetVgaMode());
    }
    p.t.pc.Type("\r");
    EXPECT_EQ(VerbMisc(p.g, "whose ideas"), 1);
    EXPECT_EQ(p.t.pc.KeysPending(), mode == 0 ? 0U : 1U);
  }
}

}  // namespace
}  // namespace qv::test
