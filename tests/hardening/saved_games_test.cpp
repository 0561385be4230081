// A catalogue of damaged saved-game files and of folders the game cannot write to. A record is
// loaded only when its check text matches its values; everything else is refused with the
// game's own message, and the world and the file stay exactly as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "parser/parser.h"
#include "parser/save_game.h"
#include "session.h"

namespace qv::test {
namespace {

constexpr char kSaves[] = "QuorVex.SGM";

// A saved position as the game writes it: the starting world moved to room 21.
std::string SavedPosition() {
  Session s;
  StartNewGame(s.g);
  SaveRecord record;
  record.stateValue = s.g.state.stateValue;
  record.objectLocation = s.g.state.objectLocation;
  record.room = 21;
  record.description = "The Cafeteria.\rIt was saved at 12:00";
  return EncodeSaveRecord(record);
}

// The record with the field at this offset overwritten, the rest (the check text included) kept.
std::string Edited(size_t offset, std::string_view text) {
  std::string record = SavedPosition();
  record.replace(offset, text.size(), text);
  return record;
}

constexpr char kUndoUnavailable[] = "UNDO is not available: the file QuorVex.SGM cannot be written.";
constexpr char kInvalid[] = "Sorry. You have attempted to load an INVALID save position for this game!";

struct LoadCase {
  const char* name;
  std::function<std::optional<std::string>()> file;  // nullopt: no file
  std::string seen;
  int room;  // where the player is afterwards
};

TEST(DamagedSavedGame, OnlyARecordWhoseCheckMatchesIsLoaded) {
  const LoadCase cases[] = {
      {"no file", [] { return std::nullopt; }, "You haven't saved a game yet.", 22},
      {"a record as saved", [] { return SavedPosition(); }, "is at The Cafeteria.", 21},
      {"shorter than a record", [] { return SavedPosition().substr(0, 300); }, kInvalid, 22},
      {"empty", [] { return std::string(); }, "Position #1 is empty", 22},
      {"a record of garbage", [] { return std::string(489, '\x9c'); }, kInvalid, 22},
      {"a state value edited", [] { return Edited(0, "7"); }, kInvalid, 22},
      {"a state value made a word", [] { return Edited(120, "ab"); }, kInvalid, 22},  // value 21 is 1
      {"an object's place edited", [] { return Edited(300, "9"); }, kInvalid, 22},
      {"the room edited", [] { return Edited(375, "9"); }, kInvalid, 22},
      {"the first reserved number edited", [] { return Edited(377, "1"); }, kInvalid, 22},
      {"the second reserved number edited", [] { return Edited(381, "1"); }, kInvalid, 22},
      {"the check text edited", [] { return Edited(469, "9"); }, kInvalid, 22},
      {"the check text blanked", [] { return Edited(469, std::string(20, ' ')); }, kInvalid, 22},
      // The description is not part of the check: an edited one is shown as it stands.
      {"the description edited", [] { return Edited(389, "Nowhere!      "); }, "is at Nowhere!", 21},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.Put(kSaves, c.file());
    const Folder before = s.Files();
    EXPECT_EQ(s.Run("TQY", "load 1\ry\rquit\ry\r"), 0);
    EXPECT_NE(s.Seen().find(c.seen), std::string::npos) << s.Seen();
    EXPECT_EQ(s.g.state.currentRoom, c.room);
    EXPECT_EQ(WithoutAutosave(s.Files()), WithoutAutosave(before));
  }
}

TEST(DamagedSavedGame, AFileThatCannotBeReadOrWrittenIsReportedAndNothingChanges) {
  Session s;
  ASSERT_EQ(mkdir(s.Path(kSaves).c_str(), 0700), 0);
  const Folder before = s.Files();
  EXPECT_EQ(s.Run("TQY", "save 2\rload 2\rquit\ry\r"), 0);
  EXPECT_NE(s.Seen().find("Game could not be SAVED"), std::string::npos) << s.Seen();
  EXPECT_NE(s.Seen().find("Your game could not be loaded"), std::string::npos) << s.Seen();
  EXPECT_EQ(s.Files(), before);
}

TEST(DamagedSavedGame, AReadOnlyFileKeepsItsRecords) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may write to read-only files";
  Session s;
  s.Put(kSaves, SavedPosition());
  ASSERT_EQ(chmod(s.Path(kSaves).c_str(), 0400), 0);
  const Folder before = s.Files();
  EXPECT_EQ(s.Run("TQY", "save 1\ry\rquit\ry\r"), 0);
  EXPECT_NE(s.Seen().find("Game could not be SAVED"), std::string::npos) << s.Seen();
  EXPECT_EQ(s.Files(), before);
}

// Undo is unavailable from the first command on, and the player is told so once.
TEST(DamagedSavedGame, AFolderThatCannotBeWrittenLeavesSavingAndUndoToSaySo) {
  Session s;
  // Saved games go into a "folder" that is a plain file: nothing can be created in it, whoever
  // the player is.
  s.Put("not-a-folder", "");
  s.t.pc.SetSaveDir(s.Path("not-a-folder"));
  const Folder before = s.Files();
  EXPECT_EQ(s.Run("TQY", "look at desk\rget cup\rsave 1\rundo\rquit\ry\r"), 0);
  EXPECT_NE(s.Seen().find("Game could not be SAVED"), std::string::npos) << s.Seen();
  EXPECT_NE(s.Seen().find(kUndoUnavailable), std::string::npos) << s.Seen();
  EXPECT_EQ(s.Seen().find(kUndoUnavailable), s.Seen().rfind(kUndoUnavailable)) << "said more than once";
  EXPECT_NE(s.Seen().find("No commands can be undone at this time."), std::string::npos) << s.Seen();
  EXPECT_EQ(s.Files(), before);
}

// Undo records are written in place: a record of the ring never disturbs the saved positions.
TEST(DamagedSavedGame, UndoRecordsLeaveTheSavedPositionsAlone) {
  Session s;
  s.Put(kSaves, SavedPosition() + std::string(489, '#'));
  const std::string positions = s.Files().at(kSaves);
  EXPECT_EQ(s.Run("TQY", "look at desk\rget cup\rundo\rquit\ry\r"), 0);
  EXPECT_NE(s.Seen().find("is now undone"), std::string::npos) << s.Seen();
  EXPECT_EQ(s.Files().at(kSaves).substr(0, positions.size()), positions);
}

}  // namespace
}  // namespace qv::test
