// State of the shell subsystem that lives for the whole run: command loop, command history and prompt state.
#pragma once

namespace qv {

struct ShellState {};

}  // namespace qv
