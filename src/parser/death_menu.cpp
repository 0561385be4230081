// The death and restart menu: after a fatal move the player quits, takes the move back,
// restores a saved position or starts over; a failed undo or restore falls through to a new
// game, so play always goes on in a consistent world.
#include "getdata/getdata.h"
#include "graphics/graphics.h"
#include "parser/parser.h"
#include "prompt/prompt.h"
#include "shell/shell.h"
#include "sound/sound.h"
#include "textlib/textlib.h"

namespace qv {

namespace {

// Beside the menu's answers (death_choice): the player declined to start over.
constexpr int kNothing = 5;

}  // namespace

void RunDeathMenu(Game& g, const std::string& command, int kind) {
  g.state.deathMenuRan = true;
  int choice = kNothing;
  if (kind == death_menu::kDied) {
    EndTypedLine(g);
    if (g.settings.MusicOn == 1) PlayMusic(g, 0, 1, "$C#F@F.D.C..");
    // The text-mode question answers 0 for Enter alone or an unlisted letter; a stray key must
    // not end the game, so the menu asks until it gets one of its four letters. Quitting keeps
    // the world from before the fatal move for the next start, or asks again when it cannot.
    do {
      choice = AskQuestion(g,
                           "`2(`%Q`7`2)`0uit`7, `2(`%U`7`2)`0ndo Move`7, `2(`%R`7`2)`0estore`7, "
                           "`2(`%S`7`2)`0tart Over`2:",
                           question::kDeathMenu);
    } while (choice == 0 || (choice <= death_choice::kQuit && AutoSaveBeforeQuit(g) == 0));
  } else {
    choice = AskQuestion(g, GetMessage(g, section::kNotes, "NT9"), question::kYesNo) == 1
                 ? death_choice::kStartOver
                 : kNothing;
  }
  if (g.settings.DisplayMode == display::kText) PrintColored(g, "`7`7");

  if (choice == kNothing) return;
  if (choice <= death_choice::kQuit) ShutDown(g);
  if (choice == death_choice::kUndo) {
    // The committed copy still holds the world before the fatal command: write it as the
    // newest undo record and take it straight back.
    UndoStep(g, command);
    if (UndoStep(g, "UNDO") == 0) choice = death_choice::kStartOver;
  }
  if (choice == death_choice::kRestore) {
    // The committed copy keeps the world before the fatal move until a game is restored, so
    // closing the program at the restore questions keeps that world for the next start.
    if (RestoreGame(g, "LOAD") == 2) {
      ShowRestoredGame(g);
    } else {
      choice = death_choice::kStartOver;
    }
  }
  if (choice == death_choice::kStartOver) {
    StartNewGame(g);
    CopyStateForUndo(g);
    UndoStep(g, "RESET");
    ShowRoom(g, CurrentRoom(g));
    ShowReply(g,
              "`2You have started at the beginning. Type `0LOAD`2 to restore a saved game if you have one.");
  }
}

}  // namespace qv
