// The game's phrase rows on the headless PC with the real game data: each way of saying a thing
// gets the very answer of the command it stands for, and that answer does what the puzzle needs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "getdata/getdata.h"
#include "parser/parser.h"
#include "support/quiet_text_mode.h"
#include "support/test_game.h"
#include "world/world.h"

namespace qv::test {
namespace {

// One starting position for a case: the room the player stands in, the objects put in hand, and
// pairs of state index and value written before the command runs.
struct Start {
  int room;
  std::vector<int> carried;
  std::vector<std::pair<int, float>> values;
};

// A new game set up as the case says; answers what the command printed and whether it changed
// the world.
std::pair<std::string, bool> PlayIn(const Start& start, const std::string& command) {
  // Each call builds its own game, so a phrase and its command never see each other's effects.
  TestGame t;
  Game& g = t.g;
  t.UseRealData();
  UseQuietTextMode(g.settings);
  StartNewGame(g);
  // The room, the carried objects and the state values are set after the new game has started, and
  // the undo copy is taken once they are all in place.
  SetCurrentRoom(g, start.room);
  for (int object : start.carried) SetObjectLocation(g, object, loc::kCarried);
  for (const auto& [n, value] : start.values) SetStateValue(g, n, value);
  CopyStateForUndo(g);
  SetRoomExits(g, start.room);
  // Only the text after this mark is returned, so the reply holds what this one command printed
  // and nothing from the start of the game.
  const size_t before = t.pc.Transcript().size();
  // Every case must end with no special outcome; a failure here is reported, but the reply is
  // still returned and compared.
  EXPECT_EQ(DispatchCommand(g, command).outcome, CommandOutcome::kNone);
  return {t.pc.Transcript().substr(before), g.state.worldChanged};
}

TEST(GamePhrases, EachPhraseGetsTheAnswerOfItsCommand) {
  struct Case {
    Start start;
    const char* phrase;
    const char* command;
    // Both the phrase and its command must match this flag; for example, "plug in fridge" answers
    // as "look at fridge" and moves nothing on.
    bool changesWorld;  // the command moves the puzzle on
  } cases[] = {
      {{room::kFrenzyRing, {obj::kUmbrella}, {{state::kUmbrellaOpen, 1}, {state::kHypnosisLearned, 1}}},
       "twirl the umbrella",
       "hypnotize goats with umbrella",
       true},
      {{room::kFrenzyRing, {obj::kUmbrella}, {{state::kUmbrellaOpen, 1}, {state::kHypnosisLearned, 1}}},
       "show umbrella to goats",
       "hypnotize goats with umbrella",
       true},
      {{room::kHallway3, {obj::kPasscard}, {}},
       "swipe passcard",
       "unlock conference door with passcard",
       true},
      {{room::kHallway3, {obj::kPasscard}, {}},
       "put passcard in reader",
       "unlock conference door with passcard",
       true},
      {{room::kLaboratory, {obj::kGear}, {}}, "put gear on axle", "repair apparatus with gear", true},
      {{room::kLaboratory, {obj::kGear}, {}}, "put gear in gearbox", "repair apparatus with gear", true},
      {{room::kYourOffice, {}, {}}, "plug in fridge", "look at fridge", false},
      {{room::kBathroom, {obj::kCup}, {}}, "put cup under the tap", "fill cup", true},
      {{room::kHallway2, {obj::kSalt}, {}}, "sprinkle salt on squid", "pour salt on squid", true},
      {{room::kCell127, {obj::kSyringe}, {{state::kSyringeFull, 1}}},
       "use syringe on chuck",
       "inject chuck with syringe",
       true},
      {{room::kOddWard, {obj::kSpray}, {}}, "use spray on bugs", "spray bugs", true},
      {{room::kYourOffice, {obj::kOfficeKey}, {}}, "use key on east door", "unlock east door", true},
      {{room::kWeaponsDealer, {obj::kGoggles, obj::kLens}, {}},
       "use lens on goggles",
       "fix goggles with lens",
       true},
      {{room::kEntrance, {obj::kMasterKey}, {{state::kEntranceManGone, 1}}},
       "unlock the front door",
       "unlock north door",
       true},
      {{room::kWeaponsDealer, {}, {}}, "grab the cup", "get cup", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    const auto [phraseReply, phraseChanged] = PlayIn(c.start, c.phrase);
    const auto [commandReply, commandChanged] = PlayIn(c.start, c.command);
    // The replies must be equal byte for byte, so a phrase that reached the right command but
    // printed anything extra would fail.
    EXPECT_EQ(phraseReply, commandReply);
    EXPECT_EQ(phraseChanged, c.changesWorld) << phraseReply;
    EXPECT_EQ(commandChanged, c.changesWorld) << commandReply;
  }
}

}  // namespace
}  // namespace qv::test
