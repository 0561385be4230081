// The program shell: start-up, the command loop, and the title, introduction and ending
// sequences.
#pragma once

#include <string>
#include <string_view>

#include "game.h"
#include "parser/parser.h"

namespace qv {

// ---- start-up and main command loop ----
// Start-up and the command loop; returns only through Platform::EndProgram.
// Reads the switch letters of the command tail into the settings.
void ReadSwitches(Settings& s, std::string_view commandTail);
[[noreturn]] void RunGame(Game& g, std::string_view commandTail);
// Runs the exit screen (VGA), restores the text screen and ends the program.
[[noreturn]] void ShutDown(Game& g);
std::string TrimConnectives(std::string text);
// Runs one command and carries out what it leaves to do; answers that outcome.
CommandOutcome RunCommand(Game& g, const std::string& command);
// Carries out what a command left to do: confirms QUIT, runs the death or the restart menu,
// shows the ending.
void CarryOut(Game& g, const Dispatched& done);
// Drops what is left of the typed line, so the next command comes from a fresh prompt. A death
// ends the line: the commands typed after the fatal one were meant for a world that is gone.
void EndTypedLine(Game& g);

// ---- the death and restart menu ----
// Why the menu runs.
namespace death_menu {
inline constexpr int kDied = 1;          // asks quit, undo, restore or start over
inline constexpr int kRestartAsked = 2;  // asks only whether to start over
}  // namespace death_menu
// command: the fatal command, as its undo record names it.
void RunDeathMenu(Game& g, const std::string& command, int kind);

// ---- sequences ----
void ShowTextTitle(Game& g);
void PlayIntro(Game& g);
[[noreturn]] void ShowEnding(Game& g);
void ShowExitScreen(Game& g);

}  // namespace qv
