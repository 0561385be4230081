// Things that are not plain files in the place of the game's files: FIFOs, devices, files that
// cannot be read, and a disk that fills up. Each is refused at once with the message for a
// file that cannot be used; nothing waits for a writer that never comes, and nothing reports
// success for data that was not kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "parser/save_game.h"
#include "session.h"
#include "support/file_size_limit.h"

namespace qv::test {
namespace {

constexpr char kSaves[] = "QuorVex.SGM";
constexpr char kCannotLoad[] = "Your game could not be loaded";
constexpr char kCannotSave[] = "Game could not be SAVED";

enum class Kind { kFifo, kDevice, kUnreadable };

// Puts a thing of this kind in the file's place; false when the test cannot make it here.
bool Make(Session& s, const std::string& name, Kind kind) {
  const std::string path = s.Path(name);
  std::filesystem::remove(path);
  switch (kind) {
    case Kind::kFifo:
      return mkfifo(path.c_str(), 0600) == 0;
    case Kind::kDevice:
      std::filesystem::create_symlink("/dev/zero", path);
      return true;
    case Kind::kUnreadable:
      // The superuser reads any file.
      s.Put(name, std::string(4000, 'x'));
      return geteuid() != 0 && chmod(path.c_str(), 0) == 0;
  }
  return false;
}

TEST(SpecialFiles, AreRefusedAsFilesThatCannotBeRead) {
  struct Case {
    const char* file;
    std::function<void(Session&)> setUp;
    const char* typed;
    int status;
    const char* seen;
  };
  const Case cases[] = {
      {"QUORVEX1.DAT", nullptr, "", 1, "The message database QUORVEX1.DAT in the folder"},
      // The game falls back to the text display with its notice.
      {"QUORVEX2.DAT", nullptr, "look\rquit\ry\r", 0, "Your office"},
      {kSaves, nullptr, "load 1\rundo\rquit\ry\r", 0, kCannotLoad},
      // The walkthrough is written on some days of 1999 when QUORVEX.SOL is absent.
      {"QUORVEX.SOL", [](Session& s) { s.t.pc.SetDate("10-15-1999"); }, "look\rquit\ry\r", 0, "Your office"},
  };
  for (const Kind kind : {Kind::kFifo, Kind::kDevice, Kind::kUnreadable}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.file) + " kind " + std::to_string(static_cast<int>(kind)));
      Session s;
      if (!Make(s, c.file, kind)) continue;
      if (c.setUp) c.setUp(s);
      EXPECT_EQ(s.Run("TQY", c.typed), c.status);
      EXPECT_NE(s.Seen().find(c.seen), std::string::npos) << s.Seen();
      EXPECT_EQ(s.Seen().find("You haven't saved a game yet"), std::string::npos) << s.Seen();
    }
  }
}

// "Game Saved" only when the record was kept; a failed save leaves the file as it was.
TEST(SpecialFiles, ASaveThatIsNotKeptIsReportedAsFailed) {
  {
    SCOPED_TRACE("the saved-game file leads to /dev/null");
    Session s;
    std::filesystem::create_symlink("/dev/null", s.Path(kSaves));
    EXPECT_EQ(s.Run("TQY", "save 1\rload 1\rquit\ry\r"), 0);
    EXPECT_NE(s.Seen().find(kCannotSave), std::string::npos) << s.Seen();
    EXPECT_EQ(s.Seen().find("Game Saved"), std::string::npos) << s.Seen();
    EXPECT_NE(s.Seen().find(kCannotLoad), std::string::npos) << s.Seen();
  }
  {
    SCOPED_TRACE("the disk fills up during a new save");
    Session s;
    const std::string first(kSaveRecordSize, 'x');
    s.Put(kSaves, first);
    FileSizeLimit limit(kSaveRecordSize + 100);
    EXPECT_EQ(s.Run("TQY", "save 2\rquit\ry\r"), 0);
    EXPECT_NE(s.Seen().find(kCannotSave), std::string::npos) << s.Seen();
    EXPECT_EQ(s.Files().at(kSaves), first);
  }
}

}  // namespace
}  // namespace qv::test
