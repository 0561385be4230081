// Commands that follow up on the one before, played on the headless PC with the real game data:
// AGAIN repeats, WAIT lets time pass, and a clarifying question takes an answer.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "getdata/getdata.h"
#include "parser/parser.h"
#include "support/quiet_text_mode.h"
#include "support/test_game.h"
#include "world/world.h"

namespace qv::test {
namespace {

class FollowUpTest : public ::testing::Test {
 protected:
  FollowUpTest() {
    t.UseRealData();
    UseQuietTextMode(g.settings);
    StartNewGame(g);
    CopyStateForUndo(g);
    SetRoomExits(g, CurrentRoom(g));
  }

  // Runs one command as typed; answers what it printed, line ends and runs of blanks made one
  // blank.
  std::string Play(std::string_view command) {
    const size_t before = t.pc.Transcript().size();
    EXPECT_EQ(DispatchCommand(g, std::string(command)).outcome, CommandOutcome::kNone) << command;
    std::string out;
    for (char ch : t.pc.Transcript().substr(before)) {
      if (ch == '\n' || ch == '\r') ch = ' ';
      if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
      out += ch;
    }
    return out;
  }

  std::string Text(int section, const char* key) {
    std::string text = GetMessage(g, section, key);
    // Shown without its colour codes and line breaks, as Play gives it back.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '`') {
        ++i;
        continue;
      }
      out += text[i];
    }
    return out.substr(0, 40);
  }

  TestGame t;
  Game& g = t.g;
};

TEST_F(FollowUpTest, AgainRepeatsTheLastCommand) {
  EXPECT_NE(Play("g").find(Text(section::kGlobalRules, "NOAGAIN")), std::string::npos);
  const std::string fridge = Play("look at fridge");
  ASSERT_FALSE(fridge.empty());
  EXPECT_EQ(Play("again"), fridge);
  EXPECT_EQ(Play("G"), fridge);
  // A move is repeated as a move: south along the patients' hallways, and south again.
  SetCurrentRoom(g, room::kCafeteria);
  SetRoomExits(g, room::kCafeteria);
  Play("s");
  ASSERT_EQ(CurrentRoom(g), room::kPatientAccessHallway);
  Play("again");
  EXPECT_EQ(CurrentRoom(g), room::kShockTherapyDoor);
}

TEST_F(FollowUpTest, ExamineAndXAreLookAt) {
  const std::string look = Play("look at the fridge");
  ASSERT_FALSE(look.empty());
  EXPECT_EQ(Play("examine the fridge"), look);
  EXPECT_EQ(Play("x fridge"), look);
}

TEST_F(FollowUpTest, WaitLetsTimePassAndChangesNothing) {
  const std::string reply = Text(section::kGlobalRules, "WAIT");
  for (const char* command : {"wait", "z", "Wait for a while"}) {
    EXPECT_NE(Play(command).find(reply), std::string::npos) << command;
    EXPECT_FALSE(g.state.worldChanged) << command;
  }
}

TEST_F(FollowUpTest, AClarifyingQuestionTakesAnAnswer) {
  // In the Odd Ward three cell doors are shut, and the bugs on them keep them so: an answer that
  // names one gets the door's reply, where the same word typed afresh is a move, which the shut
  // door refuses.
  SetCurrentRoom(g, room::kOddWard);
  SetStateValue(g, state::kStatueWallOpen, 1);
  SetRoomExits(g, room::kOddWard);
  const std::string bugs = Text(room::kOddWard, "OPEN3");
  const std::string which = Text(room::kYourOffice, "NOOPEN1");
  for (const char* answer : {"north", "north door", "The north door"}) {
    SCOPED_TRACE(answer);
    EXPECT_NE(Play("open door").find(which), std::string::npos);
    EXPECT_NE(Play(answer).find(bugs), std::string::npos);
    EXPECT_EQ(CurrentRoom(g), room::kOddWard);
  }
  // Any other command simply runs; an answer is taken only right after the question.
  Play("open door");
  Play("look");
  EXPECT_EQ(Play("north").find(bugs), std::string::npos);
  // An answer that leads to the same question leaves no question open, so a direction typed
  // after that is a move again.
  Play("open door");
  EXPECT_NE(Play("blue door").find(which), std::string::npos);
  Play("south");
  EXPECT_EQ(CurrentRoom(g), room::kHallway3);
}

// Where only one door could be meant, nobody asks which: the one shut door, or the only door.
TEST_F(FollowUpTest, OneDoorNeedsNoQuestion) {
  const struct {
    int room;
    const char* command;
    int section;
    const char* key;
  } cases[] = {
      {room::kYourOffice, "open door", room::kYourOffice, "NOOPEN4"},
      {room::kYourOffice, "unlock the door with the key", room::kYourOffice, "NOUNLOCK4"},
      {room::kEntrance, "open door", room::kEntrance, "NOOPEN2"},
      {room::kEntrance, "unlock door", room::kEntrance, "NOUNLOCK2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    SetCurrentRoom(g, c.room);
    EXPECT_NE(Play(c.command).find(Text(c.section, c.key)), std::string::npos);
  }
  // With the key in hand, the office door unlocks.
  SetCurrentRoom(g, room::kYourOffice);
  SetObjectLocation(g, obj::kOfficeKey, loc::kCarried);
  EXPECT_NE(Play("unlock door with key").find(Text(room::kYourOffice, "UNLOCK1")), std::string::npos);
  EXPECT_EQ(StateValue(g, state::kOfficeDoor), door::kUnlocked);
}

TEST_F(FollowUpTest, AQuestionAboutAMissingObjectTakesTheObject) {
  // Chuck's cell: the syringe, named in answer, completes the injection.
  SetCurrentRoom(g, room::kCell127);
  SetStateValue(g, state::kChuckInjected, 0);
  SetStateValue(g, state::kSyringeFull, 1);
  SetObjectLocation(g, obj::kSyringe, loc::kCarried);
  const std::string asks = Play("inject chuck");
  ASSERT_NE(asks.find("with what?"), std::string::npos) << asks;
  const std::string answered = Play("the syringe");
  EXPECT_EQ(StateValue(g, state::kChuckInjected), 1) << answered;
}

}  // namespace
}  // namespace qv::test
