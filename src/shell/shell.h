// The program shell: start-up, the command loop, the prompt, questions and pauses, and the
// title, introduction and ending sequences.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game.h"
#include "textlib/question_kinds.h"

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

// ---- command prompt ----
std::string ReadCommand(Game& g, int kind);
// What HandlePaneKey answers when the command line was replaced and redrawn.
inline const std::string kCommandLineRedrawn = std::string("\0\xff", 2);
// Applies a key to the pane with the focus: the key when it is not used up, "" when it was,
// or kCommandLineRedrawn.
std::string HandlePaneKey(Game& g, int pane, std::string key);
// The buttons under the pointer: scrolls and browses the history; 1 when Quit or Enter was hit
// (Quit leaves "QUIT" in the typed line).
int HandlePaneClick(Game& g, int historyButtons);
void BlinkTextCursor(Game& g, int x, int background);
// When the command-line cursor at x next turns (on the Elapsed clock); infinity when it does
// not blink there.
double NextCursorBlink(Game& g, int x);
void AddCommandHistory(Game& g, std::string line);
// Moves the input focus (the highlighted frame) to another pane.
void MoveFocus(Game& g, int& focus, int pane);

// ---- prompts and pauses ----
// kind: one of question:: (textlib/question_kinds.h).
int AskQuestion(Game& g, const std::string& question, int kind);
void WaitKeyOrClick(Game& g, double seconds);

// ---- sequences ----
void ShowTextTitle(Game& g);
void PlayIntro(Game& g);
[[noreturn]] void ShowEnding(Game& g);
void ShowExitScreen(Game& g);

}  // namespace qv
