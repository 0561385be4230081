// VGA pixel output of the panes. Every operation is clipped to the 320×200 screen, so a long
// line, a line break near the bottom or a cursor past the right edge never writes outside it.
#include "graphics/pane_pixels.h"

#include <algorithm>
#include <array>
#include <vector>

#include "graphics/graphics.h"

namespace qv {

namespace {

uint8_t& Pixel(Game& g, int x, int y) { return g.platform->Vga()[VgaOffset(x, y)]; }

}  // namespace

void FillPaneBox(Game& g, int x1, int y1, int x2, int y2, int colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int left = std::max(0, x1);
  const int right = std::min(kVgaWidth - 1, x2);
  for (int y = std::max(0, y1); y <= std::min(kVgaHeight - 1, y2); ++y)
    for (int x = left; x <= right; ++x) Pixel(g, x, y) = static_cast<uint8_t>(colour);
}

void FillBox(Game& g, int x1, int y1, int x2, int y2, int colour) { FillPaneBox(g, x1, y1, x2, y2, colour); }

void DrawPaneLine(Game& g, int x1, int y1, int x2, int y2, int colour) {
  // The panes draw only horizontal and vertical lines, which are one-pixel boxes; the ends may
  // come in either order.
  FillPaneBox(g, x1, y1, x2, y2, colour);
}

void CopyPaneBlock(Game& g, int x1, int y1, int x2, int y2, int toX, int toY) {
  if (x1 > x2 || y1 > y2) return;
  // The block is copied through a buffer of its own size, so overlapping moves are safe and a
  // block larger than any fixed buffer still moves whole.
  const int w = x2 - x1 + 1;
  const int h = y2 - y1 + 1;
  std::vector<int> block(static_cast<size_t>(w * h), -1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (OnVgaScreen(x1 + x, y1 + y)) block[static_cast<size_t>(y * w + x)] = Pixel(g, x1 + x, y1 + y);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int v = block[static_cast<size_t>(y * w + x)];
      if (v >= 0 && OnVgaScreen(toX + x, toY + y)) Pixel(g, toX + x, toY + y) = static_cast<uint8_t>(v);
    }
}

void DrawGlyph(Game& g, uint8_t ch, int x, int y, int colour) {
  const auto& font = g.gfx.pictures.font;
  const size_t at = static_cast<size_t>(ch) * PictureState::kGlyphBytes;
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 5; ++col)
      if (font[at + static_cast<size_t>(row * 5 + col)] != 0 && OnVgaScreen(x + col, y + row))
        Pixel(g, x + col, y + row) = static_cast<uint8_t>(colour);
}

}  // namespace qv
