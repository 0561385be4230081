// Start-up: switches, the display-mode choice with its fall-back notice, the first room, and
// hand-over to the command loop. Also the shut-down.
#include "shell/startup.h"

#include <cmath>
#include <cstdlib>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "graphics/graphics.h"
#include "mouse/mouse.h"
#include "parser/parser.h"
#include "shell/shell.h"
#include "textlib/textlib.h"
#include "world/calendar.h"

namespace qv {

namespace {

enum FallBackReason { kNoFallBack = 0, kNoVga = 1, kNoPictureArchive = 2 };

// The picture archive holds the font, 43 room pictures and 5 full-screen pictures in 4196
// records of 256 bytes. One that cannot be read or is shorter counts as missing, so the game
// falls back to text with the notice instead of showing pictures that are not there.
bool PictureArchiveUsable(Game& g) {
  constexpr uint64_t kArchiveBytes = 4196ULL * 256;
  uint64_t size = 0;
  return g.platform->ProbeFile(g.platform->DataPath("QUORVEX2.DAT"), &size) == FileStatus::kOk &&
         size >= kArchiveBytes;
}

FallBackReason ChooseDisplayMode(Game& g) {
  if (g.settings.DisplayMode != display::kGraphic) return kNoFallBack;
  FallBackReason reason = kNoFallBack;
  if (!PictureArchiveUsable(g)) {
    reason = kNoPictureArchive;
  } else if (!g.platform->SetVgaMode()) {
    reason = kNoVga;
  }
  if (reason != kNoFallBack) g.settings.DisplayMode = display::kText;
  return reason;
}

void PrintAt(Game& g, int row, int col, const std::string& text) {
  g.platform->Text().Locate(row, col);
  PrintColored(g, text);
}

// Tells the player, in text mode, why the game did not start in graphics.
void ShowFallBackNotice(Game& g, FallBackReason reason) {
  g.platform->ClearText();
  const auto note = [&](const char* key) { return GetMessage(g, section::kNotes, key); };
  PrintAt(g, 5, 5, note("NT1"));
  PrintAt(g, 7, 5, "`0Reason: ");
  if (reason == kNoPictureArchive) {
    PrintColored(g, note("NT2"));
    PrintAt(g, 8, 13, note("NT3"));
    PrintAt(g, 9, 13, note("NT4"));
    PrintAt(g, 10, 13, note("NT5"));
    PrintAt(g, 12, 4, note("NT6"));
  } else {
    PrintColored(g, note("NT7"));
    PrintAt(g, 9, 4, note("NT6"));
  }
  std::string answer;
  EditLine(g, 1, answer, '7', 1);
  g.platform->Text().SetColour(7, 0);
  g.platform->ClearText();
}

// The graphic screen: the mouse, the panel font, the introduction, then the game screen
// faded in.
void StartGraphicScreen(Game& g) {
  Settings& s = g.settings;
  s.MousePresent = s.MouseWanted == 1 ? MouseDetect(g) : 0;
  if (s.MousePresent == 1) MouseStart(g);
  LoadFont(g);
  MouseMoveTo(g, 4, 4);
  if (s.ShowIntro == 1) PlayIntro(g);
  ShowPicture(g, "2", picture_kind::kFullScreen);
  FadeIn(g);
}

}  // namespace

// The switch letters, tested in this order anywhere in the upper-cased command tail.
void ReadSwitches(Settings& s, std::string_view commandTail) {
  const std::string tail = UpperCase(commandTail);
  const auto has = [&](char letter) { return tail.find(letter) != std::string::npos; };
  if (has('T')) s.DisplayMode = display::kText;
  if (has('B')) s.DisplayMode = display::kText, s.MonoText = 1;
  if (has('Q')) s.KeyClick = 0, s.MusicOn = 0;
  if (has('C')) s.KeyClick = 1;
  if (has('M')) s.MouseWanted = 0;
  if (has('U')) s.UpperCaseText = 1;
  if (has('Y')) s.ShowIntro = 0;
}

void RunGame(Game& g, std::string_view commandTail) {
  Settings& s = g.settings;
  PrintColored(g, "Loading....\r");
  if (!MessageDatabasePresent(g)) {
    g.platform->SetExitMessage("quorvex: " + MessageDatabaseProblem(g));
    g.platform->EndProgram(1);
  }
  if (s.FixedSeed >= 0) {
    g.rng.Seed(static_cast<uint32_t>(s.FixedSeed));
  } else {
    g.rng.Seed(static_cast<uint32_t>(static_cast<int64_t>(-g.platform->TimeOfDay() * 1000.0)));
  }
  ReadSwitches(s, commandTail);

  g.shell.lastRoom = 0;
  StartNewGame(g);
  CopyStateForUndo(g);
  // A game left when the program was last closed goes on without the introduction.
  std::string setAside;  // where the game left was kept, when the player chose a new one
  const bool continued = ContinueFromAutosave(g, setAside) == 1;
  if (continued) s.ShowIntro = 0;

  const FallBackReason reason = ChooseDisplayMode(g);
  if (s.DisplayMode == display::kText && reason != kNoFallBack) ShowFallBackNotice(g, reason);

  if (s.DisplayMode == display::kGraphic) StartGraphicScreen(g);

  if (s.DisplayMode == display::kGraphic) {
    s.DescWidth = 26;
    s.MsgWidth = 50;
  } else {
    s.DescWidth = 79;
    s.MsgWidth = 79;
  }

  const int room = CurrentRoom(g);
  ShowRoomPicture(g, room);
  SetRoomExits(g, room);
  std::string description = DescribeRoom(g, room);
  if (s.DisplayMode == display::kGraphic) description = StripColorCodes(description);
  WrapIntoPane(g, description, s.DescWidth, pane::kDescription, 1);

  if (s.DisplayMode == display::kText) {
    InitAnsiColors(g);
    ShowTextTitle(g);
  }
  if (continued) {
    ShowMessage(g, pane::kMessages, "`2Your saved game is now loaded. Thank you.", 1);
  } else {
    ShowIntroduction(g);
    if (!setAside.empty()) ShowMessage(g, pane::kMessages, setAside, 1);
  }
  ShowRoomTitle(g, RoomName(g, room));
  ShowPane(g, pane_action::kRedraw, pane::kDescription);
  SayToReader(g, description);

  if (InDateWindow(g) == 1 && FileExists(g, "QUORVEX.SOL") == 0)
    ApplyCommandRules(g, section::kWalkthrough, "");
  DiscardTypeAhead(g);
  g.platform->OnClose([&g] { AutoSave(g); });
  RunCommandLoop(g);
}

void ShutDown(Game& g) {
  if (g.settings.DisplayMode == display::kGraphic) {
    ShowExitScreen(g);
    g.platform->SetTextMode();
  }
  g.platform->Text().SetColour(7, 0);
  g.platform->ClearText();
  g.platform->EndProgram(0);
  std::abort();  // EndProgram does not return
}

}  // namespace qv
