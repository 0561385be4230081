// State of the mouse subsystem that lives for the whole run: the game's own pointer: position, saved pixels, click tracking.
#pragma once

namespace qv {

struct MouseState {};

}  // namespace qv
