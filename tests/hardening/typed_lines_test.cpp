// A catalogue of strange typed lines: empty, at and past the command line's length, huge,
// control characters, NUL bytes, invalid UTF-8, lone backticks and ANSI escape sequences. The
// game answers each and goes on; nothing typed reaches the terminal as an escape sequence, and
// no line changes the world or any file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "parser/parser.h"
#include "session.h"
#include "world/world.h"

namespace qv::test {
namespace {

// The longest run of one character in a text.
size_t LongestRun(const std::string& text, char c) {
  size_t longest = 0;
  size_t run = 0;
  for (char d : text) longest = std::max(longest, run = d == c ? run + 1 : 0);
  return longest;
}

struct TypedCase {
  const char* name;
  std::string typed;  // without the Enter that ends it
};

TEST(TypedLines, EveryLineIsAnsweredAndNothingElseChanges) {
  const TypedCase cases[] = {
      {"empty", ""},
      {"one character", "x"},
      {"45 characters", std::string(45, 'q')},
      {"59 characters", std::string(59, 'q')},
      {"60 characters", std::string(60, 'q')},
      {"100,000 characters", std::string(100'000, 'q')},
      {"control characters", "a\x01\x02\x07\x0b\x0c\x7f b"},
      {"NUL bytes", std::string("lo\0ok\0", 6)},
      {"invalid UTF-8", "get \xff\xfe\xc3 \xe2\x82 cup"},
      {"lone backticks", "`"},
      {"backtick codes", "`&`i```(`"},
      {"ANSI escape sequences", "\x1b[2J\x1b[31mred\x1b[0m\x1b[10;10H\x1b]0;title\x07"},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    const Folder before = s.Files();
    EXPECT_EQ(s.Run("TQY", c.typed + "\rquit\ry\r"), 0);
    const std::string seen = s.Seen();
    EXPECT_EQ(seen.find('\x1b'), std::string::npos);
    EXPECT_LE(LongestRun(seen, 'q'), 59u);  // the text-mode field shows at most 59 columns
    EXPECT_EQ(s.g.state.currentRoom, 22);
    EXPECT_EQ(WithoutAutosave(s.Files()), WithoutAutosave(before));
  }
}

// Only a number from 1 to 9 after SAVE names a position; other text asks which one, rather
// than overwrite a position the player never named.
TEST(TypedLines, OnlyANumberFrom1To9NamesASavePosition) {
  struct Case {
    const char* typed;
    bool asks;
  };
  for (const Case c : {Case{"save 108", true}, Case{"save 1e308", true}, Case{"save slot 8", true},
                       Case{"save 8", false}, Case{"save #8", false}}) {
    SCOPED_TRACE(c.typed);
    Session s;
    // Answered 0 (no position) when asked; otherwise the 0 is a command of its own.
    EXPECT_EQ(s.Run("TQY", std::string(c.typed) + "\r0\rquit\ry\r"), 0);
    EXPECT_EQ(s.Seen().find("Game Saved") == std::string::npos, c.asks) << s.Seen();
    EXPECT_EQ(s.Seen().find("Game Saved as #8") != std::string::npos, !c.asks) << s.Seen();
  }
}

// Keys typed while a line of several commands runs are kept, never half eaten by the pauses
// between its commands: a whole line typed meanwhile is the next command, and so on after it.
TEST(TypedLines, LinesTypedDuringAChainedLineRunInTurn) {
  Session s;
  EXPECT_EQ(s.Run("TQY", "look; look at sink; look at mirror\rinventory\rs\rquit\ry\r"), 0);
  EXPECT_NE(s.Seen().find("You're carrying: Nothing!"), std::string::npos) << s.Seen();
  EXPECT_EQ(s.g.state.currentRoom, room::kBathroom);
}

}  // namespace
}  // namespace qv::test
