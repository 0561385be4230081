// VGA pixel output of the panes. These draw nothing yet: the VGA renderer, which owns the
// screen primitives, the loaded panel font and hiding the mouse pointer around drawing, fills
// them in. The pane logic that calls them is complete.
#include "graphics/pane_pixels.h"

namespace qv {

void FillPaneBox(Game&, int, int, int, int, int) {}

void DrawPaneLine(Game&, int, int, int, int, int) {}

void CopyPaneBlock(Game&, int, int, int, int, int, int) {}

void DrawGlyph(Game&, uint8_t, int, int, int) {}

}  // namespace qv
