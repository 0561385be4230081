// The colour-code printer: every text that reaches the text screen goes through here.
#include <string>

#include "basic/classic_numbers.h"
#include "textlib/ansi_sequences.h"
#include "textlib/colour_codes.h"
#include "textlib/textlib.h"

namespace qv {

namespace {

constexpr char kBacktick = '`';
constexpr char kEsc = 27;
constexpr char kBell = 7;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Gathers printable bytes so that each run in one colour reaches the screen, and the front
// end, in one piece. Anything that changes colours or moves the cursor flushes first.
class ScreenWriter {
 public:
  explicit ScreenWriter(Game& g) : g_(g) {}

  void Put(char c) { run_ += c; }
  void Flush() {
    if (run_.empty()) return;
    g_.platform->PrintText(run_);
    run_.clear();
  }
  // Backspace: one column left on the same row, never past column 1; nothing is erased.
  void Backspace() {
    Flush();
    if (g_.platform->Text().Col() <= 1) return;
    g_.platform->PrintText("\b");
  }

 private:
  Game& g_;
  std::string run_;
};

}  // namespace

void PrintColored(Game& g, std::string_view text) {
  std::string s = g.settings.UpperCaseText == 1 ? UpperCase(text) : std::string(text);
  for (char& c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 147 || b == 148) c = '"';
  }

  ScreenWriter out(g);
  bool inEscape = false;
  std::string escape;
  bool codeNext = false;
  bool backgroundOrBlinkChanged = false;
  SavedCursor cursor;
  for (const char c : s) {
    if (c == '\b') {
      out.Backspace();
    } else if (c == kEsc) {
      inEscape = true;
      escape.assign(1, kEsc);
    } else if (inEscape && IsLetter(c)) {
      out.Flush();
      RunAnsiSequence(g, escape, c, cursor);
      inEscape = false;
      escape.clear();
    } else if (inEscape) {
      escape += c;
    } else if (codeNext) {
      codeNext = false;
      out.Flush();
      if (ApplyColourCode(g, c)) backgroundOrBlinkChanged = true;
    } else if (c == kBacktick) {
      codeNext = true;
    } else if (c == '\n' || c == '{' || c == '}' || c == kBell) {
      // markers, and the bell, which the screen would not show anyway
    } else {
      // Carriage return ends the line; every other byte is a glyph of the character set.
      out.Put(c);
    }
  }
  out.Flush();
  if (backgroundOrBlinkChanged) {
    g.text.CodeFg = 3;
    g.text.CodeBg = 0;
    g.text.BlinkAdd = 0;
    g.platform->Text().SetColour(3, 0);
  }
}

}  // namespace qv
