// Questions and pauses: one-key answers to the game's questions, and short waits that a key
// or a click cuts short.
#include "graphics/graphics.h"
#include "mouse/mouse.h"
#include "prompt/pane_input.h"
#include "prompt/prompt.h"
#include "textlib/textlib.h"

namespace qv {

namespace {

constexpr int kQuestionX = 6, kQuestionY = 189, kQuestionColour = 250;
// The pause after a question answered with a button, which a key or a click cuts short.
constexpr double kAfterButtonSeconds = 0.75;

// The answer the Enter button (enter) or the Quit button gives to a question of the kind.
int AnswerForButton(int kind, bool enter) {
  switch (kind) {
    case question::kDeathMenu:
      return enter ? death_choice::kUndo : death_choice::kQuit;
    case question::kAcknowledge:
      return 1;
    default:
      return enter ? 1 : 0;
  }
}

// The question on the graphic command line, answered by its keys or by the Enter and Quit
// buttons. The pane keys and scroll buttons stay active while it is open.
int AskOnCommandLine(Game& g, const std::string& question, int kind) {
  PaneInput in;
  DrawAreaFrame(g, in.focus, 1);
  ShowPointer(g);
  int x = kQuestionX;
  int y = kQuestionY;
  int colour = kQuestionColour;
  DrawPanelText(g, question, x, y, colour);
  SayToReader(g, question);
  // The cursor stands in the cell after the drawn question (its colour codes take no room).
  const int cursorX = x;
  // A button still held from before acts only after 0.75 seconds.
  in.holding = MouseLeftDown(g) == 1;
  in.repeatDelay = in.holding ? 75 : 0;
  in.noted = g.platform->Elapsed();
  std::optional<int> answer;
  RunPaneInput(g, in, false,
               {.cursorX = [cursorX] { return cursorX; },
                .clicked =
                    [&](PaneClick click) {
                      if (click == PaneClick::kNone) return false;
                      PointerErase(g);
                      g.prompt.TypedLine.clear();
                      answer = AnswerForButton(kind, click == PaneClick::kEnter);
                      WaitKeyOrClick(g, kAfterButtonSeconds);
                      return true;
                    },
                .typed =
                    [&](const std::string& key) {
                      if (key.size() == 1) answer = AnswerForKey(kind, key[0]);
                      return answer.has_value();
                    }});
  PointerErase(g);
  ClearCommandLine(g);
  DrawAreaFrame(g, in.focus, 0);
  return answer.value_or(0);
}

}  // namespace

int AskQuestion(Game& g, const std::string& question, int kind) {
  DiscardTypeAhead(g);
  g.prompt.TypedLine.clear();
  g.platform->AwaitInput(Platform::Awaiting::kAnswer, StripColorCodes(question));
  const int answer = g.settings.DisplayMode == display::kText ? AskInText(g, question, kind)
                                                              : AskOnCommandLine(g, question, kind);
  g.platform->AwaitInput(Platform::Awaiting::kCommand, {});
  return answer;
}

void PauseBetweenCommands(Game& g, double seconds) {
  std::string& ahead = g.prompt.TypedAhead;
  const double start = g.platform->Elapsed();
  PointerSaveUnder(g);
  PointerDraw(g);
  for (;;) {
    // Once the typed-ahead line is complete, the keys after it stay queued for the line after
    // that, and count as a key that cuts the pause short.
    bool cut = g.prompt.TypedAheadEntered;
    while (!g.prompt.TypedAheadEntered) {
      const std::string key = g.platform->ReadKey();
      if (key.empty()) break;
      cut = true;
      const auto code = static_cast<unsigned char>(key[0]);
      if (key.size() == 1 && code >= 32 && ahead.size() < kMaxCommandLine) ahead += key;
      if (key.size() == 1 && code == key::kBackspace && !ahead.empty()) ahead.pop_back();
      if (key.size() == 1 && code == key::kEnter && !ahead.empty()) g.prompt.TypedAheadEntered = true;
    }
    PointerTrack(g);
    if (MouseClicked(g) == 1) cut = true;
    if (cut || g.platform->Elapsed() - start >= seconds) break;
    g.platform->IdleUntil(start + seconds);
  }
  PointerErase(g);
}

void WaitKeyOrClick(Game& g, double seconds) {
  const double start = g.platform->Elapsed();
  DiscardTypeAhead(g);
  PointerSaveUnder(g);
  PointerDraw(g);
  for (;;) {
    bool pressed = !g.platform->ReadKey().empty();
    PointerTrack(g);
    if (MouseClicked(g) == 1) pressed = true;
    if (pressed || g.platform->Elapsed() - start >= seconds) break;
    g.platform->IdleUntil(start + seconds);
  }
  PointerErase(g);
}

}  // namespace qv
