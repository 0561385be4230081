/*
 * Runs the graphic input loop. Each pass tracks the pointer, acts on a left-button press once it
 * is due (the buttons first, then the owner's clicked step), scrolls on the wheel, reads one key
 * and updates the cursor and arrow blinks. With no key it sleeps until NextPaneInputChange. A key
 * goes through Tab and the pane keys, and any key left over goes to the owner's typed step.
 * PaneInput carries the focus and the button timing across passes, and each acted press must be
 * followed by NoteButtonActed so held repeats stay spaced.
 */
#include "prompt/pane_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "graphics/graphics.h"
#include "mouse/mouse.h"
#include "platform/platform.h"
#include "prompt/prompt.h"

namespace qv {

namespace {

// ButtonDue divides these by 100, so a held button acts again after 0.3 s and then every 0.05 s.
constexpr int kFirstRepeat = 30, kNextRepeats = 5;  // hundredths of a second
constexpr double kArrowBlinkSeconds = 0.4;          // each half of the down arrows' blink
constexpr int kWheelLines = 3;                      // lines scrolled per notch of the wheel

}  // namespace

void ClearCommandLine(Game& g) { FillBox(g, 3, 188, 282, 196, kCommandLineBackground); }

void ShowPointer(Game& g) {
  PointerSaveUnder(g);
  PointerDraw(g);
}

// Letting go clears holding, so the next press acts at once. While held, the button waits
// repeatDelay hundredths after noted: with 30 and noted at 10.0, it acts again no sooner than
// 10.3. An area of 0 leaves the focus alone.
bool ButtonDue(Game& g, PaneInput& in) {
  if (MouseLeftDown(g) != 1) {
    in.holding = false;
    return false;
  }
  if (in.holding && g.platform->Elapsed() - in.noted < in.repeatDelay / 100.0) return false;
  const int area = AreaAtPointer(g);
  if (area != 0 && area != in.focus) {
    PointerErase(g);
    MoveFocus(g, in.focus, area);
    ShowPointer(g);
  }
  return true;
}

// Reads holding before setting it, so the first action of a hold gets the long delay and every
// later one the short delay.
void NoteButtonActed(Game& g, PaneInput& in) {
  in.repeatDelay = in.holding ? kNextRepeats : kFirstRepeat;
  in.holding = true;
  in.noted = g.platform->Elapsed();
}

bool ScrollWithWheel(Game& g) {
  const int notches = MouseWheelNotches(g);
  if (notches == 0) return false;
  const int pane = AreaAtPointer(g);
  // A turn over any other area still counts as input, but nothing scrolls.
  if (pane != pane::kDescription && pane != pane::kMessages) return true;
  PointerErase(g);
  const int action = notches > 0 ? pane_action::kLineForward : pane_action::kLineBack;
  // For example, -2 notches scroll six lines back.
  for (int line = 0; line < kWheelLines * std::abs(notches); ++line) ShowPane(g, action, pane);
  ShowPointer(g);
  return true;
}

bool BlinkingRests(Game& g, const PaneInput& in) {
  return g.platform->Elapsed() - in.lastInput >= g.platform->BlinkingRestsAfter();
}

void BlinkDownArrows(Game& g, bool resting) {
  // Lit in odd halves: at 1.3 s, 1.3 / 0.4 gives 3, so lit; at 0.9 s it gives 2, so dark.
  const bool litHalf = resting || static_cast<long>(g.platform->Elapsed() / kArrowBlinkSeconds) % 2 == 1;
  for (const int pane : {pane::kDescription, pane::kMessages}) {
    const bool lit = litHalf && PaneHasMoreBelow(g, pane);
    bool& shown = g.prompt.downArrowLit[static_cast<size_t>(pane - 1)];
    // Redraws only on a change, hiding the pointer so that what it saved underneath stays right.
    if (lit == shown) continue;
    PointerErase(g);
    DrawDownArrow(g, pane, lit);
    ShowPointer(g);
    shown = lit;
  }
}

double NextPaneInputChange(Game& g, const PaneInput& in, int cursorX) {
  // While the blinking rests, only a held button's repeat can wake the loop.
  double next = in.holding ? in.noted + in.repeatDelay / 100.0 : std::numeric_limits<double>::infinity();
  if (BlinkingRests(g, in)) return next;
  next = std::min({next, NextCursorBlink(g, cursorX), in.lastInput + g.platform->BlinkingRestsAfter()});
  // The arrows turn at each half of their blink while a pane has text below, or one is lit.
  bool arrows = g.prompt.downArrowLit[0] || g.prompt.downArrowLit[1];
  for (const int pane : {pane::kDescription, pane::kMessages}) arrows = arrows || PaneHasMoreBelow(g, pane);
  if (arrows) {
    // At 1.3 s, floor(3.25) + 1 = 4, so the next turn comes at 1.6 s.
    const double halves = std::floor(g.platform->Elapsed() / kArrowBlinkSeconds) + 1;
    next = std::min(next, halves * kArrowBlinkSeconds);
  }
  return next;
}

std::optional<std::string> ApplyFocusKeys(Game& g, PaneInput& in, std::string key) {
  // Tab goes description, messages, command line and round again; Shift+Tab the other way.
  if (key == std::string(1, key::kTab)) {
    MoveFocus(g, in.focus, in.focus == pane::kCommandLine ? pane::kDescription : in.focus + 1);
    return std::nullopt;
  }
  if (key == key::Extended(key::kScanShiftTab)) {
    MoveFocus(g, in.focus, in.focus == pane::kDescription ? pane::kCommandLine : in.focus - 1);
    return std::nullopt;
  }
  return HandlePaneKey(g, in.focus, std::move(key));
}

void RunPaneInput(Game& g, PaneInput& in, bool historyButtons, const PaneInputSteps& steps) {
  in.lastInput = g.platform->Elapsed();
  for (;;) {
    bool touched = PointerTrack(g);  // any input at all this pass, for the blinking's rest
    if (ButtonDue(g, in)) {
      if (steps.clicked(HandlePaneClick(g, historyButtons))) return;
      NoteButtonActed(g, in);
      touched = true;
    }
    touched = ScrollWithWheel(g) || touched;
    std::string key = g.platform->ReadKey();
    // The pointer moving, a button acting, the wheel or any key postpones the blinking's rest.
    if (touched || !key.empty()) in.lastInput = g.platform->Elapsed();
    const int cursorX = steps.cursorX();
    const bool resting = BlinkingRests(g, in);
    BlinkTextCursor(g, cursorX, kCommandLineBackground, resting);
    BlinkDownArrows(g, resting);
    if (key.empty()) {
      g.platform->IdleUntil(NextPaneInputChange(g, in, cursorX));
      continue;
    }
    if (g.settings.KeyClick == 1) g.platform->KeyClick();
    PointerErase(g);
    // A key the panes left over moves the focus to the command line before the typed step sees it.
    if (const std::optional<std::string> left = ApplyFocusKeys(g, in, std::move(key))) {
      MoveFocus(g, in.focus, pane::kCommandLine);
      if (steps.typed(*left)) return;
    }
    ShowPointer(g);
  }
}

}  // namespace qv
