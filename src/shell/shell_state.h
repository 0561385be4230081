// State of the program shell that lives for the whole run: the command loop's cut-up line.
#pragma once

#include <string>

namespace qv {

struct ShellState {
  std::string rest;  // what is left of the typed line after the current command was cut off
  int pending = 0;   // 1 while rest still holds commands to run before the next prompt
  int lastRoom = 0;  // the room at the last prompt that followed a room change; 0 at first
};

}  // namespace qv
