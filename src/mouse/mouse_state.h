// State of the mouse that lives for the whole run: whether the driver's pointer is shown, and
// the game's own pointer with the nine pixels it covers.
#pragma once

#include <array>
#include <cstdint>

namespace qv {

struct MouseState {
  int PointerShown = 0;  // whether the driver was last told to show its own pointer
  int PointerX = 0;      // where the game's pointer was last drawn, in screen pixels
  int PointerY = 0;
  // The nine pixels under the pointer: the four corners, the centre, then above, below, left,
  // right. A pixel off the screen is neither read nor written.
  std::array<uint8_t, 9> UnderPointer{};
  int ClickLatch = 0;  // the left-button state seen by the previous click test
  // Whether the pointer is drawn now. Erasing a pointer that is not drawn would put back
  // pixels saved before later drawing, so it does nothing.
  bool PointerVisible = false;
};

}  // namespace qv
