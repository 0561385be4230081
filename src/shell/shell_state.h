// State of the program shell that lives for the whole run: the command loop's cut-up line and
// the prompt's command history.
#pragma once

#include <string>
#include <vector>

namespace qv {

struct ShellState {
  // Command loop.
  std::string rest;   // what is left of the typed line after the current command was cut off
  int pending = 0;    // 1 while rest still holds commands to run before the next prompt
  int lastRoom = 0;   // the room at the last prompt that followed a room change; 0 at first

  // Command prompt (the graphic command line keeps its own history, separate from the
  // text-mode line editor's).
  std::vector<std::string> CommandHistory;
};

}  // namespace qv
