// State of the textlib subsystem that lives for the whole run: colour printer state (current colours, ANSI state) and line editor history.
#pragma once

namespace qv {

struct TextlibState {};

}  // namespace qv
