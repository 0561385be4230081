// State of the program shell that lives for the whole run: the command loop's cut-up line and
// the prompt's command history.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qv {

struct ShellState {
  // Command loop.
  std::string rest;  // what is left of the typed line after the current command was cut off
  int pending = 0;   // 1 while rest still holds commands to run before the next prompt
  int lastRoom = 0;  // the room at the last prompt that followed a room change; 0 at first

  // Command prompt (the graphic command line keeps its own history, separate from the
  // text-mode line editor's).
  std::vector<std::string> CommandHistory;

  // The graphic command line: the text typed so far, where the next character goes, the line
  // kept while the history is browsed, the history position (count + 1 is the line being
  // typed) and the blinking cursor's state and time of its last change.
  std::string TypedLine;
  int CursorX = 5;
  std::string SavedLine;
  int HistoryPos = 1;
  int BlinkState = 0;
  double BlinkTime = 0;
  // The line-down arrows of panes 1 and 2 as drawn now: lit while the pane holds lines below
  // its visible end and the blink is in its lit half.
  std::array<bool, 2> downArrowLit{};
};

}  // namespace qv
