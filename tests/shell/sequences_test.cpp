/*
 * Tests the text-mode title and ending on a headless PC that presses "x" at 1.5 seconds of virtual
 * clock. Sequence loads the given shared texts as message 0, the shipped music as message 37 and
 * the ending lines as message 40, then reads the music tables. Each test runs one sequence,
 * searches the transcript with line breaks flattened, and checks that the clock stopped soon after
 * the key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/shell.h"
#include "sound/music_fixture.h"
#include "sound/scheduled_keys.h"
#include "support/test_game.h"

namespace qv::test {
namespace {

// A text-mode game whose database holds the given shared texts and ending lines and the
// shipped music tables, on a PC where a key is pressed after a second and a half.
struct Sequence {
  explicit Sequence(const std::vector<std::string>& shared, const std::vector<std::string>& ending = {}) {
    data.UseMessages({{0, shared}, {37, ShippedMusicLines()}, {40, ending}});
    pc.SetDataDir(data.dir);
    pc.SetSaveDir(data.dir);
    pc.PressAt(kKeyAt, "x");
    g.settings.DisplayMode = display::kText;
    g.settings.MsgWidth = g.settings.DescWidth = 79;
    // Reads the tables through pc from message 37, so it must come after the data directory is
    // set.
    ReadMusicTables(g);
  }
  std::string Shown() const {
    std::string text = pc.Transcript();
    // Wrapped lines become spaces so that a sentence split across lines still matches.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  }

  static constexpr double kKeyAt = 1.5;
  TestGame data;
  ScheduledKeysPlatform pc;
  Game g{pc};
};

TEST(ShowTextTitle, ArtKeepsItsEscapesAndTheTuneRunsUntilAKey) {
  // The dotted title line must appear only when MonoText is 1.
  for (const int mono : {0, 1}) {
    Sequence s({":ANSITITLE1", "\xD2[1;31mquorvex\xD2[0m", ":ANSITITLE2", "asylum", ":MUSIC3", "CDEFG"});
    s.g.settings.UpperCaseText = 1;
    s.g.settings.MonoText = mono;
    ShowTextTitle(s.g);
    EXPECT_NE(s.Shown().find("quorvex"), std::string::npos) << s.Shown();
    EXPECT_EQ(s.Shown().find("[1;31m"), std::string::npos);
    EXPECT_EQ(s.g.settings.UpperCaseText, 1);
    EXPECT_EQ(
        s.Shown().find("T\u2219H\u2219E  F\u2219R\u2219E\u2219N\u2219Z\u2219Y  R\u2219I\u2219N\u2219G") !=
            std::string::npos,
        mono == 1);
    // The tune repeats until the key, then the screen is cleared.
    EXPECT_GE(s.pc.Elapsed(), Sequence::kKeyAt);
    EXPECT_LT(s.pc.Elapsed(), Sequence::kKeyAt + 3 * kTickSeconds);
    // Fifteen writes make one note, so more than 75 writes means the five-note tune played more
    // than once.
    EXPECT_GT(s.pc.OplWrites().size(), 15U * 5);
    // Twenty-five empty lines mean the whole text screen was cleared.
    EXPECT_EQ(s.pc.ScreenText(), std::string(25, '\n'));
  }
}

TEST(ShowEnding, TextModeShowsTheEndingAndEndsTheProgramOnAKey) {
  Sequence s({":MUSIC1", "C.E.G."},
             {":LINE1", "You walk out", ":LINE2", "into the sunshine.", ":LINE16", "Free!"});
  // ShowEnding returns only by throwing ProgramEnded, which here must carry status 0.
  try {
    ShowEnding(s.g);
    FAIL() << "the ending returned";
  } catch (const ProgramEnded& ended) {
    EXPECT_EQ(ended.status, 0);
  }
  EXPECT_NE(s.Shown().find("You walk out into the sunshine."), std::string::npos) << s.Shown();
  EXPECT_NE(s.Shown().find("Free!"), std::string::npos);
  EXPECT_NE(s.Shown().find("THE END...     [ENTER]:"), std::string::npos);
  EXPECT_GE(s.pc.Elapsed(), Sequence::kKeyAt);
  EXPECT_LT(s.pc.Elapsed(), Sequence::kKeyAt + 3 * kTickSeconds);
}

}  // namespace
}  // namespace qv::test
