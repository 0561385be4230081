// Questions and pauses: one-key answers to the game's questions, and short waits that a key
// or a click cuts short.
#include "graphics/graphics.h"
#include "mouse/mouse.h"
#include "shell/shell.h"
#include "textlib/textlib.h"

namespace qv {

namespace {

constexpr int kTypeAheadKeys = 16;
constexpr int kPendingClicks = 3;
constexpr int kCommandLinePane = 3;
constexpr int kQuestionX = 6, kQuestionY = 189, kQuestionColor = 250;

// The answer a key gives to a question of the kind on the graphic command line; -1 when the
// key is no answer and the question stays open.
int AnswerForKey(int kind, const std::string& key) {
  if (key.size() != 1) return -1;
  const char c = key[0];
  const bool escape = c == key::kEscape;
  switch (kind) {
    case 1:
      if (c == 'y' || c == 'Y') return 1;
      if (c == 'n' || c == 'N' || escape) return 0;
      return -1;
    case 2:
      if (c >= '1' && c <= '9') return c - '0';
      if (c == '0' || escape) return 0;
      return -1;
    case 3:
      if (c == 'q' || c == 'Q' || escape) return 1;
      if (c == 'u' || c == 'U') return 2;
      if (c == 'r' || c == 'R') return 3;
      if (c == 's' || c == 'S') return 4;
      return -1;
    default:
      if (c == key::kEnter || escape) return kind == 4 ? 1 : 0;
      return -1;
  }
}

// The question on the graphic command line, answered by its keys. The pane keys, the Enter and
// Quit buttons and the blinking cursor join this loop with the graphic command line.
int AskOnCommandLine(Game& g, const std::string& question, int kind) {
  DrawAreaFrame(g, kCommandLinePane, 1);
  PointerSaveUnder(g);
  PointerDraw(g);
  int x = kQuestionX, y = kQuestionY, color = kQuestionColor;
  DrawPanelText(g, question, x, y, color);
  int answer = -1;
  while (answer < 0) {
    const std::string key = g.pc->ReadKey();
    PointerTrack(g);
    if (key.empty()) {
      g.pc->Idle();
      continue;
    }
    PointerErase(g);
    answer = AnswerForKey(kind, key);
    PointerSaveUnder(g);
    PointerDraw(g);
  }
  PointerErase(g);
  DrawAreaFrame(g, kCommandLinePane, 0);
  return answer;
}

}  // namespace

void DiscardTypeAhead(Game& g) {
  for (int i = 0; i < kTypeAheadKeys; ++i) g.pc->ReadKey();
  for (int i = 0; i < kPendingClicks; ++i) MouseClicked(g);
}

int AskQuestion(Game& g, std::string question, int kind) {
  DiscardTypeAhead(g);
  if (g.settings.DisplayMode == 1) return AskInText(g, question, kind);
  return AskOnCommandLine(g, question, kind);
}

void WaitKeyOrClick(Game& g, double seconds) {
  const double start = g.pc->Elapsed();
  DiscardTypeAhead(g);
  PointerSaveUnder(g);
  PointerDraw(g);
  for (;;) {
    bool pressed = !g.pc->ReadKey().empty();
    PointerTrack(g);
    if (MouseClicked(g) == 1) pressed = true;
    if (pressed || g.pc->Elapsed() - start >= seconds) break;
    g.pc->Idle();
  }
  PointerErase(g);
}

}  // namespace qv
