// Progress is never lost when the program is closed: the window closed, the terminal hung up or
// QUIT answered yes all write the autosave record, and the next start offers to continue.
#include <gtest/gtest.h>

#include <string>

#include "frontends/headless/script.h"
#include "getdata/getdata.h"
#include "parser/parser.h"
#include "parser/save_game.h"
#include "session.h"

namespace qv::test {
namespace {

constexpr char kSaves[] = "QuorVex.SGM";
constexpr int kCup = 1;

bool Carried(Game& g, int object) { return ObjectLocation(g, object) == loc::kCarried; }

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

}  // namespace
}  // namespace qv::test
