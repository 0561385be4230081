#include <gtest/gtest.h>

#include <fstream>

#include "puzzle_game.h"
#include "verbs/verbs.h"

namespace qv::test {
namespace {

TEST(VerbMisc, OddCommands) {
  RunCases(VerbMisc, {
                         {"whose ideas", 22, "", "AUTHOR@38"},
                         {"ideas whose", 5, "", "AUTHOR@38"},
                         {"whose", 22, "", "NOAUTHOR@38"},
                         {"enter tub", 27, "", "ENTERTUB@27"},
                         {"get in the hot tub", 36, "", "ENTERTUB@36"},
                         {"enter tub", 22, "", ""},
                         {"smoke cigarettes", 5, "o2=0", "SMOKECIGS@39"},
                         {"smoke cigarettes", 5, "o2=5", ""},
                         {"study book", 5, "o24=0", "STUDYBOOK@39", "s40=1"},
                         {"learn hypnosis", 5, "o24=0 s40=1", "STUDYBOOK@39", "s40=1"},
                         {"study book", 5, "o24=5", ""},
                         {"sit down", 21, "", "SITDOWN@39"},
                         {"sit on chair", 12, "", "SITDOWN@39"},
                         {"sit down", 25, "", ""},
                         {"score", 5, "", "NOSCORE@0"},
                         {"scor", 5, "", "NOSCORE@0"},
                         {"points", 5, "", "NOSCORE@0"},
                         {"hint please", 5, "", ""},
                     });
}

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
    if (c.hintFile) std::ofstream(p.t.dir + "/QUORVEX.SOL") << "walkthrough\r\n";
    EXPECT_EQ(p.Run(VerbMisc, "clue").second, c.shown);
  }
}

TEST(VerbMisc, RestartAsksFirst) {
  PuzzleGame p;
  p.Given(5, "o1=0");
  p.t.pc.Type("n\r");
  EXPECT_EQ(p.Run(VerbMisc, "restart").first, 1);
  EXPECT_TRUE(p.g.state.deathMenuRan);
  p.ExpectWorld("o1=0");
}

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
