// State of the graphics subsystem that lives for the whole run: the panes (buffers, scroll positions), the panel font and the palettes.
#pragma once

namespace qv {

struct GraphicsState {};

}  // namespace qv
