/*
 * Checks how text is wrapped into the two scrolling panes, how the panes scroll, and how the
 * scroll-bar thumb follows the position. It also checks the colour and position of panel text and
 * which screen area lies under the pointer. Panes are numbered from 1 and stored at index pane
 * minus one. Each pane keeps at most sixty lines, a first visible line and the recorded thumb
 * ends. Wrapping with the clear flag set empties a pane first; otherwise lines are appended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/graphics.h"
#include "support/test_game.h"

namespace qv {
namespace {

// Copies only the first lineCount entries, since the lines vector may hold more slots than are in
// use.
std::vector<std::string> PaneLines(const Game& g, int pane) {
  const TextPane& p = g.gfx.panes[static_cast<size_t>(pane - 1)];
  return {p.lines.begin(), p.lines.begin() + p.lineCount};
}

struct WrapCase {
  const char* name;
  std::string text;
  int width;
  std::vector<std::string> lines;
};

class WrapIntoPaneCases : public ::testing::TestWithParam<WrapCase> {};

// A line breaks at its last blank within the width, and "\r" always breaks. Colour codes take no
// width. A leading "`%" or "`!" is repeated on every line. A run with no blank is cut at the
// width. Lines are cut to 96 shown characters. Every wrap leaves the first visible line at 1.
TEST_P(WrapIntoPaneCases, BreaksTextIntoLines) {
  const WrapCase& c = GetParam();
  test::TestGame t;
  WrapIntoPane(t.g, c.text, c.width, pane::kMessages, 1);
  EXPECT_EQ(PaneLines(t.g, 2), c.lines);
  EXPECT_EQ(t.g.gfx.panes[1].firstVisible, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WrapIntoPaneCases,
    ::testing::Values(WrapCase{"Empty", "", 10, {}}, WrapCase{"Short", "abc", 10, {"abc"}},
                      WrapCase{"BreaksAtLastBlank", "one two three", 7, {"one", "two", "three"}},
                      WrapCase{"LineAfterBreakHoldsOneMore", "aaaa bbbbbb cc", 5, {"aaaa", "bbbbbb", "cc"}},
                      WrapCase{"ExactWidthAtEndNotBroken", "abc de", 6, {"abc de"}},
                      WrapCase{"LineEndAlwaysBreaks", "ab\rcd", 10, {"ab", "cd"}},
                      WrapCase{"TrailingLineEnd", "ab\r", 10, {"ab"}},
                      WrapCase{"EmptyLines", "\r\rx", 10, {"", "", "x"}},
                      WrapCase{"CodesTakeNoRoom", "`2ab cd`3ef", 7, {"`2ab cd`3ef"}},
                      WrapCase{"ResponsePrefixOnEveryLine", "`%hello world", 6, {"`%`%hello", "`%world"}},
                      WrapCase{"EchoPrefixOnEveryLine", "`!ab cd", 3, {"`!`!ab", "`!cd"}},
                      WrapCase{"OtherCodesAreNoPrefix", "`2ab cd", 3, {"`2ab", "cd"}},
                      WrapCase{"RunWithoutBlankBrokenHard", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
                      WrapCase{"HardBreakUsesFollowingBlank", "aaa bbbb", 3, {"aaa", "bbb", "b"}},
                      WrapCase{"LongLineCut", std::string(100, 'x'), 200, {std::string(96, 'x')}},
                      WrapCase{"CutCountsShownCharactersOnly",
                               "`2" + std::string(96, 'x') + "`3y",
                               200,
                               {"`2" + std::string(96, 'x') + "`3"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(WrapIntoPane, KeepsLastSixtyLines) {
  test::TestGame t;
  for (int i = 1; i <= 61; ++i) WrapIntoPane(t.g, "line " + std::to_string(i), 50, pane::kMessages, 0);
  const std::vector<std::string> lines = PaneLines(t.g, 2);
  ASSERT_EQ(lines.size(), 60U);
  EXPECT_EQ(lines.front(), "line 2");
  EXPECT_EQ(lines.back(), "line 61");

  // One text of many lines is trimmed the same way.
  std::string text;
  for (int i = 1; i <= 70; ++i) text += "row " + std::to_string(i) + "\r";
  WrapIntoPane(t.g, text, 50, pane::kDescription, 1);
  EXPECT_EQ(PaneLines(t.g, 1).front(), "row 11");
  EXPECT_EQ(PaneLines(t.g, 1).back(), "row 70");
}

// With clear 0 the texts append, giving three lines. Clear 1 empties the pane before adding
// "fourth". Clear 1 with empty text leaves the pane empty.
TEST(WrapIntoPane, ClearFlagEmptiesThePane) {
  test::TestGame t;
  WrapIntoPane(t.g, "first\rsecond", 50, pane::kDescription, 0);
  WrapIntoPane(t.g, "third", 50, pane::kDescription, 0);
  EXPECT_EQ(PaneLines(t.g, 1).size(), 3U);
  WrapIntoPane(t.g, "fourth", 50, pane::kDescription, 1);
  EXPECT_EQ(PaneLines(t.g, 1), std::vector<std::string>{"fourth"});
  WrapIntoPane(t.g, "", 50, pane::kDescription, 1);
  EXPECT_TRUE(PaneLines(t.g, 1).empty());
}

TEST(WrapIntoPane, OtherPanesAreIgnored) {
  test::TestGame t;
  // Pane numbers 0, 3 and -1 store nothing. ShowPane on the command-line pane returns 0.
  for (const int pane : {0, 3, -1}) WrapIntoPane(t.g, "text", 50, pane, 1);
  EXPECT_TRUE(PaneLines(t.g, 1).empty());
  EXPECT_TRUE(PaneLines(t.g, 2).empty());
  EXPECT_EQ(ShowPane(t.g, pane_action::kRedraw, pane::kCommandLine), 0);
}

// Fills pane 2 with n lines and puts its first visible line at top.
void FillPane2(Game& g, int n, int top) {
  for (int i = 1; i <= n; ++i) WrapIntoPane(g, "line " + std::to_string(i), 50, pane::kMessages, 0);
  g.gfx.panes[1].firstVisible = top;
}

struct ScrollCase {
  const char* name;
  int count, top, action;
  int newTop, result;
};

class ShowPaneScrollCases : public ::testing::TestWithParam<ScrollCase> {};

// Eight lines are visible, so 20 lines end on page 13. Page forward (3) moves 1 to 9, then 9 to
// 13. Page back (4) moves 13 to 5, then 5 to 1. Page actions return 0 when they move and their own
// number when they cannot. Line actions (1, 2) and redraw return their own number whether or not
// they move.
TEST_P(ShowPaneScrollCases, MovesFirstVisibleLine) {
  const ScrollCase& c = GetParam();
  test::TestGame t;
  t.g.settings.DisplayMode = display::kGraphic;
  FillPane2(t.g, c.count, c.top);
  EXPECT_EQ(ShowPane(t.g, c.action, 2), c.result);
  EXPECT_EQ(t.g.gfx.panes[1].firstVisible, c.newTop);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ShowPaneScrollCases,
    ::testing::Values(
        ScrollCase{"PageForward", 20, 1, 3, 9, 0}, ScrollCase{"PageForwardStopsAtLastPage", 20, 9, 3, 13, 0},
        ScrollCase{"PageForwardOnLastPage", 20, 13, 3, 13, 3}, ScrollCase{"PageForwardAllFit", 5, 1, 3, 1, 3},
        ScrollCase{"PageBack", 20, 13, 4, 5, 0}, ScrollCase{"PageBackStopsAtFirstLine", 20, 5, 4, 1, 0},
        ScrollCase{"PageBackOnFirstPage", 20, 1, 4, 1, 4}, ScrollCase{"LineForward", 20, 1, 1, 2, 1},
        ScrollCase{"LineForwardAtEnd", 20, 13, 1, 13, 1}, ScrollCase{"LineBack", 20, 2, 2, 1, 2},
        ScrollCase{"LineBackAtStart", 20, 1, 2, 1, 2}, ScrollCase{"Redraw", 20, 7, 0, 7, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// In text mode paging returns the action number, leaves the position at 1 and does not move the
// text cursor.
TEST(ShowPane, TextModeScrollingDoesNothing) {
  test::TestGame t;
  t.g.settings.DisplayMode = display::kText;
  FillPane2(t.g, 20, 1);
  EXPECT_EQ(ShowPane(t.g, pane_action::kPageForward, pane::kMessages), 3);
  EXPECT_EQ(t.g.gfx.panes[1].firstVisible, 1);
  EXPECT_EQ(t.pc.Text().Row(), 1);
}

struct ThumbCase {
  const char* name;
  int pane, count, top;
  int thumbTop, thumbBottom;  // as stored: widened by 2 each way
};

// Each case uses a fresh game filled with "x" lines. DrawScrollBar returns the stored thumb
// bottom. When every line fits, or the pane is empty, the thumb covers the whole track.
TEST(DrawScrollBar, ThumbFollowsPosition) {
  const ThumbCase cases[] = {
      {"FirstPage", 2, 20, 1, 126, 147},  // m 128, length round(17.6) = 18
      {"LastPage", 2, 20, 13, 152, 174},  // m 128 + round(26.4), bottom at the track end
      {"Middle", 2, 24, 4, 132, 150},     // m 128 + round(5.5) = 134, length round(14.67) = 15
      {"AllFit", 2, 5, 1, 126, 174},      // the thumb fills the track
      {"Empty", 2, 0, 1, 126, 174},
      {"DescriptionPane", 1, 26, 1, 23, 66},  // m 25, length round(39.5) = 40
  };
  for (const ThumbCase& c : cases) {
    test::TestGame t;
    t.g.settings.DisplayMode = display::kGraphic;
    for (int i = 1; i <= c.count; ++i) WrapIntoPane(t.g, "x", 50, c.pane, 0);
    t.g.gfx.panes[static_cast<size_t>(c.pane - 1)].firstVisible = c.top;
    EXPECT_EQ(DrawScrollBar(t.g, c.pane), c.thumbBottom) << c.name;
    EXPECT_EQ(ScrollThumbTop(t.g, c.pane), c.thumbTop) << c.name;
    EXPECT_EQ(ScrollThumbBottom(t.g, c.pane), c.thumbBottom) << c.name;
  }
}

TEST(ShowPane, RedrawRecordsThumb) {
  test::TestGame t;
  t.g.settings.DisplayMode = display::kGraphic;
  FillPane2(t.g, 20, 1);
  ShowPane(t.g, pane_action::kPageForward, pane::kMessages);
  // Lines 9 to 16 of 20: thumb from 128 + round(17.6) = 146, 18 pixels long.
  EXPECT_EQ(ScrollThumbTop(t.g, 2), 144);
  EXPECT_EQ(ScrollThumbBottom(t.g, 2), 165);
}

struct PanelTextCase {
  const char* name;
  std::string text;
  int upper;
  int colourIn, colourOut;
  int dx, dy;  // how far x and y moved
};

// Only a code at the very start sets the colour: "`%" gives 255, "`!" 254 and "`7" 247. Other or
// later codes leave it. Each shown character moves x by 6, and codes move it by nothing. "\r"
// returns x to its start and moves y down 7, so "abc\rde" ends 12 right and 7 down.
TEST(DrawPanelText, PrefixSetsColourAndPositionAdvances) {
  const PanelTextCase cases[] = {
      {"Response", "`%abc", 0, 8, 255, 18, 0},
      {"Echo", "`!ab", 0, 8, 254, 12, 0},
      {"Dimmed", "`7a", 0, 8, 247, 6, 0},
      {"OtherPrefixKeepsColour", "`2a`3b", 0, 8, 8, 12, 0},
      {"LaterCodeIsNoPrefix", "a`%b", 0, 8, 8, 12, 0},
      {"LineEndReturnsToStart", "abc\rde", 0, 8, 8, 12, 7},
      {"UpperCaseKeepsPrefix", "`!a", 1, 8, 254, 6, 0},
      {"Empty", "", 0, 8, 8, 0, 0},
  };
  for (const PanelTextCase& c : cases) {
    test::TestGame t;
    t.g.settings.UpperCaseText = c.upper;
    int x = 5;
    int y = 122;
    int colour = c.colourIn;
    DrawPanelText(t.g, c.text, x, y, colour);
    EXPECT_EQ(colour, c.colourOut) << c.name;
    EXPECT_EQ(x, 5 + c.dx) << c.name;
    EXPECT_EQ(y, 122 + c.dy) << c.name;
  }
}

// In the tested points, area 1 is the right part from x 147 with y from 14 to 115. Area 2 spans
// the full width for y 117 to 183, and area 3 covers y 185 and below. Points in the gaps between
// them, such as (146,50) or (10,184), give 0.
TEST(AreaAtPointer, FindsTheAreaUnderThePointer) {
  struct Case {
    int x, y, area;
  };
  const Case cases[] = {
      {147, 14, 1},  {319, 115, 1}, {150, 100, 1}, {146, 50, 0}, {200, 10, 0},  {0, 117, 2},
      {319, 183, 2}, {100, 116, 0}, {10, 184, 0},  {0, 185, 3},  {319, 199, 3}, {160, 190, 3},
  };
  for (const Case& c : cases) {
    test::TestGame t;
    t.g.settings.MousePresent = 1;
    t.pc.SetMousePresent(true);
    t.pc.SetMouse(c.x, c.y, 0);
    EXPECT_EQ(AreaAtPointer(t.g), c.area) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace qv
