// The text stream that readers, speech and the browser's log follow: the same game in VGA and
// in text mode gives the room, the replies and the questions, and leaves out the block art and
// the commands the player typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "basic/classic_numbers.h"
#include "shell/shell.h"
#include "support/test_game.h"

namespace qv {
namespace {

// True when the UTF-8 text holds a block or shade character (U+2580 to U+259F), the stuff of
// the title art.
bool HasBlockArt(const std::string& utf8) {
  for (size_t i = 0; i + 2 < utf8.size(); ++i) {
    const auto b0 = static_cast<uint8_t>(utf8[i]), b1 = static_cast<uint8_t>(utf8[i + 1]);
    if (b0 == 0xE2 && (b1 == 0x96)) {
      const auto b2 = static_cast<uint8_t>(utf8[i + 2]);
      if (b2 >= 0x80 && b2 <= 0x9F) return true;
    }
  }
  return false;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(TextStream, TheGameReadsTheSameInVgaAndTextModeWithoutArtOrEchoes) {
  struct Mode {
    const char* name;
    bool display;
    const char* switches;
    const char* start;      // the keys that end the opening screens
    const char* answerYes;  // a one-key question: a key on the command line, a line in text
  };
  // VGA: the introduction.s two pictures; text: the fall-back notice, the title and the
  // introduction's text.
  const Mode modes[] = {{"vga", true, "Q", "  ", "y"}, {"text", false, "Q", "\r\r\r", "y\r"}};
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.name);
    test::TestGame t;
    t.UseRealData();
    if (!std::filesystem::exists(t.pc.DataPath("QUORVEX2.DAT"))) GTEST_SKIP() << "the game data is not built";
    t.pc.SetDisplayAvailable(m.display);
    t.pc.SetGiveUpAfter(5);
    t.g.settings.FixedSeed = 1;
    t.pc.Type(m.start);
    t.pc.Type("inventory\rlook; inventory\rquit\r");
    t.pc.Type(m.answerYes);
    try {
      RunGame(t.g, m.switches);
    } catch (const ProgramEnded&) {
    }
    EXPECT_EQ(t.g.settings.DisplayMode, m.display ? 0 : 1);
    const std::string s = t.pc.Streamed();
    EXPECT_EQ(Count(s, "Quorvex: The Frenzy Ring. Press a key.\n"), 1u) << s;
    // Each of the introduction's two pictures has its line.
    EXPECT_EQ(Count(s, "The asylum at night. Press a key.\n"), m.display ? 1u : 0u) << s;
    EXPECT_FALSE(HasBlockArt(s)) << s;
    EXPECT_EQ(Count(s, "****** YOUR OFFICE\n"), 2u) << s;  // at the start, and after LOOK
    EXPECT_NE(s.find("October, 1999."), std::string::npos) << "the introduction\n" << s;
    EXPECT_NE(s.find("Your office. A desk buried in case files"), std::string::npos) << s;
    EXPECT_EQ(Count(s, "You're carrying: Nothing!\n"), 2u) << s;
    EXPECT_NE(s.find("Do you really want to quit? (Y/N):"), std::string::npos) << s;
    // Neither the typed commands nor the echoes of them.
    EXPECT_EQ(UpperCase(s).find("INVENTORY"), std::string::npos) << s;
    EXPECT_EQ(UpperCase(s).find("QUIT\n"), std::string::npos) << s;
  }
}

}  // namespace
}  // namespace qv
