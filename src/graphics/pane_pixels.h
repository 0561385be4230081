// The pixel work behind the panes on the VGA screen: filled boxes, straight lines, moving a
// block of the screen, and the glyphs of the panel font. Everything the panes compute (what
// to draw, where and in which colour) is decided by the callers; these only put it on screen.
#pragma once

#include <cstdint>

#include "game.h"

namespace qv {

// Filled box from (x1, y1) to (x2, y2), corners included.
void FillPaneBox(Game& g, int x1, int y1, int x2, int y2, int colour);
// Horizontal or vertical line from (x1, y1) to (x2, y2), ends included.
void DrawPaneLine(Game& g, int x1, int y1, int x2, int y2, int colour);
// Copies the block (x1, y1)-(x2, y2) so that its top-left corner lands on (toX, toY).
void CopyPaneBlock(Game& g, int x1, int y1, int x2, int y2, int toX, int toY);
// The panel-font glyph of ch with its top-left pixel at (x, y); blank glyph pixels are left as
// they are.
void DrawGlyph(Game& g, uint8_t ch, int x, int y, int colour);

}  // namespace qv
