// What a command's nouns are taken for, played with the real game data: a thing of the room is
// never answered with a carried object's text because a word of the object's name lies inside
// the thing's name, and the longest name that fits wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "getdata/getdata.h"
#include "support/play_in.h"
#include "world/world.h"

namespace qv::test {
namespace {

TEST(GameNouns, EachNounGetsTheTextOfTheThingItNames) {
  const std::vector<int> everything = [] {
    std::vector<int> all;
    for (int object = 1; object <= kObjectCount; ++object) all.push_back(object);
    return all;
  }();
  struct Case {
    Start start;
    const char* command;
    int section;  // the text the command must show
    const char* key;
  } cases[] = {
      {{room::kHallway3, everything, {}}, "look at the card reader", room::kHallway3, "LOOKCONFDOOR"},
      {{room::kHallway3, everything, {}}, "look at the valentine card", section::kNotes, "ITEM7"},
      {{room::kHallway3, everything, {}}, "look at passcard", section::kNotes, "ITEM18"},
      {{room::kLaboratory, everything, {}}, "look at the gearbox", room::kLaboratory, "LOOKMACHINE"},
      {{room::kLaboratory, everything, {}}, "look at the gear", section::kNotes, "ITEM19"},
      {{room::kLaboratory, everything, {}}, "look at the bag", room::kLaboratory, "LOOKBAG1"},
      {{room::kLaboratory, everything, {}}, "look at the bag of salt", section::kNotes, "ITEM11"},
      {{room::kGuardedCellDoors, everything, {}}, "look at the keys", room::kGuardedCellDoors, "LOOKKEYS"},
      {{room::kGuardedCellDoors, everything, {}}, "look at the office key", section::kNotes, "ITEM4"},
      {{room::kEntrance, everything, {}}, "look at the alarm clock", room::kEntrance, "LOOKCLOCK"},
      {{room::kEntrance, everything, {}}, "look at the master key", section::kNotes, "ITEM25"},
      {{room::kWeaponsDealer, everything, {}}, "look at the glass knife", section::kNotes, "ITEM13"},
      {{room::kWeaponsDealer, everything, {}}, "look at the glass lens", section::kNotes, "ITEM9"},
      {{room::kYourOffice, everything, {}}, "look in the trash can", room::kYourOffice, "LOOKBASKET"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const std::string text = TextIn(c.start, c.section, c.key);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(PlayIn(c.start, c.command).reply.find(text), std::string::npos) << text;
  }
}

// The water gun lying in the hot tub room is picked up, not scooped water.
TEST(GameNouns, TheWaterGunIsNotTheWater) {
  const Played played = PlayIn({room::kHotTub, {}, {}, {{obj::kWaterGun, room::kHotTub}}}, "get water gun");
  EXPECT_NE(played.reply.find("water gun"), std::string::npos) << played.reply;
  EXPECT_TRUE(played.changed);
}

}  // namespace
}  // namespace qv::test
