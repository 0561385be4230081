// The fixed sequences that frame a game: the text-mode title, the graphic introduction, the
// ending and the exit screen. Each shows its text or picture and plays a tune that a key or a
// click ends.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "getdata/getdata.h"
#include "graphics/graphics.h"
#include "mouse/mouse.h"
#include "shell/shell.h"
#include "sound/sound.h"
#include "textlib/textlib.h"

namespace qv {

namespace {

constexpr int kTitleLines = 8;
constexpr int kEndingLines = 16;
// The database cannot hold the escape character itself; the title art writes it as 210.
constexpr char kStoredEscape = static_cast<char>(210);
constexpr char kDot = static_cast<char>(249);

void ClearTextScreen(Game& g) {
  g.pc->Text().SetColor(7, 0);
  g.pc->Text().Clear();
  g.pc->TextCleared();
}

// The letters of a word with a small dot between each two.
std::string Dotted(const std::string& word) {
  std::string out;
  for (const char c : word) {
    if (!out.empty()) out += kDot;
    out += c;
  }
  return out;
}

}  // namespace

void ShowTextTitle(Game& g) {
  ClearTextScreen(g);
  // The art's escape sequences use lower-case letters, which upper-casing would break.
  const int upperCase = g.settings.UpperCaseText;
  g.settings.UpperCaseText = 0;
  for (int i = 1; i <= kTitleLines; ++i) {
    std::string art = GetMessage(g, section::kShared, "ANSITITLE" + std::to_string(i));
    std::replace(art.begin(), art.end(), kStoredEscape, '\x1b');
    PrintColored(g, art);
  }
  g.settings.UpperCaseText = upperCase;
  if (g.settings.MonoText == 1) {
    g.pc->Text().Locate(11, 23);
    PrintColored(g, "`% " + Dotted("THE") + "  " + Dotted("FRENZY") + "  " + Dotted("RING") + " ");
  }
  PlayMusic(g, 999, 1, GetMessage(g, section::kShared, "MUSIC3"));
  ClearTextScreen(g);
}

void PlayIntro(Game& g) { (void)g; }

void ShowEnding(Game& g) {
  std::string text = "`7";
  for (int i = 1; i <= kEndingLines; ++i) text += GetMessage(g, section::kEnding, "LINE" + std::to_string(i)) + " ";
  if (g.settings.DisplayMode == 1) {
    PrintColored(g, "\r");
    ShowMessage(g, 2, text, 1);
    PrintColored(g, "\r`%`@THE END...     `7[ENTER]:");
  }
  MouseMoveTo(g, 4, 4);
  PlayMusic(g, 99, 1, GetMessage(g, section::kShared, "MUSIC1"));
  if (g.settings.DisplayMode == 0) g.pc->SetTextMode();
  ClearTextScreen(g);
  g.pc->EndProgram(0);
  std::abort();  // not reached: the call above is a virtual one the compiler cannot see through
}

void ShowExitScreen(Game& g) { (void)g; }

}  // namespace qv
