// The player's input: the command prompt (the text-mode line editor or the graphic command
// line with its three panes), questions answered with one key, and pauses that a key or a
// click cuts short.
#pragma once

#include <optional>
#include <string>

#include "game.h"
#include "textlib/question_kinds.h"

namespace qv {

// ---- command prompt ----
// focus: the pane (pane::) whose frame is highlighted when the graphic command line opens.
std::string ReadCommand(Game& g, int focus);
// Blinks the command-line cursor at x, or while blinking rests, holds it shown.
void BlinkTextCursor(Game& g, int x, int background, bool resting);
// When the command-line cursor at x next turns (on the Elapsed clock); infinity when it does
// not blink there.
double NextCursorBlink(Game& g, int x);
// Moves the input focus (the highlighted frame) to another pane.
void MoveFocus(Game& g, int& focus, int pane);

// ---- questions and pauses ----
// kind: one of question:: (textlib/question_kinds.h).
int AskQuestion(Game& g, const std::string& question, int kind);
void WaitKeyOrClick(Game& g, double seconds);
// The pause before each further command of a typed line: up to the given seconds, cut short by a
// key or a click. Unlike WaitKeyOrClick it throws no key away: what is typed meanwhile
// (characters, Backspace taking one back) becomes the start of the next command line, and an
// Enter after them makes it the next command, with the keys after the Enter left queued (a
// pause with keys queued ends at once).
void PauseBetweenCommands(Game& g, double seconds);
// Shows a command of the player's typed line on the text screen, in the colours of typing.
void EchoTypedCommand(Game& g, const std::string& command);

}  // namespace qv
