/*
 * Checks ShowMessage in the text and VGA display modes. In text mode, messages print straight to
 * the text screen with colour codes applied, letters uppercased when asked, and a plain copy in
 * the transcript. In VGA mode nothing reaches the text screen. Each message is wrapped into the
 * second pane with a leading code: "`%" for a response, "`!" for an echoed command, and "`7"
 * replacing the first code of earlier responses to dim them. The two fixtures differ only in
 * display mode and wrap widths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/graphics.h"
#include "support/test_game.h"
#include "textlib/screen_cells.h"
#include "textlib/textlib.h"

namespace qv {
namespace {

using test::CellFg;
using test::RowText;

// A game in the text display mode with its widths.
struct TextModeGame : test::TestGame {
  TextModeGame() {
    g.settings.DisplayMode = display::kText;
    g.settings.DescWidth = 79;
    g.settings.MsgWidth = 79;
  }
};

// A game in the VGA display mode with its widths.
struct VgaModeGame : test::TestGame {
  // VGA widths are far narrower than text mode's 79 columns, so the same text wraps onto more pane
  // lines.
  VgaModeGame() {
    g.settings.DisplayMode = display::kGraphic;
    g.settings.DescWidth = 26;
    g.settings.MsgWidth = 50;
  }
  const TextPane& Messages() const { return g.gfx.panes[1]; }
  // n counts from 1, so Line(1) is the pane's first stored line.
  std::string Line(int n) const { return Messages().lines[static_cast<size_t>(n - 1)]; }
};

// Colour codes take no screen cell. "You pick up the " is 16 characters, so "cup" starts at column
// 17, where the colour after "`0" reads 10. The cursor ends at the start of row 2, and the
// transcript gets the text without codes.
TEST(ShowMessageText, PrintsWithColoursHonoured) {
  TextModeGame t;
  ShowMessage(t.g, pane::kMessages, "`2You pick up the `0cup.", 1);
  EXPECT_EQ(RowText(t.pc.Text(), 1), "You pick up the cup.");
  EXPECT_EQ(CellFg(t.pc.Text(), 1, 1), 2);
  EXPECT_EQ(CellFg(t.pc.Text(), 1, 17), 10);
  EXPECT_EQ(t.pc.Text().Row(), 2);
  EXPECT_EQ(t.pc.Text().Col(), 1);
  EXPECT_EQ(t.pc.Transcript(), "You pick up the cup.\n");
}

TEST(ShowMessageText, WrapsToWidthAndShowsOnlyLatestText) {
  TextModeGame t;
  ShowMessage(t.g, pane::kMessages, "first message", 1);
  std::string longText;
  for (int i = 0; i < 20; ++i) longText += "word" + std::to_string(i) + " ";
  ShowMessage(t.g, pane::kMessages, longText + "end", 1);
  EXPECT_EQ(RowText(t.pc.Text(), 1), "first message");
  // "word12" would reach column 80: the line breaks at the blank before it.
  EXPECT_EQ(RowText(t.pc.Text(), 2),
            "word0 word1 word2 word3 word4 word5 word6 word7 word8 word9 word10 word11");
  EXPECT_EQ(RowText(t.pc.Text(), 3), "word12 word13 word14 word15 word16 word17 word18 word19 end");
  // The pane holds only the two wrapped lines of the latest message, although the screen still
  // shows the first message on row 1.
  EXPECT_EQ(t.g.gfx.panes[1].lineCount, 2);
}

TEST(ShowMessageText, UpperCaseSetting) {
  TextModeGame t;
  // Besides uppercasing, the trailing blanks are dropped and the colour code still applies to the
  // first cell.
  t.g.settings.UpperCaseText = 1;
  ShowMessage(t.g, 1, "`2A dusty office.  ", 1);
  EXPECT_EQ(RowText(t.pc.Text(), 1), "A DUSTY OFFICE.");
  EXPECT_EQ(CellFg(t.pc.Text(), 1, 1), 2);
}

TEST(ShowMessageText, OtherKindsShowNothing) {
  TextModeGame t;
  // Only the description and message kinds print; kinds 0, 3 and 99 leave row 1 empty.
  for (const int kind : {0, 3, 99}) ShowMessage(t.g, kind, "nothing", 1);
  EXPECT_EQ(RowText(t.pc.Text(), 1), "");
}

// Inline colour codes are dropped and each line is prefixed by the wrapper, which doubles the
// leading code. A new response dims the earlier response line from "`%" to "`7", while the echo
// line keeps "`!".
TEST(ShowMessageVga, ResponseIsHighlightedAndEarlierOnesDimmed) {
  VgaModeGame t;
  ShowMessage(t.g, pane::kMessages, "`2You pick up the `0cup.", 1);
  ShowMessage(t.g, pane::kMessages, "`!...LOOK", 1);
  ShowMessage(t.g, pane::kMessages, "`4It is `@dark.", 1);
  ASSERT_EQ(t.Messages().lineCount, 3);
  EXPECT_EQ(t.Line(1), "`7`%You pick up the cup.");
  EXPECT_EQ(t.Line(2), "`!`!...LOOK");
  EXPECT_EQ(t.Line(3), "`%`%It is dark.");
  // Nothing reaches the text screen in this mode.
  EXPECT_EQ(RowText(t.pc.Text(), 1), "");
}

// With the continuation flag at 0, the second message does not dim the first, so both lines keep
// the "`%" highlight.
TEST(ShowMessageVga, ContinuationKeepsPreviousHighlight) {
  VgaModeGame t;
  ShowMessage(t.g, pane::kMessages, "first", 1);
  ShowMessage(t.g, pane::kMessages, "second", 0);
  EXPECT_EQ(t.Line(1), "`%`%first");
  EXPECT_EQ(t.Line(2), "`%`%second");
}

// The pane shows eight lines. With 20 stored lines, the first visible is 20 - 8 + 1 = 13. The
// description pane's position is unaffected.
TEST(ShowMessageVga, ShowsTheLastLinesOfThePane) {
  VgaModeGame t;
  ShowMessage(t.g, pane::kMessages, "one", 1);
  EXPECT_EQ(t.Messages().firstVisible, 1);
  for (int i = 0; i < 19; ++i) ShowMessage(t.g, pane::kMessages, "line", 1);
  EXPECT_EQ(t.Messages().firstVisible, 13);  // lines 13 to 20 of 20
  ShowMessage(t.g, 1, "a room description that wraps over more than one line", 1);
  EXPECT_EQ(t.g.gfx.panes[0].firstVisible, 1);
}

// Sets thumbBottom to -1 as a marker. After the echo it is still -1, so no redraw happened, though
// firstVisible has moved to 14 for 21 lines. The response then redraws the bar. Both times the
// last page is shown, so the stored thumb bottom matches its earlier value.
TEST(ShowMessageVga, EchoWaitsUndrawnForTheResponse) {
  VgaModeGame t;
  for (int i = 0; i < 20; ++i) ShowMessage(t.g, pane::kMessages, "line", 1);
  const int thumbBefore = ScrollThumbBottom(t.g, 2);
  t.g.gfx.panes[1].thumbBottom = -1;
  ShowMessage(t.g, pane::kMessages, "`!...GO NORTH", 1);
  EXPECT_EQ(ScrollThumbBottom(t.g, 2), -1);  // no redraw happened
  EXPECT_EQ(t.Messages().firstVisible, 14);
  ShowMessage(t.g, pane::kMessages, "You go north.", 1);
  EXPECT_EQ(ScrollThumbBottom(t.g, 2), thumbBefore);
}

}  // namespace
}  // namespace qv
