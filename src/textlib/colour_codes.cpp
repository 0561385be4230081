// The colour-code format shared by every text of the game: a backtick followed by one
// character changes the colour and is never shown.
#include "textlib/colour_codes.h"

#include <algorithm>

#include "textlib/textlib.h"

namespace qv {

namespace {

// Foreground of each code character that sets one; -1 for characters that do not.
int CodeForeground(char c) {
  if (c >= '1' && c <= '9') return c - '0';
  switch (c) {
    case '0':
      return 10;
    case '!':
      return 11;
    case '@':
      return 12;
    case '#':
      return 13;
    case '$':
      return 14;
    case '%':
    case '^':
      return 15;
    case '}':
      return 0;
    default:
      return -1;
  }
}

// Whole number from 0 to n-1 out of one random number in [0, 1), kept in range even when the
// generator rounds up to 1.
int RandomBelow(Game& g, int n) {
  return std::min(n - 1, static_cast<int>(static_cast<float>(n) * g.rng.Next()));
}

void SetCodeForeground(Game& g, int colour) {
  g.text.CodeFg = colour;
  TextScreen& screen = g.platform->Text();
  screen.SetColour(colour + g.text.BlinkAdd, screen.Background());
}

void SetCodeBackground(Game& g, int colour) {
  g.text.CodeBg = colour;
  TextScreen& screen = g.platform->Text();
  screen.SetColour(screen.Foreground(), colour);
}

}  // namespace

bool ApplyColourCode(Game& g, char c) {
  TextlibState& t = g.text;
  if (g.settings.MonoText == 1) {
    if (c == '%') SetCodeForeground(g, 15);
    if (c == '7') SetCodeForeground(g, 7);
    return false;
  }
  if (const int fg = CodeForeground(c); fg >= 0) {
    SetCodeForeground(g, fg);
    return false;
  }
  if (c >= 'a' && c <= 'g') {
    SetCodeBackground(g, c - 'a' + 1);
  } else if (c == 'h') {
    SetCodeBackground(g, 0);
  } else if (c == 'i') {
    SetCodeBackground(g, RandomBelow(g, 8));
  } else if (c == '`') {
    t.BlinkAdd = t.BlinkAdd == 0 ? 16 : 0;
    SetCodeForeground(g, t.CodeFg);
  } else if (c == '&') {
    SetCodeForeground(g, RandomBelow(g, 15) + 1);
    return false;
  } else if (c == '(') {
    t.BlinkAdd = 0;
    SetCodeForeground(g, t.CodeFg);
    return false;
  } else {
    return false;
  }
  return true;
}

std::string StripColorCodes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '`') {
      ++i;  // the code character goes with its backtick
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace qv
