// The fixed sequences that frame a game: the text-mode title, the graphic introduction, the
// ending and the exit screen. Each shows its text or picture and plays a tune that a key or a
// click ends.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "getdata/getdata.h"
#include "graphics/graphics.h"
#include "mouse/mouse.h"
#include "parser/parser.h"
#include "shell/shell.h"
#include "sound/sound.h"
#include "textlib/textlib.h"
#include "world/calendar.h"

namespace qv {

namespace {

constexpr int kTitleLines = 8;
constexpr int kEndingLines = 16;
// The database cannot hold the escape character itself; the title art writes it as 210.
constexpr char kStoredEscape = static_cast<char>(210);
constexpr char kDot = static_cast<char>(249);
constexpr int kEndingColour = 199;
// What the text stream says for the title art and the title picture of the introduction, and
// for the introduction's first picture.
constexpr std::string_view kTitleForReaders = "Quorvex: The Frenzy Ring. Press a key.";
constexpr std::string_view kNightForReaders = "The asylum at night. Press a key.";

void ClearTextScreen(Game& g) {
  g.platform->Text().SetColour(7, 0);
  g.platform->ClearText();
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

struct PlacedText {
  const char* text;
  int x, y;
};

// Texts in the panel font in white on a full-screen picture.
void DrawTexts(Game& g, std::initializer_list<PlacedText> texts) {
  for (const PlacedText& t : texts) {
    int x = t.x;
    int y = t.y;
    int colour = 255;
    DrawPanelText(g, t.text, x, y, colour);
  }
}

}  // namespace

void ShowTextTitle(Game& g) {
  ClearTextScreen(g);
  g.platform->Stream().BeginDecoration(kTitleForReaders);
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
    g.platform->Text().Locate(11, 23);
    PrintColored(g, "`% " + Dotted("THE") + "  " + Dotted("FRENZY") + "  " + Dotted("RING") + " ");
  }
  PlayMusic(g, 999, 1, GetMessage(g, section::kShared, "MUSIC3"));
  ClearTextScreen(g);
  g.platform->Stream().EndDecoration(g.platform->Text());
}

void PlayIntro(Game& g) {
  SayToReader(g, kNightForReaders);
  ShowPicture(g, "4", picture_kind::kFullScreen);
  DrawTexts(g, {{"[CLICK]", 17, 10}, {" -or-", 20, 18}, {"[ANY KEY]", 11, 26}});
  FadeIn(g);
  MouseMoveTo(g, 4, 4);
  PlayMusic(g, 0, 1, "@c..c.......c..c.......c..c.......@c+..c+...");
  SayToReader(g, kTitleForReaders);
  ShowPicture(g, "3", picture_kind::kFullScreen);
  DrawTexts(g, {{"[CLICK]", 267, 167}, {" -or-", 270, 175}, {"[ANY KEY]", 261, 183}});
  FadeIn(g);
  PlayMusic(g, 999, 1, GetMessage(g, section::kShared, "MUSIC3"));
}

void ShowEnding(Game& g) {
  ForgetAutosave(g);  // the game is over: nothing to continue at the next start
  const bool graphic = g.settings.DisplayMode == display::kGraphic;
  if (graphic) ShowPicture(g, "5", picture_kind::kFullScreen);
  std::string text = "`7";
  for (int i = 1; i <= kEndingLines; ++i) {
    const std::string line = GetMessage(g, section::kEnding, "LINE" + std::to_string(i));
    text += line + " ";
    if (graphic) {
      int x = 4;
      int y = 8 * i - 6;
      int colour = kEndingColour;
      DrawPanelText(g, line, x, y, colour);
    }
  }
  if (!graphic) {
    PrintColored(g, "\r");
    ShowReply(g, text);
    PrintColored(g, "\r`%`@THE END...     `7[ENTER]:");
  }
  if (graphic) {
    SayToReader(g, text);
    FadeIn(g);
  }
  MouseMoveTo(g, 4, 4);
  PlayMusic(g, 99, 1, GetMessage(g, section::kShared, "MUSIC1"));
  // A teleprinter cannot cut the tune short, and skips it: it waits for the line that THE END
  // asks for instead.
  if (!graphic && g.platform->LineMode()) g.platform->ReadLine();
  if (graphic) {
    FadeOut(g);
    g.platform->SetTextMode();
  }
  ClearTextScreen(g);
  g.platform->EndProgram(0);
  std::abort();  // not reached: the call above is a virtual one the compiler cannot see through
}

void ShowExitScreen(Game& g) {
  if (InDateWindow(g) != 0) return;
  ShowPicture(g, "1", picture_kind::kFullScreen);
  FadeIn(g);
  PlayMusic(g, 3, 1, GetMessage(g, section::kShared, "MUSIC2"));
}

}  // namespace qv
