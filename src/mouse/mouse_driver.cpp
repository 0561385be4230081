// The calls to the mouse driver, as thin wrappers over the platform's driver services.
#include "mouse/mouse.h"

namespace qv {

int MouseDriverPresent(Game& g) { return g.platform->MouseDriverPresent() ? 1 : 0; }

int MouseReset(Game& g, int mode) {
  (void)mode;  // the game only uses the software reset; both leave the driver pointer hidden
  g.mouse.PointerShown = 0;
  return g.platform->MouseReset();
}

void MouseShowPointer(Game& g, int show) {
  if (show == 1 && g.mouse.PointerShown == 0) {
    g.platform->MouseShowPointer(true);
    g.mouse.PointerShown = 1;
  } else if (show == 0 && g.mouse.PointerShown == 1) {
    g.platform->MouseShowPointer(false);
    g.mouse.PointerShown = 0;
  }
}

void MouseGetPosition(Game& g, int& y, int& x) { g.platform->MouseGetPosition(x, y); }

void MouseSetPosition(Game& g, int y, int x) { g.platform->MouseSetPosition(x, y); }

int MouseWheelNotches(Game& g) { return g.settings.MousePresent == 1 ? g.platform->MouseWheel() : 0; }

void MouseGetButtons(Game& g, int& left, int& middle, int& right) {
  const int buttons = g.platform->MouseButtons();
  left = (buttons & mouse_button::kLeft) != 0 ? 1 : 0;
  right = (buttons & mouse_button::kRight) != 0 ? 1 : 0;
  middle = (buttons & mouse_button::kMiddle) != 0 ? 1 : 0;
}

}  // namespace qv
