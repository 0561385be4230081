// State of the player's input that lives for the whole run: the graphic command line and the
// panes' blinking arrows. The command history is the line editor's (TextlibState).
#pragma once

#include <array>
#include <string>

namespace qv {

struct PromptState {
  // The graphic command line: the text typed so far, where the next character goes, and the
  // blinking cursor's state and time of its last change.
  std::string TypedLine;
  // Keys typed during the pauses between the commands of one line, kept for the next command
  // line to start with; once the player ends them with Enter, that line is complete and runs as
  // soon as the line before it is done.
  std::string TypedAhead;
  bool TypedAheadEntered = false;
  int CursorX = 5;
  int BlinkState = 0;
  double BlinkTime = 0;
  // The line-down arrows of panes 1 and 2 as drawn now: lit while the pane holds lines below
  // its visible end and the blink is in its lit half.
  std::array<bool, 2> downArrowLit{};
};

}  // namespace qv
