// The text-mode line editor: a one-line input field at the cursor with an animated cursor,
// backspace, Escape and a history recalled with the arrow keys.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "basic/classic_numbers.h"
#include "textlib/textlib.h"

namespace qv {

namespace {

constexpr char kBs = '\b';

// The idle cursor's glyph per phase, and its colour code per colour phase.
constexpr std::array<char, 4> kSpinnerGlyphs = {'\\', static_cast<char>(179), '/', static_cast<char>(196)};
constexpr std::array<char, 4> kSpinnerColours = {'8', '7', '%', '7'};
// The cursor drawn after a typed character, per phase ("" for none).
constexpr std::array<std::string_view, 4> kTypingCursors = {"`%\xF9", "`#o", "`5O", ""};

std::string Repeat(char c, size_t n) { return std::string(n, c); }

bool IsExtended(const std::string& k, uint8_t scan) {
  return k.size() == 2 && k[0] == '\0' && static_cast<uint8_t>(k[1]) == scan;
}

// Draws the idle cursor for this phase and leaves the cursor on it.
void DrawSpinner(Game& g, int phase) {
  TextlibState& t = g.text;
  if (phase == 3) t.SpinColorPhase = (t.SpinColorPhase + 1) % 4;
  std::string s = "`";
  s += kSpinnerColours[static_cast<size_t>(t.SpinColorPhase)];
  s += kSpinnerGlyphs[static_cast<size_t>(phase)];
  s += kBs;
  PrintColored(g, s);
}

// One editing session: the field's state between keys.
struct Field {
  Game& g;
  std::string& text;
  size_t maxLength;
  size_t visible;      // columns shown; a longer text shows its last visible - 1 characters
  std::string prefix;  // white, then the field's colour: starts every print of typed text
  int useHistory;
  int phase = 0;
  size_t shown = 0;  // characters of the text on screen

  void Show(const std::string& s) { PrintColored(g, prefix + s); }

  // What the field shows of the text: all of it while it fits, else its end, leaving the last
  // column for the cursor.
  std::string Window() const {
    if (text.size() < visible || visible >= maxLength) return text;
    return text.substr(text.size() - (visible > 0 ? visible - 1 : 0));
  }

  // Removes the cursor glyph and the shown text, leaving the cursor where the text began.
  void EraseShown() {
    PrintColored(g, std::string(" ") + kBs + Repeat(kBs, shown) + Repeat(' ', shown) + Repeat(kBs, shown));
    shown = 0;
  }

  void ShowText() {
    const std::string w = Window();
    Show(w);
    shown = w.size();
  }

  // Shows a line of the history (nullptr: none to go to) in place of the text.
  void Recall(const std::string* line) {
    if (line == nullptr) return;
    EraseShown();
    text = *line;
    ShowText();
  }

  void Backspace() {
    if (text.empty()) return;
    if (text.size() >= visible) {  // scrolled sideways: show the window again
      EraseShown();
      text.pop_back();
      ShowText();
      return;
    }
    Show(std::string(" ") + kBs + kBs + " " + kBs);
    text.pop_back();
    --shown;
  }

  void Type(char c) {
    if (text.size() >= maxLength) {
      RefuseKey(g);
      return;
    }
    if (text.size() + 1 >= visible && visible < maxLength) {  // the field scrolls sideways
      EraseShown();
      text += c;
      ShowText();
    } else {
      Show(std::string(1, c));
      text += c;
      ++shown;
    }
    const std::string_view cursor = kTypingCursors[static_cast<size_t>(phase)];
    if (!cursor.empty()) PrintColored(g, std::string(cursor) + kBs + prefix.substr(2));
  }

  // Handles one key; false when the field is finished.
  bool Key(const std::string& k) {
    if (useHistory == 1 && IsExtended(k, key::kScanUp)) {
      Recall(g.text.history.Back(text));
    } else if (useHistory == 1 && IsExtended(k, key::kScanDown)) {
      Recall(g.text.history.Forward());
    } else if (k.size() == 1) {
      const auto c = static_cast<unsigned char>(k[0]);
      if (c == key::kEnter) return false;
      if (c == key::kEscape) {
        text.clear();
        return false;
      }
      if (c == key::kBackspace) {
        Backspace();
      } else if (c >= 32) {
        Type(k[0]);
      }
    }
    return true;
  }

  // Line-mode input: one whole line stands for the keys typed into the field. A one-character
  // field takes the line's first character as the answer; a longer field refuses a line that
  // does not fit whole, rather than run a command cut off in the middle, and takes the next.
  void TakeLine() {
    for (;;) {
      std::string typed;
      for (const char c : g.platform->ReadLine())
        if (static_cast<unsigned char>(c) >= 32) typed += c;
      if (maxLength > 1 && text.size() + typed.size() > maxLength) {
        PrintColored(g, "`4(That line is longer than " + std::to_string(maxLength) +
                            " characters; none of it was taken.)`7\r");
        continue;
      }
      typed.resize(std::min(typed.size(), maxLength - std::min(maxLength, text.size())));
      Show(typed);
      text += typed;
      return;
    }
  }

  void Remember() {
    if (useHistory == 1) g.text.history.Add(text);
  }

  void Run() {
    if (g.platform->LineMode()) {
      TakeLine();
      Remember();
      return;
    }
    double lastSpin = -1;
    while (true) {
      const std::string k = g.platform->ReadKey();
      if (k.empty()) {
        // The idle cursor turns a quarter on every tick of the clock.
        if (const double now = g.platform->Elapsed(); now != lastSpin) {
          lastSpin = now;
          DrawSpinner(g, phase);
          phase = (phase + 1) % 4;
        }
        g.platform->Idle();
        continue;
      }
      if (g.settings.KeyClick == 1) g.platform->KeyClick();
      if (!Key(k)) break;
    }
    Remember();
    PrintColored(g, std::string(" ") + kBs);
  }
};

}  // namespace

std::string EditLine(Game& g, int maxLength, std::string& text, char colorChar, int useHistory,
                     int visibleWidth) {
  std::string prefix = "`%`";
  prefix += colorChar;
  const auto longest = static_cast<size_t>(std::max(0, maxLength));
  Field field{.g = g,
              .text = text,
              .maxLength = longest,
              .visible = visibleWidth > 0 ? static_cast<size_t>(visibleWidth) : longest,
              .prefix = prefix,
              .useHistory = useHistory};
  if (useHistory == 1) g.text.history.StartBrowsing();
  // What the player types is their own; the text stream leaves it out.
  g.platform->Stream().TypingBegins();
  field.ShowText();
  field.Run();
  g.platform->Stream().TypingEnds();
  return text;
}

bool RefuseKey(Game& g) {
  constexpr double kQuietSeconds = 0.1;
  const double now = g.platform->Elapsed();
  const double last = std::exchange(g.text.lastRefusal, now);
  if (last >= 0 && now - last < kQuietSeconds) return false;
  g.platform->KeyClick();
  g.platform->Bell();
  return true;
}

}  // namespace qv
