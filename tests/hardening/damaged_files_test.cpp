// A catalogue of damaged files: the message database, the picture archive and the saved-game
// file, each damaged the way a disk, an editor or a player can damage it. For every case the
// whole game runs on the damaged file and the case states what the player sees; no case may
// crash, and no file other than the saved-game file may change.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "getdata/message_db.h"
#include "getdata/scramble.h"
#include "parser/parser.h"
#include "parser/save_game.h"
#include "session.h"

namespace qv::test {
namespace {

constexpr int kStartingRoom = 22;
constexpr char kDatabase[] = "QUORVEX1.DAT";
constexpr char kArchive[] = "QUORVEX2.DAT";
constexpr char kSaves[] = "QuorVex.SGM";
// Looks around, then quits and confirms.
constexpr char kLookAndQuit[] = "look\rquit\ry\r";

// The files of the folder that may differ after a run: the saved games (undo records), and the
// walkthrough the game writes on its chosen days.
Folder Unchangeable(Folder files) {
  files.erase(kSaves);
  files.erase("QUORVEX.SOL");
  return files;
}

// ---- editing a database: its section index is a row of 8-character fields ----

struct Database {
  std::string bytes;

  size_t IndexEnd() const { return bytes.find("\r\n"); }
  size_t SectionStart(int section) const { return std::stoul(bytes.substr(8 * section, 8)) - 1; }
  void SetSectionStart(int section, size_t start) {
    std::string field = std::to_string(start + 1);
    bytes.replace(8 * section, 8, std::string(8 - field.size(), ' ') + field);
  }
  // Inserts bytes at a position after the index line, moving the sections that follow.
  void Insert(size_t at, const std::string& more) {
    for (int s = 0; s < kMessageSections; ++s)
      if (SectionStart(s) >= at) SetSectionStart(s, SectionStart(s) + more.size());
    bytes.insert(at, more);
  }
  // Where the line after the key line of a section's key begins.
  size_t AfterKeyLine(int section, std::string_view key) const {
    MessageDbState db;
    LoadMessageDatabase(db, bytes);
    return *FindKeyLine(db, SectionStart(section), key);
  }
};

Database RealDatabase() { return {Session::RealFile(kDatabase)}; }

// The room's sections moved behind all the others, the index following them.
std::string RoomSectionLast(int room) {
  Database db = RealDatabase();
  const size_t from = db.SectionStart(room);
  const size_t to = db.SectionStart(room + 1);
  const std::string section = db.bytes.substr(from, to - from);
  for (int s = room + 1; s < kMessageSections; ++s)
    db.SetSectionStart(s, db.SectionStart(s) - section.size());
  db.bytes.erase(from, section.size());
  db.SetSectionStart(room, db.bytes.size());
  return db.bytes + section;
}

struct DatabaseCase {
  const char* name;
  std::function<std::optional<std::string>()> make;  // nullopt: no file at all
  int status;
  std::vector<std::string> seen;  // texts the player sees
};

TEST(DamagedDatabase, TheGameStopsWithAReasonOrPlaysOnWhatItCanRead) {
  const DatabaseCase cases[] = {
      {"missing", [] { return std::nullopt; }, 1, {"QUORVEX1.DAT was not found in the folder"}},
      {"empty", [] { return std::string(); }, 0, {}},
      {"a directory", [] { return std::nullopt; }, 1, {"QUORVEX1.DAT in the folder", "could not be read"}},
      {"cut inside a line of the room's text",
       [] {
         Database db = RealDatabase();
         return db.bytes.substr(0, db.AfterKeyLine(kStartingRoom, "DESCRIPTION") + 5);
       },
       0,
       {}},
      {"index line damaged",
       [] {
         Database db = RealDatabase();
         db.bytes.replace(8 * kStartingRoom, 8, "22x#!  9");
         return db.bytes;
       },
       0,
       {}},
      {"index line cut short",
       [] {
         Database db = RealDatabase();
         return db.bytes.substr(0, 20) + db.bytes.substr(db.IndexEnd());
       },
       0,
       {}},
      {"the room's section after all the others", [] { return RoomSectionLast(kStartingRoom); }, 0, {}},
      {"CR without LF",
       [] {
         std::string bytes = RealDatabase().bytes;
         for (size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos;) bytes.erase(at + 1, 1);
         return bytes;
       },
       0,
       {}},
      {"a key line as the last line",
       [] {
         Database db = RealDatabase();
         return db.bytes.substr(0, db.AfterKeyLine(kStartingRoom, "DESCRIPTION") - 2);
       },
       0,
       {}},
      {"a condition line whose block end never comes",
       [] {
         Database db = RealDatabase();
         db.Insert(db.AfterKeyLine(kStartingRoom, "DESCRIPTION"),
                   scramble::ScrambleLine("/IFS001>9999") + "\r\n");
         return db.bytes;
       },
       0,
       {}},
  };
  for (const DatabaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.Put(kDatabase, c.make());
    if (std::string(c.name) == "a directory") {
      ASSERT_EQ(mkdir(s.Path(kDatabase).c_str(), 0700), 0);
    }
    const Folder before = s.Files();
    EXPECT_EQ(s.Run("TQY", kLookAndQuit), c.status) << s.Seen();
    for (const std::string& text : c.seen) EXPECT_NE(s.Seen().find(text), std::string::npos) << s.Seen();
    EXPECT_EQ(Unchangeable(s.Files()), Unchangeable(before));
  }
}

// A title tune of 800 notes, played a thousand times over, lasts a day of virtual time: the
// teleprinter, which hears nothing and cannot stop it, skips it and plays on.
TEST(DamagedDatabase, ALongTitleTuneDoesNotStopThePlainFrontEnd) {
  Session s;
  Database db = RealDatabase();
  std::string tune;
  for (int note = 0; note < 800; ++note) tune += "cdefgab"[note % 7];
  db.Insert(db.AfterKeyLine(0, "MUSIC3"), scramble::ScrambleLine(tune) + "\r\n");
  s.Put(kDatabase, db.bytes);
  Program game(s.t.dir, PlainGame({"--seed", "1", "T"}));
  game.Type("\nlook\nquit\ny\n");
  game.EndInput();
  ASSERT_TRUE(game.Wait(60)) << game.Output();
  EXPECT_EQ(game.Status(), 0) << game.Output();
  EXPECT_NE(game.Output().find("YOUR OFFICE"), std::string::npos) << game.Output();
}

// ---- the picture archive, in the VGA display ----

struct ArchiveCase {
  const char* name;
  std::function<std::optional<std::string>(std::string)> damage;
  int displayMode;  // the display the game ends up in
};

TEST(DamagedArchive, TheGameFallsBackToTextOrDrawsWithinTheDacRange) {
  const ArchiveCase cases[] = {
      {"missing", [](const std::string&) { return std::nullopt; }, 1},
      {"empty", [](const std::string&) { return std::string(); }, 1},
      {"shorter than the font", [](const std::string& a) { return a.substr(0, 5000); }, 1},
      {"cut inside the room pictures", [](const std::string& a) { return a.substr(0, 400'000); }, 1},
      {"one byte short", [](const std::string& a) { return a.substr(0, a.size() - 1); }, 1},
      {"palettes with bad digits",
       [](std::string a) {
         for (size_t p = 0; p < 48; ++p) {
           const size_t block = p < 43 ? (35 + 67 * p) * 256 : (35 + 43 * 67 + 256 * (p - 43)) * 256;
           for (size_t i = 0; i < 1536 && block + i < a.size(); i += 7) a[block + i] = "x-9?:/ "[i % 7];
         }
         return a;
       },
       0},
  };
  for (const ArchiveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.Put(kArchive, c.damage(Session::RealFile(kArchive)));
    const Folder before = s.Files();
    EXPECT_EQ(s.Run("QY", kLookAndQuit), 0) << s.Seen();
    EXPECT_EQ(s.g.settings.DisplayMode, c.displayMode);
    for (int colour = 0; colour < 256; ++colour) {
      const DacColour dac = s.t.pc.ReadDac(colour);
      EXPECT_TRUE(dac.r < 64 && dac.g < 64 && dac.b < 64) << colour;
    }
    EXPECT_EQ(Unchangeable(s.Files()), Unchangeable(before));
    EXPECT_FALSE(s.Files().contains("temp.pic"));
  }
}

}  // namespace
}  // namespace qv::test
