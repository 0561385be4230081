// Which screen area the mouse pointer is over. Kept apart from the rest of the pane code
// because it is the only part that reads the mouse.
#include "graphics/graphics.h"
#include "graphics/pane_layout.h"
#include "mouse/mouse.h"

namespace qv {

int AreaAtPointer(Game& g) {
  const int px = MouseX(g);
  const int py = MouseY(g);
  for (int area = 1; area <= 3; ++area) {
    const AreaFrame& f = kAreaFrames[area - 1];
    if (px >= f.x1 && px <= f.x2 && py >= f.y1 && py <= f.y2) return area;
  }
  return 0;
}

}  // namespace qv
