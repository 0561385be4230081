// The subset of ANSI escape sequences that the text-mode title art uses: colours, cursor
// placement and movement, erasing, and saving and restoring the cursor.
#pragma once

#include <string_view>

#include "game.h"

namespace qv {

// Cursor position remembered by a save-cursor sequence for the rest of one printed text.
struct SavedCursor {
  bool saved = false;
  int row = 1;
  int col = 1;
};

// Carries out one sequence: buffer holds ESC and what followed it, final is the letter that
// ended it. Unknown final letters drop the sequence.
void RunAnsiSequence(Game& g, std::string_view buffer, char final, SavedCursor& cursor);

}  // namespace qv
