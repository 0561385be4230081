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
  // In your office the east door is locked: an answer that names it gets the lock's reply, where
  // the same word typed afresh is a move east, which the locked door refuses.
  const std::string locked = Text(room::kYourOffice, "NOOPEN4");
  const std::string which = Text(room::kYourOffice, "NOOPEN1");
  for (const char* answer : {"east", "east door", "The east door"}) {
    SCOPED_TRACE(answer);
    EXPECT_NE(Play("open door").find(which), std::string::npos);
    EXPECT_NE(Play(answer).find(locked), std::string::npos);
    EXPECT_EQ(CurrentRoom(g), room::kYourOffice);
  }
  // At the Asylum Entrance the answer may name the door the way the game does.
  SetCurrentRoom(g, room::kEntrance);
  EXPECT_NE(Play("open door").find(which), std::string::npos);
  EXPECT_NE(Play("front door").find(Text(room::kEntrance, "NOOPEN2")), std::string::npos);
  SetCurrentRoom(g, room::kYourOffice);
  SetRoomExits(g, room::kYourOffice);
  // Any other command simply runs; an answer is taken only right after the question.
  Play("open door");
  Play("go west");
  EXPECT_EQ(CurrentRoom(g), room::kEntrance);
  Play("e");
  Play("open door");
  Play("look");
  EXPECT_EQ(Play("east").find(locked), std::string::npos);
  // An answer that leads to the same question leaves no question open, so a direction typed
  // after that is a move again.
  Play("open door");
  EXPECT_NE(Play("blue door").find(which), std::string::npos);
  Play("west");
  EXPECT_EQ(CurrentRoom(g), room::kEntrance);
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
  EXPECT_EQ(StateValue(g, state::kChuckInjected), 1.0F) << answered;
}

}  // namespace
}  // namespace qv::test
