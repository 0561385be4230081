/*
 * Tests the text-mode line editor and question prompt against a headless PC. Keys or lines are
 * queued before EditLine or AskInText runs, and the tests then read the returned line, the screen
 * row and cursor, the command history, and what two PC subclasses record. RecordingPc keeps each
 * printed piece with its foreground colour and counts clicks; LinePc hands over whole lines, as a
 * line-mode front end does. Parameterised tables cover editing keys and history recall.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "support/test_game.h"
#include "textlib/screen_cells.h"
#include "textlib/textlib.h"

namespace qv {
namespace {

using test::RowText;

// A PC that keeps every printed piece with the foreground it was printed in, and counts clicks.
class RecordingPc : public HeadlessPlatform {
 public:
  // Only counts, without calling the base platform, so tests see how many clicks the editor asked
  // for.
  void KeyClick() override { ++clicks; }
  // Whether some single print was exactly these bytes (in this colour, when one is given).
  bool Printed(std::string_view bytes, int fg = -1) const {
    // An fg of -1 matches any colour; otherwise the bytes and the colour must both match in the
    // same print.
    return std::ranges::any_of(prints,
                               [&](const auto& p) { return p.bytes == bytes && (fg < 0 || p.fg == fg); });
  }

  struct Print {
    std::string bytes;
    int fg;
  };
  std::vector<Print> prints;
  int clicks = 0;

 protected:
  void OnTextPrinted(std::string_view cp437) override {
    // Records the foreground in force at the moment of printing, then hands the text on to the
    // base platform's handler.
    prints.push_back({std::string(cp437), Text().Foreground()});
    HeadlessPlatform::OnTextPrinted(cp437);
  }
};

// Extended keys built from scan codes, each one usable as a single queued key.
const std::string kUp = key::Extended(key::kScanUp);
const std::string kDown = key::Extended(key::kScanDown);
const std::string kLeft = key::Extended(key::kScanLeft);

// Queues keys: each string is one key (a single character or an extended key).
void Press(HeadlessPlatform& pc, const std::vector<std::string>& keys) {
  for (const std::string& k : keys) pc.PressKey(k);
}

struct EditCase {
  const char* name;
  int maxLength;
  std::string initial;
  std::vector<std::string> keys;
  std::string result;
};

class EditLineCases : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditLineCases, ReturnsEditedLineAndShowsIt) {
  const EditCase& c = GetParam();
  test::TestGame t;
  std::string text = c.initial;
  Press(t.pc, c.keys);
  // A history argument of 0 keeps the line out of the history (see EnteredLinesGoIntoHistory). The
  // editor also writes the result back into text, so the two must agree.
  EXPECT_EQ(EditLine(t.g, c.maxLength, text, '9', 0), c.result);
  EXPECT_EQ(text, c.result);
  // No cursor glyph is left behind; what is shown is what was entered (or erased by Escape).
  if (c.result.empty()) return;
  EXPECT_EQ(RowText(t.pc.Text(), 1), c.result);
  // The cursor ends one column past the text, so "look" leaves it at column 5.
  EXPECT_EQ(t.pc.Text().Col(), static_cast<int>(c.result.size()) + 1);
}

// In BackspaceIntoInitialText, two backspaces erase "go" and the third does nothing, which leaves
// "n". In MaxLengthKeepsFirst, the field takes "y" and refuses "z".
INSTANTIATE_TEST_SUITE_P(
    Keys, EditLineCases,
    ::testing::Values(
        EditCase{"Typed", 59, "", {"l", "o", "o", "k", "\r"}, "look"},
        EditCase{"MaxLengthKeepsFirst", 1, "", {"y", "z", "\r"}, "y"},
        EditCase{"Backspace", 59, "", {"a", "b", "\b", "c", "\r"}, "ac"},
        EditCase{"BackspaceOnEmptyLine", 59, "", {"\b", "x", "\r"}, "x"},
        EditCase{"BackspaceIntoInitialText", 59, "go", {"\b", "\b", "\b", "n", "\r"}, "n"},
        EditCase{"InitialTextKept", 59, "go ", {"n", "\r"}, "go n"},
        EditCase{"EscapeEmpties", 59, "go ", {"n", "\x1b"}, ""},
        EditCase{"ControlAndOtherExtendedKeysIgnored", 59, "", {"a", "\t", kLeft, "\x01", "b", "\r"}, "ab"},
        EditCase{"HistoryKeysIgnoredWithoutHistory", 59, "", {"a", kUp, kDown, "\r"}, "a"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A field colour of '9' shows the typed characters in foreground 9.
TEST(EditLine, ShowsTypedTextInFieldColour) {
  test::TestGame t;
  std::string text;
  t.pc.Type("ab\r");
  EditLine(t.g, 10, text, '9', 0);
  EXPECT_EQ(test::CellFg(t.pc.Text(), 1, 1), 9);
  EXPECT_EQ(test::CellFg(t.pc.Text(), 1, 2), 9);
}

// Escape returns an empty line even with the history argument set to 1, and it records nothing.
TEST(EditLine, EscapeRecordsNothing) {
  test::TestGame t;
  std::string text;
  t.pc.Type("look\x1b");
  EXPECT_EQ(EditLine(t.g, 59, text, '9', 1), "");
  EXPECT_TRUE(t.g.text.history.lines.empty());
}

struct HistoryCase {
  const char* name;
  std::vector<std::string> history;
  std::vector<std::string> keys;  // after typing "ab"
  std::string result;
};

class HistoryRecallCases : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(HistoryRecallCases, RecallsEntries) {
  const HistoryCase& c = GetParam();
  test::TestGame t;
  // Entries are added oldest first, so "Up" reaches the last one added first.
  for (const std::string& h : c.history) t.g.text.history.Add(h);
  std::string text;
  Press(t.pc, {"a", "b"});
  Press(t.pc, c.keys);
  t.pc.Type("\r");
  // The result is both returned and shown on row 1, so a recalled entry replaces the displayed
  // "ab".
  EXPECT_EQ(EditLine(t.g, 59, text, '9', 1), c.result);
  EXPECT_EQ(RowText(t.pc.Text(), 1), c.result);
}

// In DownBackToTypedLine, two Ups reach "get cup", one Down returns to "go north" and the next
// brings back the typed "ab". In EditRecalledEntry, "get cup" loses two characters and gains "at",
// giving "get cat".
INSTANTIATE_TEST_SUITE_P(
    Keys, HistoryRecallCases,
    ::testing::Values(
        HistoryCase{"UpOnEmptyHistory", {}, {kUp}, "ab"},
        HistoryCase{"UpShowsLatest", {"look", "get cup", "go north"}, {kUp}, "go north"},
        HistoryCase{"UpTwice", {"look", "get cup", "go north"}, {kUp, kUp}, "get cup"},
        HistoryCase{"UpStopsAtOldest", {"look", "get cup"}, {kUp, kUp, kUp, kUp}, "look"},
        HistoryCase{"DownBackToTypedLine", {"look", "get cup", "go north"}, {kUp, kUp, kDown, kDown}, "ab"},
        HistoryCase{"DownAtTypedLineDoesNothing", {"look"}, {kDown}, "ab"},
        HistoryCase{"EditRecalledEntry", {"look", "get cup"}, {kUp, "\b", "\b", "a", "t"}, "get cat"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Add drops a line equal to the last stored one regardless of case, keeping the first spelling. It
// also drops empty lines, while a repeat that is not consecutive is kept.
TEST(CommandHistory, KeepsDistinctConsecutiveLines) {
  struct Case {
    std::vector<std::string> added;
    std::vector<std::string> stored;
  };
  const Case cases[] = {
      {{"look", "look"}, {"look"}},
      {{"look", "LOOK"}, {"look"}},
      {{"look", "get cup", "look"}, {"look", "get cup", "look"}},
      {{"look", ""}, {"look"}},
  };
  for (const Case& c : cases) {
    CommandHistory history;
    for (const std::string& line : c.added) history.Add(line);
    EXPECT_EQ(history.lines, c.stored);
  }
}

TEST(CommandHistory, KeepsLastSixtyLines) {
  CommandHistory history;
  for (int i = 1; i <= 61; ++i) history.Add("line " + std::to_string(i));
  ASSERT_EQ(history.lines.size(), 60U);
  EXPECT_EQ(history.lines.front(), "line 2");
  EXPECT_EQ(history.lines.back(), "line 61");
}

TEST(EditLine, EnteredLinesGoIntoHistory) {
  test::TestGame t;
  // Three lines are queued, and the repeated "LOOK" is the one that goes unrecorded.
  t.pc.Type("look\rLOOK\rget cup\r");
  for (int i = 0; i < 3; ++i) {
    std::string text;
    EditLine(t.g, 59, text, '9', 1);
  }
  EXPECT_EQ(t.g.text.history.lines, (std::vector<std::string>{"look", "get cup"}));
  std::string answer;
  t.pc.Type("y\r");
  // A one-character field with history 0 still takes its answer but adds nothing to the history.
  EditLine(t.g, 1, answer, '%', 0);
  EXPECT_EQ(t.g.text.history.lines.size(), 2U) << "a field without history keeps its line out";
}

TEST(EditLine, IdleCursorSpinsWhileWaiting) {
  RecordingPc pc;
  Game g(pc);
  std::string text;
  pc.Type("\r");
  EditLine(g, 59, text, '9', 0);
  // The spinner was drawn at the field in dark grey, then erased at the end.
  EXPECT_TRUE(pc.Printed("\\", 8));
  EXPECT_EQ(RowText(pc.Text(), 1), "");
}

TEST(EditLine, ClicksOnEveryKeyWhenAsked) {
  for (const int keyClick : {0, 1}) {
    RecordingPc pc;
    Game g(pc);
    g.settings.KeyClick = keyClick;
    pc.Type("ab\b\r");
    std::string text;
    EditLine(g, 59, text, '9', 0);
    // "ab\b\r" is four keys, and Enter and backspace click as well, so KeyClick 1 gives four
    // clicks and KeyClick 0 gives none.
    EXPECT_EQ(pc.clicks, keyClick == 1 ? 4 : 0);
  }
}

// A teleprinter: input comes a whole line at a time.
class LinePc : public HeadlessPlatform {
 public:
  bool LineMode() const override { return true; }
  std::string ReadLine() override {
    // With no lines left, EndProgram(0) is called instead of returning an empty line.
    if (lines.empty()) EndProgram(0);
    std::string line = lines.front();
    lines.pop_front();
    return line;
  }
  std::deque<std::string> lines;
};

TEST(EditLine, LineModeTakesOneWholeLine) {
  LinePc pc;
  Game g(pc);
  pc.lines = {"get the\tcup", "second"};
  std::string text;
  // The tab is dropped, giving "get thecup", which is exactly ten characters for a field of 10.
  // The line is stored in history and shown, and only one queued line is used.
  EXPECT_EQ(EditLine(g, 10, text, '9', 1), "get thecup");
  EXPECT_EQ(g.text.history.lines, std::vector<std::string>{"get thecup"});
  EXPECT_EQ(RowText(pc.Text(), 1), "get thecup");
  EXPECT_EQ(pc.lines.size(), 1U);
}

// A line that does not fit the field is refused whole, with a word to the player, and the next
// line is taken instead: a command cut off in the middle ("cut blu") must never run.
TEST(EditLine, LineModeRefusesALineTooLongAndTakesTheNext) {
  LinePc pc;
  Game g(pc);
  const std::string fits(kMaxCommandLine, 'a');
  // The first line is one character too long, the second is taken, and the third is exactly
  // kMaxCommandLine characters, which the next call accepts.
  pc.lines = {fits + "b", "look", fits};
  std::string text;
  EXPECT_EQ(EditLine(g, kMaxCommandLine, text, '9', 1), "look");
  EXPECT_NE(pc.Transcript().find("longer than 255 characters"), std::string::npos) << pc.Transcript();
  text.clear();
  EXPECT_EQ(EditLine(g, kMaxCommandLine, text, '9', 1), fits);
}

// The terminal's field keeps its width on screen but takes up to 255 characters, scrolling
// sideways so that the end of the line stays in view; each key past 255 is refused with the
// click (whatever the click setting) and is not taken.
TEST(EditLine, ALongLineScrollsSidewaysUpTo255Characters) {
  RecordingPc pc;
  Game g(pc);
  std::string typed;
  for (int i = 0; i < 300; ++i) typed += static_cast<char>('a' + i % 26);
  pc.Type(typed + "\b\r");
  std::string text;
  // Of 300 keys, the first kMaxCommandLine are taken and every later one is refused with a click;
  // the final backspace then removes one, leaving kMaxCommandLine - 1.
  const std::string expected = typed.substr(0, kMaxCommandLine - 1);
  // The sixth argument, 59, is the width shown on screen, separate from the kMaxCommandLine
  // characters the field takes.
  EXPECT_EQ(EditLine(g, kMaxCommandLine, text, '9', 1, 59), expected);
  EXPECT_EQ(pc.clicks, 300 - static_cast<int>(kMaxCommandLine));
  // The 59-column field shows the last 58 characters, with the cursor in the 59th column after
  // them.
  EXPECT_EQ(RowText(pc.Text(), 1), expected.substr(expected.size() - 58));
  EXPECT_EQ(pc.Text().Col(), 59);
}

TEST(AskInText, LineModeConsumesOneLine) {
  LinePc pc;
  Game g(pc);
  pc.lines = {"yes please", "n"};
  // "yes please" answers 1 and "n" answers 0; each call takes exactly one queued line.
  EXPECT_EQ(AskInText(g, "Sure? ", question::kYesNo), 1);
  EXPECT_EQ(AskInText(g, "Sure? ", question::kYesNo), 0);
  EXPECT_TRUE(pc.lines.empty());
}

struct AskCase {
  int kind;
  std::string typed;
  int result;
};

TEST(AskInText, ResultPerKind) {
  // Kind 1 gives 1 for y or Y and 0 otherwise, and "yz" still gives 1. Kind 2 gives a digit's
  // value and 0 for a non-digit. Kind 3 maps q, u, r, s to 1 to 4 in either case. Kind 4 gives 0
  // for "y".
  const AskCase cases[] = {
      {1, "y", 1}, {1, "Y", 1}, {1, "n", 0}, {1, "x", 0}, {1, "", 0},  {2, "7", 7}, {2, "0", 0}, {2, "a", 0},
      {3, "q", 1}, {3, "U", 2}, {3, "r", 3}, {3, "s", 4}, {3, "x", 0}, {3, "", 0},  {4, "y", 0}, {1, "yz", 1},
  };
  for (const AskCase& c : cases) {
    test::TestGame t;
    t.g.settings.MsgWidth = 79;
    t.pc.Type(c.typed + "\r");
    EXPECT_EQ(AskInText(t.g, "Question? ", c.kind), c.result) << c.kind << " " << c.typed;
    // Every queued key, Enter included, is consumed, so nothing is left over for a later question.
    EXPECT_EQ(t.pc.KeysPending(), 0U);
  }
}

TEST(AskInText, AsksInGreenAndClearsTheLine) {
  RecordingPc pc;
  Game g(pc);
  g.settings.MsgWidth = 79;
  pc.Type("y\r");
  pc.Text().Locate(5, 1);
  AskInText(g, "Quit? ", question::kYesNo);
  // The prompt prints in foreground 2 and the answer is echoed in 15. Afterwards row 5 is blank
  // and the cursor is back at its start.
  EXPECT_TRUE(pc.Printed("Quit? ", 2));
  EXPECT_TRUE(pc.Printed("y", 15));
  EXPECT_EQ(RowText(pc.Text(), 5), "");
  EXPECT_EQ(pc.Text().Row(), 5);
  EXPECT_EQ(pc.Text().Col(), 1);
}

TEST(ClearInputLine, BlanksAllButTheLastColumnOfTheWidth) {
  test::TestGame t;
  t.g.settings.MsgWidth = 10;
  PrintColored(t.g, "`4" + std::string(10, 'x'));
  ClearInputLine(t.g);
  // With MsgWidth 10 the clear blanks columns 1 to 9 and leaves the tenth x; "`4" sets the colour
  // and is not printed.
  EXPECT_EQ(RowText(t.pc.Text(), 1), std::string(9, ' ') + "x");
  EXPECT_EQ(t.pc.Text().Col(), 1);
}

}  // namespace
}  // namespace qv
