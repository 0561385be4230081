/*
 * Tests PrintColored, which writes text with backtick colour codes, a set of ANSI escape sequences
 * and raw control bytes onto the headless text screen, and also tests StripColorCodes. Each table
 * case prints its strings on a fresh TestGame after InitAnsiColors, with the chosen mono and
 * upper-case settings. It then compares row 1, each shown cell's foreground, background and blink,
 * and the colours left on the screen. A second table checks cursor movement by escape sequences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_game.h"
#include "textlib/screen_cells.h"
#include "textlib/textlib.h"

namespace qv {
namespace {

using namespace std::string_literals;
using test::CellBg;
using test::CellBlinks;
using test::CellFg;
using test::RowText;

struct Cell {
  int fg, bg;
  bool blink;
};

struct PrintCase {
  const char* name;
  std::vector<std::string> texts;  // printed one call after another
  int mono, upper;
  // Trailing blanks are not compared; only the cells listed in cells are checked, from column 1.
  std::string shown;        // row 1 afterwards
  std::vector<Cell> cells;  // colours of the shown characters, in order
  Cell after;               // screen colours after the last call (fg without blink)
};

class PrintColoredCases : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintColoredCases, ShowsTextInItsColours) {
  const PrintCase& c = GetParam();
  test::TestGame t;
  t.g.settings.MonoText = c.mono;
  t.g.settings.UpperCaseText = c.upper;
  InitAnsiColors(t.g);
  for (const std::string& text : c.texts) PrintColored(t.g, text);
  const TextScreen& screen = t.pc.Text();
  EXPECT_EQ(RowText(screen, 1), c.shown);
  ASSERT_LE(c.cells.size(), c.shown.size());
  for (size_t i = 0; i < c.cells.size(); ++i) {
    const int col = static_cast<int>(i) + 1;
    EXPECT_EQ(CellFg(screen, 1, col), c.cells[i].fg) << "column " << col;
    EXPECT_EQ(CellBg(screen, 1, col), c.cells[i].bg) << "column " << col;
    EXPECT_EQ(CellBlinks(screen, 1, col), c.cells[i].blink) << "column " << col;
  }
  // The screen keeps blink inside the foreground value: the low four bits give the colour, and any
  // value of 16 or more means blinking.
  EXPECT_EQ(screen.Foreground() & 15, c.after.fg);
  EXPECT_EQ(screen.Background(), c.after.bg);
  EXPECT_EQ(screen.Foreground() >= 16, c.after.blink);
  // Whatever codes were printed, the colour kept for backtick codes must stay within 0 to 15.
  EXPECT_GE(t.g.text.CodeFg, 0);
  EXPECT_LE(t.g.text.CodeFg, 15);
}

// Shorthand cells for the table: white 15, blinking white, grey 7, light blue 9 and cyan 3, all on
// background 0.
constexpr Cell W{15, 0, false};
constexpr Cell Wb{15, 0, true};
constexpr Cell Grey{7, 0, false};
constexpr Cell LightBlue{9, 0, false};
constexpr Cell Cyan{3, 0, false};

// In ForegroundCodes, the blank after "Hello" takes the colour in force, so six white cells
// precede five light-blue ones. In MonoOnlyWhiteAndGrey, `4 and `7 read grey, `% reads white, and
// the `a background leaves black. In AnsiColoursBeyondTableReadBlack, 39 and 48 read 0 while 47
// gives background 7.
INSTANTIATE_TEST_SUITE_P(
    Codes, PrintColoredCases,
    ::testing::Values(
        PrintCase{"ForegroundCodes",
                  {"`%Hello `9world"},
                  0,
                  0,
                  "Hello world",
                  {W, W, W, W, W, W, LightBlue, LightBlue, LightBlue, LightBlue, LightBlue},
                  LightBlue},
        PrintCase{"ForegroundLastsToNextCall",
                  {"`@a", "b"},
                  0,
                  0,
                  "ab",
                  {{12, 0, false}, {12, 0, false}},
                  {12, 0, false}},
        PrintCase{
            "AllForegroundCodes",
            {"`1a`0b`!c`#d`$e`^f`}g`5h"},
            0,
            0,
            "abcdefgh",
            {{1, 0, 0}, {10, 0, 0}, {11, 0, 0}, {13, 0, 0}, {14, 0, 0}, {15, 0, 0}, {0, 0, 0}, {5, 0, 0}},
            {5, 0, false}},
        PrintCase{"BlinkToggleAndOff", {"`%a``b`(c"}, 0, 0, "abc", {W, Wb, W}, Cyan},
        PrintCase{"BackgroundResetsAfterText", {"`%`aX`hY"}, 0, 0, "XY", {{15, 1, false}, W}, Cyan},
        PrintCase{"LoneBacktickIsDropped", {"`%x`", "y"}, 0, 0, "xy", {W, W}, W},
        PrintCase{"UnknownCodeConsumed", {"`%a`zb"}, 0, 0, "ab", {W, W}, W},
        PrintCase{"BackspaceOverwrites", {"`%ab\bZ"}, 0, 0, "aZ", {W, W}, W},
        PrintCase{"BackspaceStopsAtColumnOne", {"\b\bQ"}, 0, 0, "Q", {Grey}, Grey},
        PrintCase{"MarkersNotPrinted", {"a{b}c\nd"}, 0, 0, "abcd", {}, Grey},
        PrintCase{"CurlyQuotesStraightened", {"\x93hi\x94"}, 0, 0, "\"hi\"", {}, Grey},
        PrintCase{"MonoOnlyWhiteAndGrey",
                  {"`4red`%white`7x`aY"},
                  1,
                  0,
                  "redwhitexY",
                  {Grey, Grey, Grey, W, W, W, W, W, Grey, Grey},
                  Grey},
        PrintCase{"MonoBlinkCodeDoesNothing", {"`%a``b"}, 1, 0, "ab", {W, W}, W},
        PrintCase{"UpperCaseMakesBackgroundCodesInert", {"`%`ahello"}, 0, 1, "HELLO", {W, W, W, W, W}, W},
        PrintCase{"AnsiColours",
                  {"\x1b[0;1;31mA", "\x1b[44mB"},
                  0,
                  0,
                  "AB",
                  {{12, 0, false}, {12, 1, false}},
                  {12, 1, false}},
        PrintCase{"AnsiBlinkAndReset", {"\x1b[5;0;32mA\x1b[0mB"}, 0, 0, "AB", {{2, 0, true}, Grey}, Grey},
        PrintCase{"AnsiColoursBeyondTableReadBlack",
                  {"\x1b[0;1;39;47mA\x1b[0;35;48mB"},
                  0,
                  0,
                  "AB",
                  {{0, 7, false}, {5, 0, false}},
                  {5, 0, false}},
        PrintCase{"AnsiMonochrome", {"\x1b[0;31mA\x1b[1;37mB"}, 1, 0, "AB", {Grey, W}, W},
        PrintCase{"AnsiLowerCaseFinalsDroppedWhenUpperCased", {"\x1b[0;31ma"}, 0, 1, "A", {Grey}, Grey}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// "`&" picks a random foreground from 1 to 15 and "`i" a random background of at most 7. Forty
// seeds of the game's generator give forty draws of each.
TEST(PrintColored, RandomCodesStayInRange) {
  test::TestGame t;
  for (uint32_t seed = 0; seed < 40; ++seed) {
    t.g.rng.Seed(seed);
    PrintColored(t.g, "`&");
    EXPECT_GE(t.pc.Text().Foreground(), 1);
    EXPECT_LE(t.pc.Text().Foreground(), 15);
    t.pc.Text().SetColour(7, 0);
    PrintColored(t.g, "`ix");
    // Col() - 1 is the cell where the x was just printed with the random background.
    EXPECT_LE(CellBg(t.pc.Text(), 1, t.pc.Text().Col() - 1), 7);
  }
}

TEST(PrintColored, ControlBytesAreGlyphsNotControls) {
  test::TestGame t;
  // Tab, form feed, DEL and a CSI-like byte land as single glyphs; the bell and line feed
  // are dropped; a carriage return ends the line.
  PrintColored(t.g, "\x01\x09\x0c\x7f\x9b\x07\nZ\x00Q\rnext"s);
  const TextScreen& screen = t.pc.Text();
  const std::string row1 = RowText(screen, 1);
  // The expected string uses the s suffix so the embedded NUL is compared as a glyph instead of
  // ending the literal.
  EXPECT_EQ(row1, "\x01\x09\x0c\x7f\x9bZ\x00Q"s);
  EXPECT_EQ(RowText(screen, 2), "next");
  EXPECT_EQ(screen.Row(), 2);
  // Neither the bell nor an escape byte reaches the transcript.
  EXPECT_EQ(t.pc.Transcript().find('\x07'), std::string::npos);
  EXPECT_EQ(t.pc.Transcript().find('\x1b'), std::string::npos);
}

TEST(PrintColored, ReportsPrintedTextToFrontEnd) {
  test::TestGame t;
  PrintColored(t.g, "`%Hello `9world\r`2more");
  // Colour codes stay out of the transcript, and the carriage return appears there as a newline.
  EXPECT_EQ(t.pc.Transcript(), "Hello world\nmore");
}

struct CursorCase {
  const char* name;
  int startRow, startCol;
  std::string text;
  int row, col;
};

class AnsiCursorCases : public ::testing::TestWithParam<CursorCase> {};

TEST_P(AnsiCursorCases, MovesTheCursor) {
  const CursorCase& c = GetParam();
  test::TestGame t;
  InitAnsiColors(t.g);
  // The cursor is placed first, so relative moves such as Up or Left are measured from a known
  // cell.
  t.pc.Text().Locate(c.startRow, c.startCol);
  PrintColored(t.g, c.text);
  EXPECT_EQ(t.pc.Text().Row(), c.row);
  EXPECT_EQ(t.pc.Text().Col(), c.col);
}

// ClippedToScreen shows moves held within 24 rows and 80 columns. UpAtLeastOne shows that a
// missing count moves one row. Down from row 20 by 9 stops at row 24.
INSTANTIATE_TEST_SUITE_P(
    Sequences, AnsiCursorCases,
    ::testing::Values(
        CursorCase{"RowAndColumn", 1, 1, "\x1b[5;10H", 5, 10},
        CursorCase{"ClippedToScreen", 1, 1, "\x1b[30;90H", 24, 80}, CursorCase{"Home", 7, 7, "\x1b[H", 1, 1},
        CursorCase{"LowerCaseF", 1, 1, "\x1b[3;4f", 3, 4}, CursorCase{"RowOnly", 1, 9, "\x1b[12H", 12, 1},
        CursorCase{"QuestionMarkForm", 1, 9, "\x1b[?7h", 7, 1},
        CursorCase{"RowZeroReadsOne", 5, 5, "\x1b[;5H", 1, 1}, CursorCase{"Right", 3, 79, "\x1b[3C", 3, 80},
        CursorCase{"Left", 3, 5, "\x1b[9D", 3, 1}, CursorCase{"Up", 3, 5, "\x1b[2A", 1, 5},
        CursorCase{"UpAtLeastOne", 3, 5, "\x1b[A", 2, 5}, CursorCase{"Down", 20, 5, "\x1b[9B", 24, 5},
        CursorCase{"SaveRestore", 2, 2, "\x1b[sabc\x1b[10;10H\x1b[u", 2, 2},
        CursorCase{"RestoreWithoutSave", 2, 2, "\x1b[u", 2, 2},
        CursorCase{"UnknownFinalDropped", 2, 2, "\x1b[5k\x1b[3a", 2, 2},
        CursorCase{"UpperCaseMovesOnlyInUpperCase", 2, 2, "\x1b[3c", 2, 2},
        CursorCase{"UnfinishedSequenceDropped", 2, 2, "\x1b[5;5", 2, 2}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PrintColored, UnfinishedSequenceDoesNotCarryOver) {
  test::TestGame t;
  // A sequence left unfinished at the end of one call is dropped, so the next call's "H" prints as
  // a letter instead of completing a cursor move.
  PrintColored(t.g, "\x1b[5;5");
  PrintColored(t.g, "H");
  EXPECT_EQ(RowText(t.pc.Text(), 1), "H");
}

TEST(PrintColored, EraseToEndOfLineKeepsLastColumn) {
  test::TestGame t;
  PrintColored(t.g, std::string(80, 'x'));
  t.pc.Text().Locate(1, 5);
  PrintColored(t.g, "\x1b[K");
  // Erasing from column 5 blanks columns 5 to 79 and keeps column 80, giving 4 x's, 75 blanks and
  // an x. The cursor stays at column 5.
  EXPECT_EQ(RowText(t.pc.Text(), 1), "xxxx" + std::string(75, ' ') + "x");
  EXPECT_EQ(t.pc.Text().Col(), 5);
}

TEST(PrintColored, ClearScreenSetsGreyOnBlackKeepingCodeColours) {
  test::TestGame t;
  InitAnsiColors(t.g);
  // The clear sets the screen to grey 7, while the backtick colour in CodeFg stays 9 for later
  // codes.
  PrintColored(t.g, "`9abc\x1b[2J");
  EXPECT_EQ(RowText(t.pc.Text(), 1), "");
  EXPECT_EQ(t.pc.Text().Foreground(), 7);
  EXPECT_EQ(t.g.text.CodeFg, 9);
}

struct StripCase {
  std::string text, stripped;
};

TEST(StripColorCodes, RemovesEveryCodePair) {
  // Each backtick removes itself and the next character, and a trailing lone backtick just
  // vanishes. For example, "a```b" loses "``" and then "`b", leaving "a".
  const StripCase cases[] = {
      {"`%Your `9turn", "Your turn"}, {"``x", "x"}, {"abc`", "abc"}, {"", ""},
      {"no codes", "no codes"},       {"`", ""},    {"a```b", "a"},
  };
  for (const StripCase& c : cases) EXPECT_EQ(StripColorCodes(c.text), c.stripped) << c.text;
}

}  // namespace
}  // namespace qv
