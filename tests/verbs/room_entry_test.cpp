#include <gtest/gtest.h>

#include "puzzle_game.h"
#include "verbs/verbs.h"

namespace qv::test {
namespace {

// The command that moved the player only matters to the death menu, so every case arrives
// with "go". A case that shows nothing and changes nothing leaves the world as it was.
TEST(RoomEntryHazards, ArrivingInARoom) {
  const std::string umbrellaOpen = Place(obj::kUmbrella, loc::kCarried) + Value(state::kUmbrellaOpen, 1);
  const std::vector<Case> cases = {
      // The open umbrella: deadly indoors, safe outside and in front of the goats.
      {"", room::kCafeteria, umbrellaOpen, "UMBRELLA2@0", umbrellaOpen, true},
      {"", room::kOutside, umbrellaOpen, ""},
      {"", room::kFrenzyRing, umbrellaOpen, ""},
      {"", room::kFrenzyRing, umbrellaOpen + Value(state::kGoatsGone, 1), "UMBRELLA2@0", "", true},
      {"", room::kCafeteria, Place(obj::kUmbrella, room::kCafeteria) + Value(state::kUmbrellaOpen, 1), ""},
      {"", room::kCafeteria, Place(obj::kUmbrella, loc::kCarried), ""},
      // The umbrella comes first, even where the room has a hazard of its own.
      {"", room::kCentralHeatingRoom, umbrellaOpen, "UMBRELLA2@0", "", true},
      {"", room::kCentralHeatingRoom, "", "KILLED@1", "", true},
      {"", room::kCentralHeatingRoom, Value(state::kFansOff, 1), ""},
      // The man leaves the Entrance once the wires are cut, and only once.
      {"", room::kEntrance, Value(state::kCabinet, cabinet::kOpen), ""},
      {"", room::kEntrance, Value(state::kCabinet, cabinet::kWiresCut), "MANLEAVES@21",
       Value(state::kEntranceManGone, 1)},
      {"", room::kEntrance, Value(state::kCabinet, cabinet::kWiresCut) + Value(state::kEntranceManGone, 1),
       ""},
      // Cell #129's closet: blinding without the goggles on; the first safe visit cools the tap
      // and the cup.
      {"", room::kCell129Closet, Place(obj::kGoggles, loc::kCarried), "TOOBRIGHT@31",
       Value(state::kTapRunsCold, 0), true},
      {"", room::kCell129Closet,
       Value(state::kGogglesWorn, 1) + Place(obj::kCup, loc::kCarried) +
           Value(state::kCupContents, cup::kHotWater),
       "COOLOFF@31", Value(state::kTapRunsCold, 1) + Value(state::kCupContents, cup::kColdWater)},
      {"", room::kCell129Closet,
       Value(state::kGogglesWorn, 1) + Place(obj::kCup, loc::kCarried) +
           Value(state::kCupContents, cup::kIce),
       "MELTED@31", Value(state::kTapRunsCold, 1) + Value(state::kCupContents, cup::kColdWater)},
      {"", room::kCell129Closet,
       Value(state::kGogglesWorn, 1) + Place(obj::kCup, room::kCafeteria) +
           Value(state::kCupContents, cup::kIce),
       "", Value(state::kTapRunsCold, 1) + Value(state::kCupContents, cup::kIce)},
      {"", room::kCell129Closet,
       Value(state::kGogglesWorn, 1) + Value(state::kTapRunsCold, 1) + Place(obj::kCup, loc::kCarried) +
           Value(state::kCupContents, cup::kHotWater),
       ""},
      // Chuck stabs until he has had the injection; only the tray worn under the shirt saves
      // the player, and only face to face.
      {"", room::kCell127, Place(obj::kTray, loc::kCarried), "STABFRONT@34", "", true},
      {"", room::kCell127, Value(state::kTrayWorn, 1) + Place(obj::kTray, room::kCell127), "STABFRONT@34", "",
       true},
      {"", room::kCell127, Value(state::kTrayWorn, 1) + Place(obj::kTray, loc::kCarried), "NOSTAB@34"},
      {"", room::kCell127, Value(state::kChuckInjected, 1), ""},
      {"", room::kCell127Closet, Value(state::kTrayWorn, 1) + Place(obj::kTray, loc::kCarried), "STABBED@35",
       "", true},
      {"", room::kCell127Closet, Value(state::kChuckInjected, 1), ""},
      {"", room::kYourOffice, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("room " + std::to_string(c.room) + " given " + c.given);
    PuzzleGame p;
    p.Given(c.room, c.given);
    if (c.dies) p.t.pc.Type("u\r");
    const auto [result, shown] = p.Run(
        [](Game& g, const std::string& command) {
          RoomEntryHazards(g, command);
          return 0;
        },
        "go");
    EXPECT_EQ(p.g.state.outcome == CommandOutcome::kDied, c.dies);
    if (c.dies) {
      EXPECT_TRUE(shown.starts_with(c.shown)) << shown;
    } else {
      EXPECT_EQ(shown, c.shown);
    }
    if (c.shown.empty() && c.after.empty()) {
      EXPECT_FALSE(p.g.state.worldChanged);
    }
    p.ExpectWorld(c.after);
  }
}

}  // namespace
}  // namespace qv::test
