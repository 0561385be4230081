// The text output library: the colour-coded printer (with its ANSI subset) and the text-mode
// line editor and one-key questions.
#pragma once

#include <string>
#include <string_view>

#include "game.h"
#include "textlib/question_kinds.h"

namespace qv {

void PrintColored(Game& g, std::string_view text);
std::string StripColorCodes(std::string_view text);
void InitAnsiColors(Game& g);

// The longest command line the prompts take. A key past it is refused, never cut off later.
inline constexpr size_t kMaxCommandLine = 255;

// visibleWidth: the columns the field shows (0: maxLength). A longer text scrolls sideways,
// keeping its end in view.
std::string EditLine(Game& g, int maxLength, std::string& text, char colorChar, int useHistory,
                     int visibleWidth = 0);
// Tells the player a key was not taken: the click sounds, whatever the click setting, and the
// front end gives its bell. Keys refused in a quick run (a paste) are signalled once; false
// when this one was not signalled.
bool RefuseKey(Game& g);
void ClearInputLine(Game& g);
int AskInText(Game& g, const std::string& question, int kind);

}  // namespace qv
