// Progress is never lost when the program is closed: the window closed, the terminal hung up or
// QUIT answered yes all write the autosave record, and the next start offers to continue.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "frontends/headless/script.h"
#include "getdata/getdata.h"
#include "parser/parser.h"
#include "parser/save_game.h"
#include "session.h"
#include "shell/shell.h"
#include "support/file_size_limit.h"

namespace qv::test {
namespace {

constexpr char kSaves[] = "QuorVex.SGM";
constexpr int kCup = 1;

bool Carried(Game& g, int object) { return ObjectLocation(g, object) == loc::kCarried; }

std::vector<ScriptStep> Close() { return ParseScript("close").steps; }

// The saved-game file of a game closed after LOOK AT DESK and GET CUP, and the game's record.
std::string LeftGame() {
  Session first;
  first.Run("TQY", "look at desk\rget cup\r", Close());
  return first.Files().at(kSaves);
}

std::string Record(const std::string& file, int n) {
  return file.substr(static_cast<size_t>(n - 1) * kSaveRecordSize, kSaveRecordSize);
}

// A file whose nine positions hold games (or what the game takes for them).
std::string WithPositionsUsed(std::string file, int used) {
  for (int n = 1; n <= used; ++n)
    file.replace((n - 1) * kSaveRecordSize, kSaveRecordSize, kSaveRecordSize, 'p');
  return file;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(Autosave, ClosingOrQuittingKeepsTheGameForTheNextStart) {
  struct Case {
    const char* name;
    const char* typed;
    bool close;  // closed from outside, rather than by the typed QUIT
  };
  const Case cases[] = {
      {"the window closed", "look at desk\rget cup\r", true},
      {"QUIT answered yes", "look at desk\rget cup\rquit\ry\r", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session first;
    const std::string positions(kSaveRecordSize, 'p');
    first.Put(kSaves, positions);
    EXPECT_EQ(first.Run("TQY", c.typed, c.close ? ParseScript("close").steps : std::vector<ScriptStep>{}), 0);
    ASSERT_TRUE(Carried(first.g, kCup));
    const std::string file = first.Files().at(kSaves);
    // Records 1 to 109 are as they were, or undo records of this run.
    EXPECT_EQ(file.substr(0, kSaveRecordSize), positions);
    ASSERT_EQ(file.size(), kAutosaveRecord * kSaveRecordSize);

    Session next;
    next.Put(kSaves, file);
    next.t.pc.Type("y\r");
    EXPECT_EQ(next.Run("TQY", "quit\ry\r"), 0);
    EXPECT_NE(next.Seen().find("Your saved game is now loaded"), std::string::npos) << next.Seen();
    EXPECT_TRUE(Carried(next.g, kCup));
  }
}

// The question takes one answer: asked when there is no autosave, it would take the first
// command and the cup would stay where it is.
TEST(Autosave, NoIsANewGameAndAFileWithoutTheRecordIsNotAsked) {
  {
    Session s;
    s.Put(kSaves, std::string(kSaveRecordSize, 'p'));
    EXPECT_EQ(s.Run("TQY", "look at desk\rget cup\rquit\ry\r"), 0);
    EXPECT_TRUE(Carried(s.g, kCup));
  }
  {
    Session first;
    EXPECT_EQ(first.Run("TQY", "look at desk\rget cup\rquit\ry\r"), 0);
    Session next;
    next.Put(kSaves, first.Files().at(kSaves));
    next.t.pc.Type("n\r");
    EXPECT_EQ(next.Run("TQY", "quit\ry\r"), 0);
    EXPECT_EQ(next.Seen().find("Your saved game is now loaded"), std::string::npos) << next.Seen();
    EXPECT_FALSE(Carried(next.g, kCup));
  }
}

// The program killed outright: no signal handler, no closing step. The autosave record written
// after the last command is all there is, and it carries the undo moves with it.
TEST(Autosave, AKilledGameContinuesAtItsLastCommandWithItsUndoMoves) {
  Session s;
  {
    Program game(s.t.dir, PlainGame({"--seed", "1", "T", "Q"}));
    game.Type("\nlook at desk\nget cup\nw\n");
    // The move west is done once its room and the prompt after it are out.
    ASSERT_TRUE(game.ReadUntil(
        [](const std::string& out) {
          const size_t at = out.find("THE ASYLUM ENTRANCE");
          return at != std::string::npos && out.find("Your Command:", at) != std::string::npos;
        },
        60))
        << game.Output();
    game.Signal(SIGKILL);
    ASSERT_TRUE(game.Wait(60));
  }
  Program next(s.t.dir, PlainGame({"--seed", "1", "T", "Q"}));
  next.Type("y\ni\nundo\ni\nundo\nundo\nundo\nquit\ny\n");
  next.EndInput();
  ASSERT_TRUE(next.Wait(60)) << next.Output();
  EXPECT_EQ(next.Status(), 0) << next.Output();
  const std::string seen = next.Output();
  std::string expected[] = {"Continue where you left off?",
                            "THE ASYLUM ENTRANCE",
                            "You're carrying: a cup",
                            "\"W\" is now undone",
                            "YOUR OFFICE",
                            "You're carrying: a cup",
                            "\"GET CUP\" is now undone",
                            "\"LOOK AT DESK\" is now undone",
                            "No commands can be undone at this time."};
  size_t at = 0;
  for (const std::string& text : expected) {
    at = seen.find(text, at);
    ASSERT_NE(at, std::string::npos) << "missing in order: " << text << "\n" << seen;
  }
}

// Only Y or N answers "Continue where you left off?": a stray key is asked again. A No keeps the
// game left in the first free position and says which; with none free the player confirms, and
// a second No goes back to the game left.
TEST(Autosave, OnlyYOrNAnswersAndNoNeverLosesTheGameLeft) {
  const std::string left = LeftGame();
  {
    SCOPED_TRACE("stray keys, then Y");
    Session next;
    next.Put(kSaves, left);
    next.t.pc.Type("\r");
    next.t.pc.Type("\x1b");
    next.t.pc.Type(" \r");
    next.t.pc.Type("y\r");
    EXPECT_EQ(next.Run("TQY", "quit\ry\r"), 0);
    EXPECT_TRUE(Carried(next.g, kCup)) << next.Seen();
  }
  {
    SCOPED_TRACE("N, with position 1 used");
    Session next;
    next.Put(kSaves, WithPositionsUsed(left, 1));
    next.t.pc.Type("n\r");
    EXPECT_EQ(next.Run("TQY", "quit\ry\r"), 0);
    EXPECT_FALSE(Carried(next.g, kCup));
    EXPECT_NE(next.Seen().find("The game you left is kept as saved game #2. Type LOAD 2 to go back to it."),
              std::string::npos)
        << next.Seen();
    const std::string file = next.Files().at(kSaves);
    SaveRecord kept;
    ASSERT_TRUE(DecodeSaveRecord(Record(file, 2), kept));
    EXPECT_EQ(kept.objectLocation[kCup], loc::kCarried);
    // Set aside, it is not offered again.
    EXPECT_EQ(Record(file, kAutosaveRecord), std::string(kSaveRecordSize, '\0'));
  }
  {
    SCOPED_TRACE("N with every position used, then N again");
    Session next;
    next.Put(kSaves, WithPositionsUsed(left, kSavePositions));
    next.t.pc.Type("n\rn\r");
    EXPECT_EQ(next.Run("TQY", "quit\ry\r"), 0);
    EXPECT_NE(next.Seen().find("No save position is free"), std::string::npos) << next.Seen();
    EXPECT_TRUE(Carried(next.g, kCup));
  }
}

// The moves that lead to a death: the last one walks into a closet.
// One command to a line: a line of several pauses between them, which would swallow the keys of
// the next line.
constexpr char kToDeath[] =
    "look at desk\rget cup\rget cigarettes\rs\rfill cup\rn\runplug fridge\rput cup in fridge\rw\r"
    "talk to man\rtalk to man\rask man about key\rget pill\reat pill\rlook at west chair\rget tray\re\r"
    "unlock east door\ropen east door\re\rs\rgive cigarettes to jenkins\ropen southwest door\rsw\rw\r";

// Quitting at the death menu, or closing the program anywhere in it, keeps the world from before
// the fatal move; the ending leaves nothing to continue.
TEST(Autosave, TheDeathMenuKeepsTheWorldBeforeTheFatalMoveAndTheEndingLeavesNothing) {
  struct Case {
    const char* name;
    const char* answers;
    bool close;
  };
  const Case cases[] = {
      {"quit at the menu", "q\r", false},
      {"closed at the menu", "", true},
      {"closed at the restore question", "r\r", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.Put(kSaves, WithPositionsUsed(std::string(), 1));
    s.Run("TQY", std::string(kToDeath) + c.answers, c.close ? Close() : std::vector<ScriptStep>{});
    ASSERT_EQ(s.g.state.outcome, CommandOutcome::kDied) << s.Seen();
    SaveRecord kept;
    ASSERT_TRUE(DecodeSaveRecord(Record(s.Files().at(kSaves), kAutosaveRecord), kept));
    EXPECT_EQ(kept.room, s.g.state.undoRoom);
    EXPECT_EQ(kept.objectLocation, s.g.state.undoObjectLocation);
    EXPECT_EQ(kept.stateValue, s.g.state.undoStateValue);
    EXPECT_NE(kept.room, s.g.state.currentRoom);  // the closet the player died in
  }
  {
    SCOPED_TRACE("the ending");
    Session s;
    s.Run("TQY", "look at desk\rget cup\r");
    try {
      ShowEnding(s.g);
    } catch (const ProgramEnded&) {
    }
    Session next;
    next.Put(kSaves, s.Files().at(kSaves));
    EXPECT_EQ(next.Run("TQY", "quit\ry\r"), 0);
    EXPECT_EQ(next.Seen().find("Continue where you left off?"), std::string::npos) << next.Seen();
  }
}

// A QUIT whose autosave cannot be written says so and asks again: N plays on, Y quits all the
// same. The failure after each command is told once.
TEST(Autosave, AQuitThatCannotKeepTheGameSaysSoAndAsksAgain) {
  Session s;
  FileSizeLimit limit(kSavePositions * kSaveRecordSize);
  EXPECT_EQ(s.Run("TQY", "look at desk\rget cup\rquit\ry\rn\rquit\ry\ry\r"), 0);
  const std::string seen = s.Seen();
  EXPECT_EQ(Count(seen, "Your game cannot be kept for the next start"), 1U) << seen;
  EXPECT_EQ(Count(seen, "Your game could not be kept for the next start"), 2U) << seen;
  EXPECT_EQ(Count(seen, "Your Command: quit"), 2U) << seen;
}

}  // namespace
}  // namespace qv::test
