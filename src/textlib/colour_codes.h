// Colour codes inside the game's texts (a backtick and one character), shared by the printer
// and the line editor.
#pragma once

#include "game.h"

namespace qv {

// Applies the code whose character follows the backtick to the screen colours and the
// remembered code colours. Returns true when the code changed the background or the blinking,
// after which the printer goes back to cyan on black at the end of its text.
bool ApplyColourCode(Game& g, char c);

}  // namespace qv
