#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "parser/parser.h"
#include "shell/shell.h"
#include "support/test_game.h"

namespace qv::test {
namespace {

// A game in the text display with the music off, two commands into play: the note taken in
// the office, then a step north. The fatal command that follows eats the note.
struct DyingGame {
  DyingGame() {
    t.UseMessages({{22, {":DESCRIPTION", "A small office."}},
                   {21, {":DESCRIPTION", "A long hallway."}},
                   {39, {":NT9", "Do you really want to start over?"}}});
    StartNewGame(g);
    g.settings.DisplayMode = display::kText;
    g.settings.MusicOn = 0;
    CopyStateForUndo(g);
    SetObjectLocation(g, obj::kNote, loc::kCarried);
    Command("get note");
    SetCurrentRoom(g, room::kEntrance);
    Command("north");
    SetObjectLocation(g, obj::kNote, loc::kUsedUp);
    SetStateValue(g, state::kCellDoorSouthWest, 3);
  }
  // What the dispatcher does after a command that changed the world.
  void Command(const std::string& raw) {
    UndoStep(g, raw);
    CopyStateForUndo(g);
  }
  // One-key answers, each confirmed with Enter; Escape stands alone.
  void Answer(const std::string& keys) {
    for (const char c : keys) t.pc.Type(c == '\x1b' ? std::string(1, c) : std::string(1, c) + "\r");
  }
  // Whether the text was shown, wherever its lines were wrapped.
  bool Said(const std::string& text) const {
    std::string shown = t.pc.Transcript();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return shown.find(text) != std::string::npos;
  }
  void ExpectNewGame() {
    EXPECT_EQ(CurrentRoom(g), room::kYourOffice);
    EXPECT_EQ(ObjectLocation(g, obj::kNote), room::kCell127Closet);
    EXPECT_EQ(ObjectLocation(g, obj::kSalt), room::kCell129Closet);
    EXPECT_EQ(StateValue(g, state::kCellDoorSouthWest), 0);
    EXPECT_EQ(StateValue(g, state::kElevatorFloor), 1);
    EXPECT_EQ(g.state.undoCount, 0);
    EXPECT_EQ(g.state.undoRoom, 22);
    EXPECT_TRUE(
        Said("You have started at the beginning. Type LOAD to restore a saved game if you have one."));
  }

  TestGame t;
  Game& g = t.g;
};

TEST(DeathMenu, QuitEndsTheProgram) {
  DyingGame d;
  d.Answer("q");
  EXPECT_THROW(RunDeathMenu(d.g, "eat note", death_menu::kDied), ProgramEnded);
}

// In the text display a stray key gives no choice at all: the menu asks again instead of
// ending the game, and only one of its four letters answers it.
TEST(DeathMenu, AStrayAnswerAsksAgain) {
  const std::string stray[] = {"\r", "x\r", "\x1b", "1\r"};
  for (const std::string& keys : stray) {
    SCOPED_TRACE(testing::PrintToString(keys));
    DyingGame d;
    d.t.pc.Type(keys);
    d.Answer("u");
    RunDeathMenu(d.g, "eat note", death_menu::kDied);
    EXPECT_EQ(CurrentRoom(d.g), room::kEntrance);
    EXPECT_EQ(ObjectLocation(d.g, obj::kNote), loc::kCarried);
    EXPECT_EQ(d.t.pc.KeysPending(), 0u);
  }
}

// Whatever the menu answers, the commands typed after the fatal one on the same line are
// dropped: they were meant for the world before the death.
TEST(DeathMenu, ADeathEndsTheTypedLine) {
  for (const std::string answer : {"u", "s", "r\x1b"}) {
    SCOPED_TRACE(answer);
    DyingGame d;
    d.g.shell.rest = "cut red wire with knife";
    d.g.shell.pending = 1;
    d.Answer(answer);
    RunDeathMenu(d.g, "eat note", death_menu::kDied);
    EXPECT_EQ(d.g.shell.pending, 0);
    EXPECT_EQ(d.g.shell.rest, "");
  }
}

TEST(DeathMenu, UndoMoveGoesBackToBeforeTheFatalCommand) {
  DyingGame d;
  d.Answer("u");
  RunDeathMenu(d.g, "eat note", death_menu::kDied);
  EXPECT_EQ(CurrentRoom(d.g), room::kEntrance);
  EXPECT_EQ(ObjectLocation(d.g, obj::kNote), loc::kCarried);
  EXPECT_EQ(StateValue(d.g, state::kCellDoorSouthWest), 0);
  EXPECT_EQ(d.g.state.undoCount, 2);
  // The commands before it can still be taken back.
  EXPECT_EQ(UndoStep(d.g, "UNDO"), 1);
  EXPECT_EQ(CurrentRoom(d.g), room::kYourOffice);
  EXPECT_EQ(UndoStep(d.g, "UNDO"), 1);
  EXPECT_EQ(ObjectLocation(d.g, obj::kNote), room::kCell127Closet);
  EXPECT_EQ(UndoStep(d.g, "UNDO"), 0);
}

TEST(DeathMenu, RestoreLoadsASavedGame) {
  DyingGame d;
  SaveGame(d.g, "save 2", "x");  // in the hallway, the note eaten
  SetCurrentRoom(d.g, room::kYourOffice);
  d.Answer("r2y");
  RunDeathMenu(d.g, "eat note", death_menu::kDied);
  EXPECT_EQ(CurrentRoom(d.g), room::kEntrance);
  EXPECT_EQ(ObjectLocation(d.g, obj::kNote), loc::kUsedUp);
  EXPECT_EQ(d.g.state.undoCount, 0);
  EXPECT_TRUE(d.Said("Your saved game is now loaded. Thank you."));
}

TEST(DeathMenu, ARestoreThatDoesNotHappenStartsOver) {
  enum SaveFile { kRemoved, kUndoRecordsOnly, kPosition2Saved };
  struct Case {
    const char* what;
    SaveFile file;
    std::string keys;
    const char* message;
  };
  const Case cases[] = {
      {"no saved-game file", kRemoved, "r2", "You haven't saved a game yet."},
      {"a position never saved", kUndoRecordsOnly, "r2", "Position #2 is empty"},
      {"the position question escaped", kPosition2Saved, "r\x1b", nullptr},
      {"the restore not confirmed", kPosition2Saved, "r2n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DyingGame d;
    if (c.file == kRemoved) std::filesystem::remove(d.t.dir + "/QuorVex.SGM");
    if (c.file == kPosition2Saved) SaveGame(d.g, "save 2", "x");
    d.Answer(c.keys);
    RunDeathMenu(d.g, "eat note", death_menu::kDied);
    if (c.message != nullptr) {
      EXPECT_TRUE(d.Said(c.message)) << d.t.pc.Transcript();
    }
    EXPECT_FALSE(d.Said("Your saved game is now loaded."));
    d.ExpectNewGame();
  }
}

TEST(DeathMenu, StartOverBeginsANewGame) {
  DyingGame d;
  d.Answer("s");
  RunDeathMenu(d.g, "eat note", death_menu::kDied);
  d.ExpectNewGame();
}

TEST(DeathMenu, TheRestartQuestion) {
  DyingGame d;
  d.Answer("n");
  RunDeathMenu(d.g, "restart", death_menu::kRestartAsked);
  EXPECT_EQ(CurrentRoom(d.g), room::kEntrance);
  EXPECT_EQ(ObjectLocation(d.g, obj::kNote), loc::kUsedUp);
  EXPECT_EQ(d.g.state.undoCount, 2);
  EXPECT_FALSE(d.Said("You have started"));

  d.Answer("y");
  RunDeathMenu(d.g, "restart", death_menu::kRestartAsked);
  d.ExpectNewGame();
}

}  // namespace
}  // namespace qv::test
