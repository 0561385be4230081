// The graphic input loop that the command line and the questions on it share: the focus frame,
// moved by the pointer and by Tab and Shift+Tab; the keys that scroll the focused pane; the
// scroll, Enter, Quit and history buttons; and the left button, whose press acts at once and,
// held, again after a pause and then quickly.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game.h"
#include "graphics/graphics.h"

namespace qv {

struct PaneInput {
  int focus = pane::kCommandLine;  // the pane with the highlighted frame
  bool holding = false;            // the left button stays down since its last action
  int repeatDelay = 0;             // hundredths of a second before a held button acts again
  double noted = 0;                // when it last acted
  double lastInput = 0;            // when the player last typed, clicked or moved the mouse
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

// Scrolls the pane under the pointer three lines for each notch the mouse wheel turned; true
// when the wheel turned at all.
bool ScrollWithWheel(Game& g);

// Whether the player has left the input alone for as long as the platform lets things blink.
bool BlinkingRests(Game& g, const PaneInput& in);

// Blinks the line-down arrow of each pane that holds text below its visible end, until the
// player scrolls there; called on every pass of the graphic input loops. Held lit while
// blinking rests.
void BlinkDownArrows(Game& g, bool resting);

// When something the graphic input loop shows next changes by itself (the cursor at cursorX,
// the down arrows' blink, a held button acting again), on the Elapsed clock: the loop sleeps
// until then or until input.
double NextPaneInputChange(Game& g, const PaneInput& in, int cursorX);

// Applies a key to the pane with the focus: nothing when the pane used it up (it scrolled, or a
// history line was recalled over the command line), else the key, left to the command line.
std::optional<std::string> HandlePaneKey(Game& g, int pane, std::string key);

// What a click on the buttons under the pointer ended: nothing (the scroll and history buttons
// act, and the input goes on), or the Enter or the Quit button was hit. Quit leaves "QUIT" in
// the typed line.
enum class PaneClick { kNone, kEnter, kQuit };
PaneClick HandlePaneClick(Game& g, bool historyButtons);

// Tab and Shift+Tab move the focus; the pane keys scroll the focused pane. Nothing when the key
// was used up, else the key.
std::optional<std::string> ApplyFocusKeys(Game& g, PaneInput& in, std::string key);

// What the loop's owner does with the input; a step that answers true ends the loop.
struct PaneInputSteps {
  std::function<int()> cursorX;  // where the text cursor blinks on the command line
  // A click of the left button, once the buttons under the pointer acted (kNone also when a
  // scroll or history button did). The pointer is still shown.
  std::function<bool(PaneClick)> clicked;
  // A key the panes left over; the focus has moved to the command line and the pointer is hidden.
  std::function<bool(const std::string&)> typed;
};

// Runs the graphic input loop until a step ends it. The history buttons act when historyButtons.
void RunPaneInput(Game& g, PaneInput& in, bool historyButtons, const PaneInputSteps& steps);

}  // namespace qv
