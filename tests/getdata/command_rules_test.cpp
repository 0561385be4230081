// Command rules read from the message database, and the walkthrough file.
#include "parser/command_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "getdata/getdata.h"
#include "parser/parser.h"
#include "parser/vocabulary.h"
#include "support/test_game.h"

namespace qv {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class CommandRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.UseMessages({
        {5,
         {":DESCRIPTION",
          "Room five.",
          ":SUPPORT",
          "LOOK UNDER BED X X LOOKBED",
          "|XYZZY X X X X MAGIC",
          "OPEN X X X CUP OPENCUP",
          "TALK X |Frog X X FROG",
          "TALK X X |toad X TOAD",
          "PUSH X X X X",
          "",
          "GET X X X X NOSUCHKEY",
          "LOOK X X X X LOOKANY",
          "LOOK X BED X X SHADOWED",
          ":LOOKBED",
          "Under the bed, dust.",
          ":MAGIC",
          "Nothing happens.",
          ":OPENCUP",
          "The cup has no lid.",
          ":FROG",
          "Ribbit.",
          ":TOAD",
          "Croak.",
          ":LOOKANY",
          "Looking around.",
          ":SHADOWED",
          "Never shown."}},
        {6, {":DESCRIPTION", "Room six, no rules of its own."}},
        {7, {":SUPPORT", "JUMP X X X X JUMPED", ":JUMPED", "Boing."}},
        {41, {"Go north.", "  Take the cup.   ", "", "Say ~hi\\ there", ":NEXT", "not copied"}},
        {42, {":SUPPORT", "SIT X CHAIR X X SITCHAIR", ":SITCHAIR", "You sit down."}},
    });
    StartNewGame(t.g);
    t.g.settings.DisplayMode = display::kText;
    t.g.settings.MsgWidth = 79;
  }

  // What the last reply left in the message pane.
  std::string Reply() {
    const TextPane& pane = t.g.gfx.panes[1];
    std::string text;
    for (int i = 0; i < pane.lineCount; ++i) text += pane.lines[static_cast<size_t>(i)];
    return text;
  }

  test::TestGame t;
};

TEST_F(CommandRulesTest, FirstRuleWhoseWordsAllMatchGivesTheReply) {
  struct Case {
    int section;
    const char* command;
    int answered;
    const char* reply;  // part of the reply shown; "" when nothing is shown
  };
  const Case cases[] = {
      {5, "look under bed", 1, "Under the bed, dust."},  // earlier than the catch-all and the shadowed rule
      {5, "look at ceiling", 1, "Looking around."},      // X stands for anything
      {5, "look behind the curtain", 0, ""},             // a look rule with no preposition is never a search
      {5, "XYZZY", 1, "Nothing happens."},               // a bar verb alone
      {5, "XYZZY loudly", 1, "Nothing happens."},
      {5, "xyzzy", 0, ""},  // a bar verb is matched in upper case only
      {5, "XYZZYX", 0, ""},
      {5, "talk to Frog", 1, "Ribbit."},  // the first fixture's bar word as written
      {5, "talk to FROG", 0, ""},
      {5, "talk TOAD", 1, "Croak."},  // the second fixture's bar word in upper case
      {5, "talk toad", 0, ""},
      {5, "push button", 0, ""},  // a line of fewer than six words is no rule
      {5, "jump", 0, ""},         // the next block in the file is not read once a block was
      {6, "jump", 1, "Boing."},   // a section without a block uses the next one
      {5, "sit on chair", 0, ""},
      {42, "sit on chair", 1, "You sit down."},
      {42, "look under bed", 0, ""},
  };
  for (const Case& c : cases) {
    t.g.gfx.panes[1] = TextPane{};
    EXPECT_EQ(ApplyCommandRules(t.g, c.section, c.command), c.answered) << c.command;
    if (c.answered == 1) {
      EXPECT_NE(Reply().find(c.reply), std::string::npos) << c.command << " showed: " << Reply();
    } else {
      EXPECT_EQ(Reply(), "") << c.command;
    }
  }
}

TEST_F(CommandRulesTest, ObjectWordNeedsTheObjectNamedAndCarried) {
  SetObjectLocation(t.g, obj::kCup, room::kCell158Closet);
  EXPECT_EQ(ApplyCommandRules(t.g, 5, "open cup"), 0) << "the cup lies in the room";
  SetObjectLocation(t.g, obj::kCup, loc::kCarried);
  EXPECT_EQ(ApplyCommandRules(t.g, 5, "open door"), 0) << "the command names no cup";
  EXPECT_EQ(ApplyCommandRules(t.g, 5, "open cup"), 1);
  EXPECT_NE(Reply().find("The cup has no lid."), std::string::npos);
}

TEST_F(CommandRulesTest, MissingReplyKeyStillAnswers) {
  EXPECT_EQ(ApplyCommandRules(t.g, 5, "get lamp"), 1);
  EXPECT_EQ(Reply(), "");
}

TEST_F(CommandRulesTest, NamedFixtureBecomesTheReferentOfIt) {
  ASSERT_EQ(ApplyCommandRules(t.g, 5, "look under bed"), 1);
  EXPECT_EQ(t.g.state.pronounIt, "BED");
}

TEST_F(CommandRulesTest, NoRuleBlockOrNoSectionAnswersNothing) {
  test::TestGame other;
  other.UseMessages({{3, {":DESCRIPTION", "No rules anywhere."}}});
  StartNewGame(other.g);
  EXPECT_EQ(ApplyCommandRules(other.g, 3, "look"), 0);
  EXPECT_EQ(ApplyCommandRules(t.g, 43, "look"), 0);
  EXPECT_EQ(ApplyCommandRules(t.g, -1, "look"), 0);
}

TEST_F(CommandRulesTest, WalkthroughIsWrittenWhenAbsent) {
  EXPECT_EQ(ApplyCommandRules(t.g, section::kWalkthrough, ""), 0);
  EXPECT_EQ(ReadFile(t.dir + "/" + kWalkthroughFile), "Go north.\r\n  Take the cup.\r\nSay ~hi\\ there\r\n");
}

TEST_F(CommandRulesTest, WalkthroughAlreadyThereIsLeftUntouched) {
  const std::string path = t.dir + "/" + kWalkthroughFile;
  std::ofstream(path, std::ios::binary) << "my own notes";
  ApplyCommandRules(t.g, section::kWalkthrough, "");
  EXPECT_EQ(ReadFile(path), "my own notes");
}

TEST_F(CommandRulesTest, WalkthroughAtTheEndOfTheFileEndsWithALineEnd) {
  test::TestGame last;
  last.UseMessages({{41, {"Step one.", "Step two."}}});
  ApplyCommandRules(last.g, section::kWalkthrough, "");
  EXPECT_EQ(ReadFile(last.dir + "/" + kWalkthroughFile), "Step one.\r\nStep two.\r\n");
}

TEST_F(CommandRulesTest, WalkthroughThatCannotBeWrittenIsSkippedQuietly) {
  t.pc.SetSaveDir(t.dir + "/no-such-folder");
  EXPECT_EQ(ApplyCommandRules(t.g, section::kWalkthrough, ""), 0);
  EXPECT_FALSE(std::filesystem::exists(t.dir + "/no-such-folder"));
}

}  // namespace
}  // namespace qv
