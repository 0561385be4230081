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

std::string EditLine(Game& g, int maxLength, std::string& text, char colorChar, int useHistory);
void AddLineHistory(Game& g, int useHistory, std::string line);
void ClearInputLine(Game& g);
int AskInText(Game& g, std::string question, int kind);

}  // namespace qv
