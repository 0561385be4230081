// The program shell: start-up, the command loop, and the title, introduction and ending
// sequences.
#pragma once

#include <string>
#include <string_view>

#include "game.h"

namespace qv {

// ---- start-up and main command loop ----
// Start-up and the command loop; returns only through Platform::EndProgram.
// Reads the switch letters of the command tail into the settings.
void ReadSwitches(Settings& s, std::string_view commandTail);
[[noreturn]] void RunGame(Game& g, std::string_view commandTail);
// Runs the exit screen (VGA), restores the text screen and ends the program.
[[noreturn]] void ShutDown(Game& g);
std::string TrimConnectives(std::string text);
// Drops what is left of the typed line, so the next command comes from a fresh prompt. A death
// ends the line: the commands typed after the fatal one were meant for a world that is gone.
void EndTypedLine(Game& g);
int InDateWindow(Game& g);

// ---- sequences ----
void ShowTextTitle(Game& g);
void PlayIntro(Game& g);
[[noreturn]] void ShowEnding(Game& g);
void ShowExitScreen(Game& g);

}  // namespace qv
