// Pieces of the shell shared between its files.
#pragma once

#include "game.h"

namespace qv {

// The command loop; never returns (the program ends through ShutDown).
[[noreturn]] void RunCommandLoop(Game& g);

}  // namespace qv
