// The command prompt. In text mode: a coloured prompt and the line editor. In VGA mode: the
// graphic input loop with three panes (description, messages, command line), one of which has
// the focus and a highlighted frame; keys scroll the focused pane or edit the command line, and
// the mouse picks panes and presses the scroll, Enter, Quit and history buttons.
#include <algorithm>
#include <limits>
#include <utility>

#include "basic/classic_numbers.h"
#include "graphics/graphics.h"
#include "mouse/mouse.h"
#include "prompt/pane_input.h"
#include "prompt/prompt.h"
#include "textlib/textlib.h"

namespace qv {

namespace {

// The command line shows 45 characters; a longer line scrolls sideways to keep its end in view.
constexpr size_t kVisibleTypedLine = 45;
constexpr int kRefusalFrames = 6;  // how long the frame goes dark for a refused key (70 Hz frames)
constexpr int kLineX = 5, kLineY = 189, kCellWidth = 6;
constexpr int kLineInk = 255;
constexpr double kBlinkSeconds = 0.1;
constexpr int kLineAreaRight = 282;  // the typing area ends here; the buttons follow

struct Button {
  int x1, y1, x2, y2;
};
bool Over(const Button& b, int x, int y) { return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2; }

constexpr Button kQuitButton{310, 3, 316, 9};
constexpr Button kEnterButton{284, 188, 296, 196};
constexpr Button kHistoryForward{308, 188, 316, 196};
constexpr Button kHistoryBack{298, 188, 306, 196};

// The line and page buttons of a pane's scroll bar; the page zones end at the thumb.
struct ScrollButtons {
  int pane;
  Button lineUp, lineDown;
  int trackTop, trackBottom;
};
constexpr int kBarX1 = 310, kBarX2 = 316;  // the scroll bars' column
constexpr ScrollButtons kScrollButtons[2] = {
    {pane::kDescription, {kBarX1, 17, kBarX2, 23}, {kBarX1, 106, kBarX2, 112}, 25, 104},
    {pane::kMessages, {kBarX1, 120, kBarX2, 126}, {kBarX1, 174, kBarX2, 180}, 128, 172},
};

void ClearCell(Game& g, int x) { FillBox(g, x, kLineY, x + 4, kLineY + 6, kCommandLineBackground); }

// Draws the typed line afresh: its last 45 characters when it is longer, with the cursor after.
void DrawTypedLine(Game& g) {
  PromptState& s = g.prompt;
  ClearCommandLine(g);
  const size_t from = s.TypedLine.size() - std::min(s.TypedLine.size(), kVisibleTypedLine);
  int x = kLineX;
  int y = kLineY;
  int colour = kLineInk;
  // One character at a time, as they were typed: a typed backtick is a character, not a code.
  for (const char c : s.TypedLine.substr(from)) DrawPanelText(g, std::string(1, c), x, y, colour);
  s.CursorX = x;
}

// Shows a line from the history (or the saved line) in place of the typed one.
void ReplaceTypedLine(Game& g, const std::string& line) {
  g.prompt.TypedLine = line;
  DrawTypedLine(g);
}

// One scroll action on the pane under a scroll button, with the pointer hidden meanwhile.
void ScrollWithPointer(Game& g, int action, int pane) {
  PointerErase(g);
  ShowPane(g, action, pane);
  ShowPointer(g);
}

std::string ReadCommandText(Game& g) {
  PrintColored(g, "`%Your Command: ");
  if (g.settings.MonoText == 1) {
    PrintColored(g, "`7`7");
    g.platform->Text().SetColour(7, 0);
  }
  std::string line = std::exchange(g.prompt.TypedAhead, {});
  if (std::exchange(g.prompt.TypedAheadEntered, false)) {
    // Typed during the last line's pauses and already ended with Enter: shown as typed.
    EchoTypedCommand(g, line);
    g.text.history.Add(line);
    return line;
  }
  line = EditLine(g, kMaxCommandLine, line, '9', 1, g.settings.MsgWidth - 20);
  PrintColored(g, "\r");
  return line;
}

// Applies a key the panes left over to the command line; true when it submitted the line.
bool EditTypedLine(Game& g, std::string key) {
  PromptState& s = g.prompt;
  if (key == key::Extended(key::kScanRight)) key = " ";
  const auto code = static_cast<uint8_t>(key.back());
  const bool extended = key.size() == 2;
  if (!extended && code >= 32 && s.TypedLine.size() >= kMaxCommandLine) {
    // The line is full: the key is refused with the click and a blink of the line's frame.
    if (RefuseKey(g)) {
      DrawAreaFrame(g, pane::kCommandLine, 0);
      for (int frame = 0; frame < kRefusalFrames; ++frame) g.platform->WaitRetrace();
      DrawAreaFrame(g, pane::kCommandLine, 1);
    }
  } else if (!extended && code >= 32) {
    s.TypedLine += key;
    if (s.TypedLine.size() > kVisibleTypedLine) {
      DrawTypedLine(g);
    } else {
      ClearCell(g, s.CursorX);
      int x = s.CursorX;
      int y = kLineY;
      int colour = kLineInk;
      DrawPanelText(g, key, x, y, colour);
      s.CursorX += kCellWidth;
    }
  } else if (((!extended && code == key::kBackspace) ||
              (extended && (code == key::kScanLeft || code == key::kScanDelete))) &&
             !s.TypedLine.empty()) {
    s.TypedLine.pop_back();
    if (s.TypedLine.size() >= kVisibleTypedLine) {
      DrawTypedLine(g);
    } else {
      ClearCell(g, s.CursorX);
      s.CursorX -= kCellWidth;
      ClearCell(g, s.CursorX);
    }
  } else if (!extended && code == key::kEnter && !s.TypedLine.empty()) {
    return true;
  }
  return false;
}

std::string ReadCommandGraphic(Game& g, int focus) {
  PromptState& s = g.prompt;
  PaneInput in{.focus = focus};
  DrawAreaFrame(g, in.focus, 1);
  for (int i = 0; i < 3; ++i) MouseClicked(g);
  ShowPointer(g);
  g.text.history.StartBrowsing();
  s.TypedLine = std::exchange(s.TypedAhead, {});
  DrawTypedLine(g);
  in.noted = g.platform->Elapsed();
  std::string result;
  if (std::exchange(s.TypedAheadEntered, false)) {
    // Typed during the last line's pauses and already ended with Enter.
    result = s.TypedLine;
    g.text.history.Add(result);
    ClearCommandLine(g);
    DrawAreaFrame(g, in.focus, 0);
    return result;
  }
  // Enter, by key or button, submits a line that is not empty; Quit submits "QUIT".
  const auto submit = [&g, &result] {
    result = g.prompt.TypedLine;
    g.text.history.Add(result);
  };
  RunPaneInput(g, in, true,
               {.cursorX = [&s] { return s.CursorX; },
                .clicked =
                    [&](PaneClick click) {
                      if (click == PaneClick::kNone || s.TypedLine.empty()) return false;
                      submit();
                      PointerErase(g);
                      return true;
                    },
                .typed =
                    [&](const std::string& key) {
                      if (!EditTypedLine(g, key)) return false;
                      submit();
                      return true;
                    }});
  ClearCommandLine(g);
  DrawAreaFrame(g, in.focus, 0);
  return result;
}

}  // namespace

void EchoTypedCommand(Game& g, const std::string& command) {
  // The player typed it, so the text stream leaves its echo out where the terminal showed it.
  g.platform->Stream().TypingBegins();
  PrintColored(g, "`%`9" + command);
  g.platform->Stream().TypingEnds();
  PrintColored(g, "\r");
}

void MoveFocus(Game& g, int& focus, int pane) {
  if (pane == focus) return;
  DrawAreaFrame(g, focus, 0);
  focus = pane;
  DrawAreaFrame(g, focus, 1);
}

std::string ReadCommand(Game& g, int focus) {
  if (g.settings.DisplayMode == display::kGraphic) return ReadCommandGraphic(g, focus);
  return ReadCommandText(g);
}

std::optional<std::string> HandlePaneKey(Game& g, int pane, std::string key) {
  if (key.size() != 2 || key[0] != '\0') return key;
  const auto code = static_cast<uint8_t>(key.back());
  if (pane == pane::kDescription || pane == pane::kMessages) {
    switch (code) {
      case key::kScanDown:
      case key::kScanRight:
        ShowPane(g, pane_action::kLineForward, pane);
        return std::nullopt;
      case key::kScanUp:
      case key::kScanLeft:
        ShowPane(g, pane_action::kLineBack, pane);
        return std::nullopt;
      case key::kScanPageDown:
        ShowPane(g, pane_action::kPageForward, pane);
        return std::nullopt;
      case key::kScanPageUp:
        ShowPane(g, pane_action::kPageBack, pane);
        return std::nullopt;
      default:
        return key;
    }
  }
  if (pane != pane::kCommandLine) return key;
  const std::string* recalled = code == key::kScanUp     ? g.text.history.Back(g.prompt.TypedLine)
                                : code == key::kScanDown ? g.text.history.Forward()
                                                         : nullptr;
  if (recalled == nullptr) return key;
  ReplaceTypedLine(g, *recalled);
  return std::nullopt;
}

PaneClick HandlePaneClick(Game& g, bool historyButtons) {
  // The position is read afresh for each button, as the pointer may move between the tests.
  const auto over = [&g](const Button& b) { return Over(b, MouseX(g), MouseY(g)); };
  if (over(kQuitButton)) {
    g.prompt.TypedLine = "QUIT";
    return PaneClick::kQuit;
  }
  for (const ScrollButtons& sb : kScrollButtons) {
    if (over(sb.lineUp)) ScrollWithPointer(g, pane_action::kLineBack, sb.pane);
    if (over(sb.lineDown)) ScrollWithPointer(g, pane_action::kLineForward, sb.pane);
    if (over({kBarX1, sb.trackTop, kBarX2, ScrollThumbTop(g, sb.pane)}))
      ScrollWithPointer(g, pane_action::kPageBack, sb.pane);
    if (over({kBarX1, ScrollThumbBottom(g, sb.pane), kBarX2, sb.trackBottom}))
      ScrollWithPointer(g, pane_action::kPageForward, sb.pane);
  }
  if (over(kEnterButton)) return PaneClick::kEnter;
  if (historyButtons) {
    const auto browse = [&g](uint8_t scan) {
      PointerErase(g);
      HandlePaneKey(g, pane::kCommandLine, key::Extended(scan));
      ShowPointer(g);
    };
    if (over(kHistoryForward)) browse(key::kScanDown);
    if (over(kHistoryBack)) browse(key::kScanUp);
  }
  return PaneClick::kNone;
}

void BlinkTextCursor(Game& g, int x, int background, bool resting) {
  PromptState& s = g.prompt;
  const double now = g.platform->Elapsed();
  // The block is shown once its turn has drawn it (state 1).
  if (resting ? s.BlinkState == 1 : now - s.BlinkTime <= kBlinkSeconds) return;
  // Only inside the typing area: past it lie the Enter and history buttons.
  if (x + 4 > kLineAreaRight) return;
  if (s.BlinkState == 0) {
    FillBox(g, x, kLineY, x + 4, kLineY + 6, kLineInk);
  } else {
    FillBox(g, x, kLineY, x + 4, kLineY + 6, background);
    FillBox(g, x + 1, kLineY + 2, x + 3, kLineY + 4, kLineInk);
  }
  s.BlinkState = 1 - s.BlinkState;
  s.BlinkTime = now;
}

double NextCursorBlink(Game& g, int x) {
  if (x + 4 > kLineAreaRight) return std::numeric_limits<double>::infinity();
  return g.prompt.BlinkTime + kBlinkSeconds;
}

}  // namespace qv
