// Pixel-exact drawing on the VGA screen: the panel font, the frames, the scroll-bar thumb,
// scrolling by a line against a full redraw, and clipping at the screen's edges.
#include <gtest/gtest.h>

#include <string>

#include "graphics/graphics.h"
#include "support/test_game.h"

namespace qv {
namespace {

// At reads the screen as 320-wide rows of bytes, one per pixel, so pixel (10, 20) is byte 20 * 320
// + 10 = 6410. Callers keep x in 0..319 and y in 0..199.
uint8_t At(Game& g, int x, int y) { return g.platform->Vga()[static_cast<size_t>(y * 320 + x)]; }

// A game in VGA mode whose font gives 'A' ink in its four corners and its centre.
struct VgaGame {
  VgaGame() {
    t.g.settings.DisplayMode = display::kGraphic;
    t.g.settings.DescWidth = 26;
    t.g.settings.MsgWidth = 50;
    // A glyph takes 35 font bytes, 5 columns by 7 rows read row by row, so offsets 0, 4, 30 and 34
    // are the corners and 17 (row 3, column 2) is the centre.
    for (const int at : {0, 4, 17, 30, 34}) t.g.gfx.pictures.font[static_cast<size_t>('A' * 35 + at)] = 1;
  }
  test::TestGame t;
  Game& g = t.g;
};

TEST(PanelText, DrawsGlyphInkOnlyAndAdvancesSixPixels) {
  VgaGame v;
  v.g.platform->Vga().fill(9);
  int x = 10, y = 20, colour = 5;
  DrawPanelText(v.g, "AA", x, y, colour);
  // Each glyph moves x on by 6, five columns and a gap: two glyphs from 10 leave x at 22, and the
  // second glyph starts at 16.
  EXPECT_EQ(x, 22);
  for (const int left : {10, 16}) {
    EXPECT_EQ(At(v.g, left, 20), 5);
    EXPECT_EQ(At(v.g, left + 4, 20), 5);
    EXPECT_EQ(At(v.g, left + 2, 23), 5);
    EXPECT_EQ(At(v.g, left, 26), 5);
    EXPECT_EQ(At(v.g, left + 4, 26), 5);
    // Column 1 of row 0 is blank in the glyph, so the fill of 9 must survive there.
    EXPECT_EQ(At(v.g, left + 1, 20), 9) << "blank glyph pixels leave the screen alone";
  }
}

TEST(PanelText, PrefixSetsColourAndLineEndStartsNextLine) {
  VgaGame v;
  int x = 10, y = 20, colour = 5;
  // The backquote pair turns the colour to 254 and changes the caller's variable too. The carriage
  // return moves y down 7 rows, from 20 to 27, and starts the next glyph back at x = 10.
  DrawPanelText(v.g, "`!A\rA", x, y, colour);
  EXPECT_EQ(colour, 254);
  EXPECT_EQ(At(v.g, 10, 20), 254);
  EXPECT_EQ(At(v.g, 10, 27), 254);
  EXPECT_EQ(y, 27);
}

TEST(PanelText, IsClippedAtEveryEdge) {
  VgaGame v;
  const std::string longLine(80, 'A');
  int x = 300, y = 196, colour = 7;
  // The 80 glyphs run far past x = 319, and rows 196..202 pass the bottom edge. The second line
  // starts at y = 203, wholly off screen, so every write of both lines must be dropped rather than
  // land elsewhere in the buffer.
  DrawPanelText(v.g, longLine + "\r" + longLine, x, y, colour);
  int x2 = -3, y2 = -3;
  DrawPanelText(v.g, "A", x2, y2, colour);
  EXPECT_EQ(At(v.g, 300, 196), 7);
  // Glyphs start at 300, 306, 312 and 318. The fourth keeps its left column on screen, but its
  // right column would be x = 322.
  EXPECT_EQ(At(v.g, 318, 196), 7);  // the fourth glyph's left column
  // (1, 3) is offset (4, 6) from (-3, -3), the glyph's bottom-right ink. Every other inked pixel
  // of this glyph has a negative x or y.
  EXPECT_EQ(At(v.g, 1, 3), 7);      // the centre of the glyph at (-3, -3)
}

TEST(AreaFrame, DrawsOuterAndInnerOutlines) {
  VgaGame v;
  struct Case {
    int highlight, outer, inner;
  };
  for (const Case c : {Case{0, 248, 247}, Case{1, 255, 255}}) {
    // Frame 1's outer outline passes (147, 14) and (319, 115), with the inner outline one pixel
    // inside it. Highlight 0 draws them in 248 and 247; highlight 1 draws both in 255.
    DrawAreaFrame(v.g, 1, c.highlight);
    EXPECT_EQ(At(v.g, 147, 14), c.outer);
    EXPECT_EQ(At(v.g, 319, 115), c.outer);
    EXPECT_EQ(At(v.g, 148, 15), c.inner);
    EXPECT_EQ(At(v.g, 318, 60), c.inner);
    EXPECT_EQ(At(v.g, 149, 16), 0) << "inside the frame nothing is drawn";
  }
  DrawAreaFrame(v.g, 3, 1);
  // Frame 3 reaches the screen's bottom-left corner.
  EXPECT_EQ(At(v.g, 0, 199), 255);
}

TEST(ScrollBar, ThumbMarksTheVisibleLines) {
  VgaGame v;
  // Pane 2 holds 40 lines and shows 8 from line 9: track 128..172, d = 44.
  for (int i = 0; i < 40; ++i) WrapIntoPane(v.g, "A", 50, pane::kMessages, 0);
  v.g.gfx.panes[1].firstVisible = 9;
  const int bottom = DrawScrollBar(v.g, 2);
  // u is the thumb's last row: 137 + 9 - 1 = 145. DrawScrollBar returns 147, two rows below it,
  // and ScrollThumbTop gives 135, two rows above m.
  const int m = 128 + 9, u = m + 9 - 1;  // round(44*8/40) = 9 (8.8), round(44*8/40) = 9
  EXPECT_EQ(bottom, u + 2);
  EXPECT_EQ(ScrollThumbTop(v.g, 2), m - 2);
  EXPECT_EQ(At(v.g, 313, 130), 248) << "track";
  EXPECT_EQ(At(v.g, 313, m - 1), 0) << "line above the thumb";
  EXPECT_EQ(At(v.g, 313, m), 255) << "thumb's light top";
  EXPECT_EQ(At(v.g, 310, m + 3), 255) << "thumb's light left side";
  EXPECT_EQ(At(v.g, 313, m + 3), 7) << "thumb face";
  EXPECT_EQ(At(v.g, 316, m + 3), 248) << "thumb's shadow";
  EXPECT_EQ(At(v.g, 313, u + 1), 0) << "line below the thumb";
  v.g.gfx.panes[1].firstVisible = 1;
  WrapIntoPane(v.g, "A", 50, pane::kMessages, 1);
  DrawScrollBar(v.g, 2);
  // Row 150 lies mid-track; with every line shown the thumb covers the whole track, so the face
  // colour 7 shows there.
  EXPECT_EQ(At(v.g, 313, 150), 7) << "one line fills the whole track";
}

TEST(PaneScroll, OneLineEitherWayMatchesAFullRedraw) {
  // Lines of 1 to 20 glyphs make rows that differ from their neighbours, so a scroll that moved
  // rows by the wrong amount or missed clearing a tail would not match the redraw.
  for (const int pane : {1, 2}) {
    for (const int action : {1, 2}) {
      VgaGame v;
      for (int i = 0; i < 30; ++i)
        WrapIntoPane(v.g, std::string(static_cast<size_t>(i % 20 + 1), 'A'), 50, pane, 0);
      TextPane& p = v.g.gfx.panes[static_cast<size_t>(pane - 1)];
      p.firstVisible = 5;
      ShowPane(v.g, pane_action::kRedraw, pane);
      ShowPane(v.g, action, pane);
      // Action 1 moves the first visible line down by one and action 2 moves it up by one.
      EXPECT_EQ(p.firstVisible, action == 1 ? 6 : 4);
      // const auto takes a copy of the whole screen, so the redraw below cannot change it.
      const auto scrolled = v.g.platform->Vga();
      ShowPane(v.g, pane_action::kRedraw, pane);
      EXPECT_TRUE(scrolled == v.g.platform->Vga()) << "pane " << pane << " action " << action;
    }
  }
}

TEST(PanePage, OnTheLastPageDrawsNothing) {
  VgaGame v;
  for (int i = 0; i < 10; ++i) WrapIntoPane(v.g, "A", 50, pane::kMessages, 0);
  v.g.gfx.panes[1].firstVisible = 3;
  v.g.platform->Vga().fill(9);
  EXPECT_EQ(ShowPane(v.g, pane_action::kPageForward, pane::kMessages), 3);
  EXPECT_EQ(At(v.g, 5, 122), 9);
  EXPECT_EQ(ShowPane(v.g, pane_action::kPageBack, pane::kMessages), 0);
  EXPECT_EQ(v.g.gfx.panes[1].firstVisible, 1);
}

}  // namespace
}  // namespace qv
