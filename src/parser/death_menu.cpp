// The death and restart menu: after a fatal move the player quits, takes the move back,
// restores a saved position or starts over; a failed undo or restore falls through to a new
// game, so play always goes on in a consistent world.
#include "getdata/getdata.h"
#include "graphics/graphics.h"
#include "parser/parser.h"
#include "shell/shell.h"
#include "sound/sound.h"
#include "textlib/textlib.h"

namespace qv {

namespace {

enum Choice { kQuit = 1, kUndo = 2, kRestore = 3, kStartOver = 4, kNothing = 5 };

void Show(Game& g, const std::string& text) { ShowMessage(g, pane::kMessages, text, 1); }

}  // namespace

void RunDeathMenu(Game& g, std::string command, int kind) {
  g.state.deathMenuRan = true;
  int choice = kNothing;
  if (kind == 1) {
    if (g.settings.MusicOn == 1) PlayMusic(g, 0, 1, "$C#F@F.D.C..");
    choice = AskQuestion(g,
                         "`2(`%Q`7`2)`0uit`7, `2(`%U`7`2)`0ndo Move`7, `2(`%R`7`2)`0estore`7, "
                         "`2(`%S`7`2)`0tart Over`2:",
                         3);
  } else {
    choice = AskQuestion(g, GetMessage(g, section::kNotes, "NT9"), question::kYesNo) == 1 ? kStartOver : kNothing;
  }
  if (g.settings.DisplayMode == display::kText) PrintColored(g, "`7`7");

  if (choice == kNothing) return;
  if (choice <= kQuit) ShutDown(g);
  if (choice == kUndo) {
    // The committed copy still holds the world before the fatal command: write it as the
    // newest undo record and take it straight back.
    UndoStep(g, command);
    if (UndoStep(g, "UNDO") == 0) choice = kStartOver;
  }
  if (choice == kRestore) {
    CopyStateForUndo(g);
    UndoStep(g, "RESET");
    if (RestoreGame(g, "LOAD") == 2) {
      ShowRoom(g, CurrentRoom(g));
      Show(g, "`2Your saved game is now loaded. Thank you.");
    } else {
      choice = kStartOver;
    }
  }
  if (choice == kStartOver) {
    StartNewGame(g);
    CopyStateForUndo(g);
    UndoStep(g, "RESET");
    ShowRoom(g, CurrentRoom(g));
    Show(g, "`2You have started at the beginning. Type `0LOAD`2 to restore a saved game if you have one.");
  }
}

}  // namespace qv
