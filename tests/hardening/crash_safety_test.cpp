// Saving survives the program being killed at any moment. Two child processes play at once on
// the real game data in one folder, each writing an undo record and the autosave record after
// every move, taking a move back now and then (which writes the autosave record again) and
// saving into position 3 every few moves; both are killed with SIGKILL after a random delay. Afterwards every
// record of the file must still pass its check, except at most the one each child was writing at that moment,
// and the saved positions the children never wrote must be exactly as they were. The rounds are few in the
// test suite; crash_safety.sh runs a few hundred (QUORVEX_CRASH_ROUNDS).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>

#include "getdata/getdata.h"
#include "parser/parser.h"
#include "parser/save_game.h"
#include "session.h"

namespace qv::test {
namespace {

constexpr int kRecords = kAutosaveRecord;
constexpr int kWriters = 2;
constexpr int kWrittenPosition = 3;

int Rounds() {
  const char* rounds = std::getenv("QUORVEX_CRASH_ROUNDS");
  return rounds != nullptr ? std::atoi(rounds) : 12;
}

// The child: plays until it is killed.
[[noreturn]] void PlayForever(Session& s) {
  Game& g = s.g;
  // In the text display no reply waits for a key to page on.
  g.settings.DisplayMode = display::kText;
  g.settings.MusicOn = 0;
  StartNewGame(g);
  CopyStateForUndo(g);
  SetRoomExits(g, CurrentRoom(g));
  DispatchCommand(g, "look at desk");
  for (int move = 0;; ++move) {
    DispatchCommand(g, move % 2 == 0 ? "get cup" : "drop cup");
    if (move % 7 == 6) DispatchCommand(g, "undo");
    if (move % 5 == 0) {
      s.t.pc.Type("y\r");  // yes, save over the position
      SaveGame(g, "SAVE " + std::to_string(kWrittenPosition), "Your Office.\rmove " + std::to_string(move));
    }
  }
}

TEST(CrashSafety, AKillWhileSavingLosesNoCompleteRecord) {
  Session s;
  const std::string path = s.Path(kSaveFileName);
  // A file whose every record is complete and valid.
  StartNewGame(s.g);
  for (int n = 1; n <= kRecords; ++n) {
    SaveRecord record;
    record.stateValue = s.g.state.stateValue;
    record.objectLocation = s.g.state.objectLocation;
    record.room = s.g.state.currentRoom;
    record.description = "record " + std::to_string(n);
    ASSERT_TRUE(WriteSaveRecord(s.t.pc, path, n, EncodeSaveRecord(record)));
  }
  std::mt19937 random(2024);
  int torn = 0;
  for (int round = 0; round < Rounds(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::array<std::string, kRecords + 1> before;
    for (int n = 1; n <= kRecords; ++n) ASSERT_TRUE(ReadSaveRecord(s.t.pc, path, n, before[n]));

    std::array<pid_t, kWriters> children{};
    for (pid_t& child : children) {
      child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        try {
          PlayForever(s);
        } catch (...) {
        }
        _exit(3);  // never back into the test runner
      }
    }
    usleep(std::uniform_int_distribution<useconds_t>(0, 40'000)(random));
    for (const pid_t child : children) kill(child, SIGKILL);
    for (const pid_t child : children) {
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status)) << "a child ended on its own";
    }

    int invalid = 0;
    for (int n = 1; n <= kRecords; ++n) {
      std::string bytes;
      ASSERT_TRUE(ReadSaveRecord(s.t.pc, path, n, bytes));
      SaveRecord record;
      if (!DecodeSaveRecord(bytes, record)) {
        ++invalid;
        // The record being written when the kill came: put it back for the next round.
        ASSERT_TRUE(WriteSaveRecord(s.t.pc, path, n, before[n]));
      }
      if (n <= kSavePositions && n != kWrittenPosition) {
        EXPECT_EQ(bytes, before[n]) << "position " << n;
      }
    }
    EXPECT_LE(invalid, kWriters);
    torn += invalid;
  }
  RecordProperty("torn_records", torn);
  // The autosave record left by the last kill continues, with its undo moves or none, and UNDO
  // then brings back a world of that game or refuses.
  TestGame next;
  next.g.settings.MusicOn = 0;
  next.g.settings.DisplayMode = display::kText;
  next.UseRealData();
  next.pc.SetSaveDir(s.t.dir);
  StartNewGame(next.g);
  CopyStateForUndo(next.g);
  next.pc.Type("y\r");
  std::string note;
  ASSERT_EQ(ContinueFromAutosave(next.g, note), 1) << next.pc.Transcript();
  SetRoomExits(next.g, CurrentRoom(next.g));
  DispatchCommand(next.g, "undo");
  const std::string seen = next.pc.Transcript();
  EXPECT_TRUE(seen.find("is now undone") != std::string::npos ||
              seen.find("No commands can be undone") != std::string::npos)
      << seen;
  // Every saved position still restores through the game's own LOAD.
  s.g.settings.MusicOn = 0;
  for (int n = 1; n <= kSavePositions; ++n) {
    s.t.pc.Type("y");
    try {
      EXPECT_EQ(RestoreGame(s.g, "LOAD " + std::to_string(n)), 2) << "position " << n;
    } catch (const ProgramEnded&) {
      ADD_FAILURE() << "position " << n << " waited for input: " << s.Seen();
    }
  }
}

}  // namespace
}  // namespace qv::test
