/*
 * Paces a held left mouse button and moves pane focus from the keyboard. A caller acts only when
 * ButtonDue answers true, then calls NoteButtonActed, whose timestamp and delay the next ButtonDue
 * checks.
 */
#include "shell/pane_input.h"

#include "graphics/graphics.h"
#include "mouse/mouse.h"
#include "platform/platform.h"
#include "shell/shell.h"

namespace qv {

namespace {

constexpr int kFirstRepeat = 30, kNextRepeats = 5;  // hundredths of a second

}  // namespace

void ClearCommandLine(Game& g) { FillBox(g, 3, 188, 282, 196, kCommandLineBackground); }

void ShowPointer(Game& g) {
  PointerSaveUnder(g);
  PointerDraw(g);
}

bool ButtonDue(Game& g, PaneInput& in) {
  if (MouseLeftDown(g) != 1) {
    in.holding = false;
    return false;
  }
  // Delay is in hundredths and Elapsed in seconds: the first repeat waits 0.3 s, later ones 0.05
  // s.
  if (in.holding && g.pc->Elapsed() - in.noted < in.repeatDelay / 100.0) return false;
  const int area = AreaAtPointer(g);
  if (area != 0 && area != in.focus) {
    PointerErase(g);
    MoveFocus(g, in.focus, area);
    ShowPointer(g);
  }
  return true;
}

void NoteButtonActed(Game& g, PaneInput& in) {
  // The delay is chosen before holding is set, so only the first press gets the long wait.
  in.repeatDelay = in.holding ? kNextRepeats : kFirstRepeat;
  in.holding = true;
  in.noted = g.pc->Elapsed();
}

std::string ApplyFocusKeys(Game& g, PaneInput& in, std::string key) {
  if (key == std::string(1, key::kTab)) {
    // Tab cycles focus forward, 1→2→3→1.
    MoveFocus(g, in.focus, in.focus % 3 + 1);
    return {};
  }
  if (key == key::Extended(key::kScanShiftTab)) {
    // Shift-Tab cycles focus backward, 1→3→2→1.
    MoveFocus(g, in.focus, (in.focus + 1) % 3 + 1);
    return {};
  }
  return HandlePaneKey(g, in.focus, std::move(key));
}

}  // namespace qv
