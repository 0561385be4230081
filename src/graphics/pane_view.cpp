// Showing the panes: printed in text mode, drawn with the panel font and a scroll bar in VGA
// mode, where a pane scrolls by lines and pages through its last 60 lines.
#include <algorithm>
#include <string>

#include "basic/classic_numbers.h"
#include "graphics/graphics.h"
#include "graphics/pane_layout.h"
#include "graphics/pane_pixels.h"
#include "textlib/textlib.h"

namespace qv {

namespace {

// Carriage return: it ends each printed line in text mode and moves drawing to the next line in
// DrawPanelText.
constexpr char kLineEnd = 13;
constexpr int kPaneRight = 308;  // right edge of the area a pane's lines occupy

// Only trailing spaces are cut, and a line of blanks becomes empty.
std::string RightTrim(const std::string& line) {
  const size_t end = line.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

bool IsTextMode(const Game& g) { return g.settings.DisplayMode == display::kText; }

// Text mode: the pane's lines one below the other through the colour printer.
void PrintPane(Game& g, const TextPane& p) {
  // Text mode prints every stored line; firstVisible and the layout's visible count play no part
  // here.
  for (int i = 0; i < p.lineCount; ++i) {
    PrintColored(g, RightTrim(p.lines[static_cast<size_t>(i)]) + kLineEnd);
  }
}

// Draws line number n of the pane at y; the line's colour prefix changes colour.
void DrawPaneTextLine(Game& g, int pane, int n, int y, int& colour) {
  // Line n is stored at index n - 1. The colour is passed by reference, so a line without a prefix
  // keeps the colour the previous line set.
  int x = Layout(pane).textX;
  DrawPanelText(g, RightTrim(Pane(g, pane).lines[static_cast<size_t>(n - 1)]), x, y, colour);
}

void RedrawPane(Game& g, int pane) {
  const PaneLayout& l = Layout(pane);
  const TextPane& p = Pane(g, pane);
  FillPaneBox(g, l.clearX1, l.clearY1, l.clearX2, l.clearY2, l.background);
  int colour = l.defaultColour;
  const int last = std::min(p.lineCount, p.firstVisible + l.visible - 1);
  for (int n = p.firstVisible, y = l.firstY; n <= last; ++n, y += kLineHeight) {
    DrawPaneTextLine(g, pane, n, y, colour);
  }
  DrawScrollBar(g, pane);
}

// One line forward: the shown lines move up by one line and the next line appears at the bottom.
void ScrollForward(Game& g, int pane) {
  const PaneLayout& l = Layout(pane);
  TextPane& p = Pane(g, pane);
  const int left = l.textX - 2;
  // The block is taken 7 pixels (one line height) below firstY - 2 and put back at firstY - 2,
  // which moves everything up one line. The strips left behind at the bottom and top are then
  // cleared to the background.
  CopyPaneBlock(g, left, l.firstY + 5, kPaneRight, l.lastY + 9, left, l.firstY - 2);
  FillPaneBox(g, left, l.lastY + 1, kPaneRight, l.lastY + 9, l.background);
  FillPaneBox(g, left, l.firstY - 2, kPaneRight, l.firstY - 1, l.background);
  ++p.firstVisible;
  int colour = l.defaultColour;
  // The new bottom line starts from the default colour rather than the colour of the lines above
  // it, so only its own prefix colours it. ShowPane calls this only when not at the end, so the
  // line exists.
  DrawPaneTextLine(g, pane, p.firstVisible + l.visible - 1, l.lastY, colour);
  DrawScrollBar(g, pane);
}

// One line back: the shown lines move down by one line and the previous line appears on top.
void ScrollBack(Game& g, int pane) {
  const PaneLayout& l = Layout(pane);
  TextPane& p = Pane(g, pane);
  const int left = l.textX - 2;
  // This mirrors ScrollForward: the region is moved 7 pixels down, the top strip is cleared for
  // the line that appears there, and so are the pixels pushed below lastY + 6.
  CopyPaneBlock(g, left, l.firstY - 2, kPaneRight, l.lastY + 2, left, l.firstY + 5);
  FillPaneBox(g, left, l.firstY - 2, kPaneRight, l.firstY + 4, l.background);
  FillPaneBox(g, left, l.lastY + 7, kPaneRight, l.lastY + 9, l.background);
  --p.firstVisible;
  int colour = l.defaultColour;
  DrawPaneTextLine(g, pane, p.firstVisible, l.firstY, colour);
  DrawScrollBar(g, pane);
}

}  // namespace

int ShowPane(Game& g, int action, int pane) {
  if (!IsTextPane(pane)) return action;
  TextPane& p = Pane(g, pane);
  // In text mode only kRedraw does anything, since line and page scrolling exist only on the VGA
  // screen.
  if (IsTextMode(g)) {
    if (action == pane_action::kRedraw) PrintPane(g, p);
    return action;
  }
  const int visible = Layout(pane).visible;
  // atEnd also holds when the pane holds no more lines than it shows, so it cannot scroll forward.
  const bool atEnd = p.firstVisible + visible - 1 >= p.lineCount;
  const bool atStart = p.firstVisible <= 1;
  switch (action) {
    case pane_action::kRedraw:
      RedrawPane(g, pane);
      break;
    case pane_action::kLineForward:
      if (!atEnd) ScrollForward(g, pane);
      break;
    case pane_action::kLineBack:
      if (!atStart) ScrollBack(g, pane);
      break;
    case pane_action::kPageForward:
      if (atEnd) break;
      // With visible 8 and 20 lines, firstVisible 5 pages to 13. From 9 it would reach 17 and show
      // lines past 20, so it is pulled back to 20 - 8 + 1 = 13.
      p.firstVisible += visible;
      if (p.firstVisible + visible - 1 > p.lineCount) p.firstVisible = std::max(1, p.lineCount - visible + 1);
      RedrawPane(g, pane);
      // The page actions repaint the whole pane, so they report kRedraw to the caller.
      return pane_action::kRedraw;
    case pane_action::kPageBack:
      if (atStart) break;
      p.firstVisible = std::max(1, p.firstVisible - visible);
      RedrawPane(g, pane);
      return pane_action::kRedraw;
    default:
      break;
  }
  return action;
}

int DrawScrollBar(Game& g, int pane) {
  if (!IsTextPane(pane)) return 0;
  const PaneLayout& l = Layout(pane);
  TextPane& p = Pane(g, pane);
  const int yt = l.trackTop;
  const int yb = l.trackBottom;
  const int d = yb - yt;
  const int v = l.visible;
  const int count = p.lineCount;
  const int top = p.firstVisible;
  // The thumb's top is placed at the share of the track that the lines above the view take, and
  // its length at the share that the visible lines take, capped at the whole track. In pane 2
  // (track 128 to 172, d 44) with 20 lines and top 5: m = 128 + round(8.8) = 137, t = round(17.6)
  // = 18, u = 154. When the last line is visible, the bottom snaps to 172.
  const int m =
      count > 0 ? yt + RoundHalfEven(static_cast<double>(d) * (top - 1) / count) : yt + d * (top - 1);
  const int t = std::min(d, count > 0 ? RoundHalfEven(static_cast<double>(d) * v / count) : d * v);
  const int u = top + v - 1 >= count ? yb : m + t - 1;

  const int x1 = kScrollBarLeft;
  const int x2 = kScrollBarRight;
  // Order matters: the track is filled first, then the thumb over it, then the thumb's top and
  // left edges in one colour and its bottom and right edges in another. A line of colour 0 goes
  // just above and just below the thumb.
  FillPaneBox(g, x1, yt, x2, yb, 248);
  FillPaneBox(g, x1, m, x2, u, 7);
  DrawPaneLine(g, x1, m, x2, m, 255);
  DrawPaneLine(g, x1, m, x1, u, 255);
  DrawPaneLine(g, x1 + 1, u, x2, u, 248);
  DrawPaneLine(g, x2, m + 1, x2, u, 248);
  DrawPaneLine(g, x1, m - 1, x2, m - 1, 0);
  DrawPaneLine(g, x1, u + 1, x2, u + 1, 0);

  // The widened bounds are what ScrollThumbTop and ScrollThumbBottom return.
  p.thumbTop = m - 2;
  p.thumbBottom = u + 2;
  return p.thumbBottom;
}

void DrawPanelText(Game& g, std::string text, int& x, int& y, int& colour) {
  // Only a leading prefix changes the colour; a text without one keeps the colour passed in, and
  // any other codes are stripped unseen.
  if (g.settings.UpperCaseText == 1) text = UpperCase(text);
  if (text.starts_with("`%")) colour = 255;
  if (text.starts_with("`!")) colour = 254;
  if (text.starts_with("`7")) colour = 247;
  text = StripColorCodes(text);
  const int lineStart = x;
  for (const char c : text) {
    if (c == kLineEnd) {
      x = lineStart;
      y += kLineHeight;
    } else {
      DrawGlyph(g, static_cast<uint8_t>(c), x, y, colour);
      // Glyphs are 5 pixels wide, so each step leaves one pixel column between characters. x and y
      // are returned advanced, so the caller can keep drawing where the text ended.
      x += 6;
    }
  }
}

void DrawAreaFrame(Game& g, int pane, int highlight) {
  if (pane < 1 || pane > 3) return;
  const AreaFrame& f = kAreaFrames[pane - 1];
  // Both outlines use one colour when highlighted and two different colours otherwise; area 3, the
  // command line, is framed the same way.
  const int outer = highlight == 0 ? 248 : 255;
  const int inner = highlight == 0 ? 247 : 255;
  const auto outline = [&g](int x1, int y1, int x2, int y2, int colour) {
    DrawPaneLine(g, x1, y1, x2, y1, colour);
    DrawPaneLine(g, x1, y2, x2, y2, colour);
    DrawPaneLine(g, x1, y1, x1, y2, colour);
    DrawPaneLine(g, x2, y1, x2, y2, colour);
  };
  outline(f.x1, f.y1, f.x2, f.y2, outer);
  outline(f.x1 + 1, f.y1 + 1, f.x2 - 1, f.y2 - 1, inner);
}

bool PaneHasMoreBelow(Game& g, int pane) {
  if (!IsTextPane(pane)) return false;
  const TextPane& p = Pane(g, pane);
  // This is the negation of ShowPane's atEnd test for the same pane.
  return p.firstVisible + Layout(pane).visible - 1 < p.lineCount;
}

void DrawDownArrow(Game& g, int pane, bool lit) {
  if (!IsTextPane(pane)) return;
  // The button lies just below the scroll-bar track, with the arrow glyph (code 25) on it.
  constexpr int kButtonFace = 249;
  constexpr int kArrowInk = 255;
  constexpr int kDownArrowGlyph = 25;
  // The button starts two pixels below the track's bottom and is one line height tall; lit swaps
  // the face and ink colours.
  const int top = Layout(pane).trackBottom + 2;
  FillBox(g, kScrollBarLeft, top, kScrollBarRight, top + kLineHeight - 1, lit ? kArrowInk : kButtonFace);
  int x = kScrollBarLeft + 1;
  int y = top;
  int colour = lit ? kButtonFace : kArrowInk;
  DrawPanelText(g, std::string(1, static_cast<char>(kDownArrowGlyph)), x, y, colour);
}

}  // namespace qv
