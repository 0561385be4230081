// The game's calendar: the weeks (1 October to 15 November 1999) in which the game offers hints,
// writes its walkthrough and leaves out the exit screen.
#pragma once

#include "game.h"

namespace qv {

// 1 when the platform's date lies in those weeks, 0 otherwise.
int InDateWindow(Game& g);

}  // namespace qv
