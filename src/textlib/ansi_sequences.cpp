#include "textlib/ansi_sequences.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "basic/classic_numbers.h"
#include "textlib/textlib.h"

namespace qv {

namespace {

constexpr int kLastRow = 24;
constexpr int kLastCol = 80;

// Screen colours of ANSI colours 30..37: normal and bold intensity, in colour and monochrome.
constexpr std::array<int, 8> kNormal = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr std::array<int, 8> kBold = {8, 12, 10, 14, 9, 13, 11, 15};
constexpr std::array<int, 8> kMonoNormal = {0, 7, 7, 7, 7, 7, 7, 7};
constexpr std::array<int, 8> kMonoBold = {7, 7, 7, 7, 7, 7, 7, 15};

// The decimal number in the (at most) two characters starting at index pos; 0 when there are
// none or they do not start with a number.
int ParamAt(std::string_view buffer, size_t pos) {
  if (pos >= buffer.size()) return 0;
  return static_cast<int>(ReadNumber(buffer.substr(pos, 2)));
}

// Index of the first ch at or after index from, or npos.
size_t FindFrom(std::string_view buffer, char ch, size_t from) {
  return from >= buffer.size() ? std::string_view::npos : buffer.find(ch, from);
}

// Screen colour of ANSI colour number (30..37) at the given intensity; anything else reads 0.
int AnsiColour(const TextlibState& t, int intensity, int number) {
  if (number < 30 || number > 37) return 0;
  return t.ansiColours[intensity == 1 ? 1 : 0][static_cast<size_t>(number - 30)];
}

void MoveCursor(Game& g, int row, int col) {
  g.platform->Text().Locate(row, col);
  g.platform->TextPrinted({});
}

void SetAnsiColours(Game& g, std::string_view buffer) {
  TextlibState& t = g.text;
  // Up to four parameters: the first at index 2, each further one after the next ";".
  std::array<int, 4> params{};
  size_t count = 1;
  params[0] = ParamAt(buffer, 2);
  size_t semi = FindFrom(buffer, ';', 2);
  while (count < params.size() && semi != std::string_view::npos && semi + 1 < buffer.size()) {
    params[count++] = ParamAt(buffer, semi + 1);
    semi = FindFrom(buffer, ';', semi + 1);
  }
  const auto used = std::span<const int>(params.data(), count);
  if (std::find(used.begin(), used.end(), 0) != used.end()) {
    t.AnsiBold = 0;
    t.AnsiFg = 37;
    t.AnsiBg = 40;
    t.AnsiBlink = 0;
  }
  if (std::find(used.begin(), used.end(), 5) != used.end()) t.AnsiBlink = 1;
  for (const int p : used) {
    if (p == 1) t.AnsiBold = 1;
    if (p >= 30 && p <= 39) t.AnsiFg = p;
    if (p >= 40) t.AnsiBg = p;
  }
  TextScreen& screen = g.platform->Text();
  int fg = screen.Foreground();
  int bg = screen.Background();
  if (t.AnsiFg != -1) {
    t.CodeFg = AnsiColour(t, t.AnsiBold, t.AnsiFg);
    fg = t.CodeFg + 16 * t.AnsiBlink;
  }
  if (t.AnsiBg != -1) {
    t.CodeBg = AnsiColour(t, 0, t.AnsiBg - 10);
    bg = t.CodeBg;
  }
  screen.SetColour(fg, bg);
}

void PlaceCursor(Game& g, std::string_view buffer) {
  int row = 1;
  int col = 1;
  if (buffer.size() == 2 && buffer[1] == '[') {
    // no parameters: home
  } else if (const size_t q = FindFrom(buffer, '?', 1); q != std::string_view::npos) {
    row = ParamAt(buffer, q + 1);
  } else if (buffer.find(';') == std::string_view::npos) {
    row = ParamAt(buffer, 2);
  } else {
    const size_t semi = FindFrom(buffer, ';', 3);
    row = ParamAt(buffer, 2);
    col = semi == std::string_view::npos ? 0 : ParamAt(buffer, semi + 1);
  }
  MoveCursor(g, std::clamp(row, 1, kLastRow), std::clamp(col, 1, kLastCol));
}

// The count of a cursor-movement sequence: the number after "[", at least 1.
int MoveCount(std::string_view buffer) {
  const size_t open = buffer.find('[');
  return std::max(1, open == std::string_view::npos ? 0 : ParamAt(buffer, open + 1));
}

void EraseToEndOfLine(Game& g) {
  const TextScreen& screen = g.platform->Text();
  const int row = screen.Row();
  const int col = screen.Col();
  const std::string blanks(static_cast<size_t>(std::max(0, kLastCol - col)), ' ');
  g.platform->PrintText(blanks);
  MoveCursor(g, row, col);
}

void ClearScreen(Game& g) {
  g.platform->Text().SetColour(7, 0);
  g.platform->ClearText();
}

}  // namespace

void InitAnsiColors(Game& g) {
  TextlibState& t = g.text;
  t.AnsiBold = t.AnsiFg = t.AnsiBg = -1;
  const bool mono = g.settings.MonoText == 1;
  // Plain std::copy: the browser build's C++ library has no range algorithms yet.
  const auto& normal = mono ? kMonoNormal : kNormal;
  const auto& bold = mono ? kMonoBold : kBold;
  std::copy(normal.begin(), normal.end(), t.ansiColours[0].begin());
  std::copy(bold.begin(), bold.end(), t.ansiColours[1].begin());
}

void RunAnsiSequence(Game& g, std::string_view buffer, char final, SavedCursor& cursor) {
  TextScreen& screen = g.platform->Text();
  switch (final) {
    case 'm':
      return SetAnsiColours(g, buffer);
    case 'H':
    case 'h':
    case 'F':
    case 'f':
      return PlaceCursor(g, buffer);
    case 'A':
      return MoveCursor(g, std::max(1, screen.Row() - MoveCount(buffer)), screen.Col());
    case 'B':
      return MoveCursor(g, std::min(kLastRow, screen.Row() + MoveCount(buffer)), screen.Col());
    case 'C':
      return MoveCursor(g, screen.Row(), std::min(kLastCol, screen.Col() + MoveCount(buffer)));
    case 'D':
      return MoveCursor(g, screen.Row(), std::max(1, screen.Col() - MoveCount(buffer)));
    case 'K':
      return EraseToEndOfLine(g);
    case 'J':
      return ClearScreen(g);
    case 's':
      cursor = {true, screen.Row(), screen.Col()};
      return;
    case 'u':
      if (cursor.saved) MoveCursor(g, cursor.row, cursor.col);
      return;
    default:
      return;
  }
}

}  // namespace qv
