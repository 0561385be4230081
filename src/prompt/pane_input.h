// What the two graphic input loops (the command line and the questions on it) share: the
// focus frame, moved by the pointer and by Tab and Shift+Tab; the keys that scroll the focused
// pane; and the left button, whose press acts at once and, held, again after a pause and then
// quickly.
#pragma once

#include <string>

#include "game.h"
#include "graphics/graphics.h"

namespace qv {

struct PaneInput {
  int focus = pane::kCommandLine;  // the pane with the highlighted frame
  bool holding = false;            // the left button stays down since its last action
  int repeatDelay = 0;             // hundredths of a second before a held button acts again
  double noted = 0;                // when it last acted
};

inline constexpr int kCommandLineBackground = 1;  // palette colour behind the typed line

// Empties the typing area of the command line (the buttons at its right end stay).
void ClearCommandLine(Game& g);

// Saves what lies under the pointer and draws it.
void ShowPointer(Game& g);

// True when the left button is down and due to act; the focus has then moved to the pane
// under the pointer, and the caller handles the click and calls NoteButtonActed.
bool ButtonDue(Game& g, PaneInput& in);
void NoteButtonActed(Game& g, PaneInput& in);

// Scrolls the pane under the pointer three lines for each notch the mouse wheel turned.
void ScrollWithWheel(Game& g);

// Blinks the line-down arrow of each pane that holds text below its visible end, until the
// player scrolls there; called on every pass of the graphic input loops.
void BlinkDownArrows(Game& g);

// When something the graphic input loop shows next changes by itself (the cursor at cursorX,
// the down arrows' blink, a held button acting again), on the Elapsed clock: the loop sleeps
// until then or until input.
double NextPaneInputChange(Game& g, const PaneInput& in, int cursorX);

// Tab and Shift+Tab move the focus; the pane keys scroll the focused pane. Answers the key when
// it is not used up, "" when it was, or kCommandLineRedrawn.
std::string ApplyFocusKeys(Game& g, PaneInput& in, std::string key);

}  // namespace qv
