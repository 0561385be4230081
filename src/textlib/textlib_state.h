// State of the text output library that lives for the whole run: the colours the printer last
// set from colour codes and ANSI sequences, the ANSI colour table, the command history and the
// line editor's spinner colour.
#pragma once

#include <array>

#include "textlib/command_history.h"

namespace qv {

struct TextlibState {
  // ---- colour printer ----
  int CodeFg = 0;    // foreground last set by a code or an ANSI sequence, 0..15
  int CodeBg = 0;    // background last set, 0..7
  int BlinkAdd = 0;  // 16 while code blinking is on; added to every foreground a code sets
  // Remembered ANSI intensity (0 or 1), foreground (30..39) and background (40..99); -1 unset.
  int AnsiBold = -1;
  int AnsiFg = -1;
  int AnsiBg = -1;
  int AnsiBlink = 0;
  // Screen colour of ANSI colour 30..39 (index 0..9) at normal (row 0) and bold (row 1)
  // intensity; 38 and 39 stay 0.
  std::array<std::array<int, 10>, 2> ansiColours{};

  // ---- line editor and graphic command line ----
  CommandHistory history;   // the commands typed, in either
  int SpinColorPhase = 0;   // 0..3: colour of the idle cursor
  double lastRefusal = -1;  // when a refused key was last signalled
};

}  // namespace qv
