// The verbs players of the genre type by habit, the people's topics and the texts that used to
// contradict the game, played with the real game data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/headless/headless_platform.h"
#include "getdata/getdata.h"
#include "support/play_in.h"
#include "world/world.h"

namespace qv::test {
namespace {

// A habit gets the very answer of the command the game knows for it, and does the same.
TEST(GameHabits, EachHabitActsAsTheCommandItStandsFor) {
  const struct {
    Start start;
    const char* habit;
    const char* command;
  } cases[] = {
      {{room::kElevator, {}, {}}, "open the panel", "push panel"},
      {{room::kYourOffice, {}, {}}, "open the drawer", "look at desk"},
      {{room::kCell158, {}, {}}, "ring heywood", "press heywood"},
      {{room::kCell158, {}, {}}, "buzz the doorbell", "press heywood"},
      {{room::kCell129Closet, {}, {{state::kGogglesWorn, 1}}}, "open the valve", "turn valve"},
      {{room::kYourOffice, {obj::kBook}, {}}, "read the book", "study book"},
      {{room::kWeaponsDealer, {obj::kKnife}, {}}, "show the knife to socrates", "give knife to socrates"},
      {{room::kLaboratory, {obj::kCup}, {{state::kCupContents, cup::kSaltWater}}},
       "pour salt water into the funnel",
       "pour saltwater into funnel"},
      {{room::kLaboratory, {}, {}}, "open the bag", "look inside duffel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.habit);
    const Played habit = PlayIn(c.start, c.habit);
    const Played command = PlayIn(c.start, c.command);
    EXPECT_EQ(habit.reply, command.reply);
    EXPECT_EQ(habit.changed, command.changed);
  }
}

// Each command shows the text of its key (one of the key's wordings where it has several).
TEST(GameHabits, EachCommandGetsItsText) {
  const struct {
    Start start;
    const char* command;
    int section;
    const char* key;
    int wordings;  // KEY, KEY_2, ... any of which may be shown
  } cases[] = {
      // Habit verbs and searches.
      {{room::kOutside, {}, {}}, "walk to the gates", room::kOutside, "NODIR", 1},
      {{room::kCentralHeatingRoom, {}, {}}, "listen", room::kCentralHeatingRoom, "LISTENHEAT", 1},
      {{room::kElevator, {}, {}}, "listen to the music", room::kElevator, "LOOKMUSIC", 1},
      {{room::kYourOffice, {}, {}}, "smell", section::kGlobalRules, "SMELL", 1},
      {{room::kYourOffice, {}, {}}, "look under the couch", room::kYourOffice, "UNDERCOUCH", 1},
      {{room::kHallway3, {}, {}}, "look behind the portraits", room::kHallway3, "BEHINDPORTRAITS", 1},
      {{room::kHallway3, {}, {}}, "look under the statue", section::kGlobalRules, "SEARCHUNDER", 1},
      {{room::kBathroom, {}, {}}, "look in the bathtub", room::kBathroom, "LOOKINTUB", 1},
      {{room::kCell156, {}, {}}, "lie on the bed", section::kGlobalRules, "LIEBED", 1},
      {{room::kCell158, {}, {}}, "open east door", room::kCell158, "OPENCLOSET", 1},
      {{room::kYourOffice, {}, {}, {{obj::kBook, room::kYourOffice}}},
       "study book",
       section::kRefusals,
       "NOTHELD",
       1},
      // People's topics, and what they say to a topic they know nothing about.
      {{room::kKitchen, {}, {}}, "ask sandy about the tin", room::kKitchen, "ARSENIC1", 1},
      {{room::kKitchen, {}, {}}, "ask sandy about the weather", room::kKitchen, "SANDYWHAT", 3},
      {{room::kEntrance, {}, {}}, "ask harold about xavier", room::kEntrance, "HAROLDXAVIER", 1},
      {{room::kEntrance, {}, {}}, "ask harold about the weather", room::kEntrance, "HAROLDWHAT", 3},
      {{room::kCell157, {}, {}}, "ask xavier about harold", room::kCell157, "XAVIERHAROLD", 1},
      {{room::kGuardedCellDoors, {}, {}},
       "ask gordon about jenkins",
       room::kGuardedCellDoors,
       "GORDONJENKINS",
       1},
      {{room::kWeaponsDealer, {}, {}}, "ask socrates about love", room::kWeaponsDealer, "SOCRATESWHAT", 3},
      // Texts that used to contradict the game.
      {{room::kYourOffice, {obj::kOfficeKey}, {{state::kEntranceManTalk, entrance_man::kPillSwallowed}}},
       "e",
       room::kYourOffice,
       "NOGOE",
       1},
      {{room::kCell129, {obj::kGoggles}, {{state::kGogglesWorn, 1}}},
       "look at the lamps",
       room::kCell129,
       "LOOKCLOSET",
       1},
      {{room::kWeaponsDealer, {obj::kKnife}, {}},
       "give knife to socrates",
       room::kWeaponsDealer,
       "GIVEKNIFE",
       1},
      {{room::kCell126Closet, {}, {}, {{obj::kLens, loc::kCarried}}},
       "look at the buttons",
       room::kCell126Closet,
       "LOOKBUTTONS",
       1},
      {{room::kHallway2, {}, {{state::kSquidSalted, 1}}}, "unlock door", room::kHallway2, "NOUNLOCK4", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const std::string reply = PlayIn(c.start, c.command).reply;
    bool found = false;
    for (int n = 1; n <= c.wordings; ++n) {
      const std::string key = n == 1 ? c.key : std::string(c.key) + "_" + std::to_string(n);
      const std::string text = TextIn(c.start, c.section, key);
      ASSERT_FALSE(text.empty()) << key;
      found = found || reply.find(text) != std::string::npos;
    }
    EXPECT_TRUE(found) << reply;
  }
}

// Outside, whatever the player does to the grass, it is the grass that ends the game.
TEST(GameHabits, LyingOnTheGrassEndsTheGame) {
  EXPECT_THROW(PlayIn({room::kOutside, {}, {}}, "lie on the grass"), ProgramEnded);
  EXPECT_THROW(PlayIn({room::kOutside, {}, {}}, "touch the grass"), ProgramEnded);
}

// The texts that used to contradict the game now follow it.
TEST(GameHabits, TextsFollowTheWorld) {
  const Played office = PlayIn(
      {room::kYourOffice, {obj::kOfficeKey}, {{state::kEntranceManTalk, entrance_man::kPillSwallowed}}}, "e");
  EXPECT_EQ(office.reply.find("Harold has your key"), std::string::npos) << office.reply;
  const Played lamps =
      PlayIn({room::kCell129, {obj::kGoggles}, {{state::kGogglesWorn, 1}}}, "look at the lamps");
  EXPECT_EQ(lamps.reply.find("wouldn't last a second"), std::string::npos) << lamps.reply;
  const Played buttons =
      PlayIn({room::kCell126Closet, {}, {}, {{obj::kLens, loc::kCarried}}}, "look at the buttons");
  EXPECT_EQ(buttons.reply.find("written down somewhere"), std::string::npos) << buttons.reply;
  const Played knife = PlayIn({room::kWeaponsDealer, {obj::kKnife}, {}}, "give knife to socrates");
  EXPECT_EQ(knife.reply.find("Is this a weapon? No?"), std::string::npos) << knife.reply;
}

}  // namespace
}  // namespace qv::test
