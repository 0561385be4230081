// What walking into a room brings about, as one table: the hazards that kill on arrival and the
// changes an arrival makes. The first row that applies is the only one.
#include "getdata/getdata.h"
#include "verbs/puzzle_messages.h"
#include "verbs/rows.h"
#include "verbs/verbs.h"

namespace qv {

using namespace rows;

namespace {

const Cond kChuckAwake = StateBelow(state::kChuckInjected, 1);

const LazyTable kRoomEntry([] {
  return Table{
      // An umbrella opened indoors brings bad luck of the deadly kind, wherever the player goes.
      {{Carried(obj::kUmbrella), StateIs(state::kUmbrellaOpen, 1), Not(UmbrellaSheltered())},
       "UMBRELLA2",
       section::kShared,
       {},
       {Death()}},
      // The heating room is deadly while the cooling fans run.
      {{InRoom({room::kCentralHeatingRoom}), StateIs(state::kFansOff, 0)},
       "KILLED",
       kRoomSection,
       {},
       {Death()}},
      // Once the bomb's wires are cut, the man at the Entrance leaves and frees the way south.
      {{InRoom({room::kEntrance}), StateIs(state::kEntranceManGone, 0),
        StateIs(state::kCabinet, cabinet::kWiresCut)},
       "MANLEAVES",
       kRoomSection,
       {SetState(state::kEntranceManGone, 1), SetExits()}},
      // Cell #129's closet blinds without the goggles on. The first visit that survives it makes
      // the bathroom tap run cold, and cools what the player carries in the cup.
      {{InRoom({room::kCell129Closet}), StateBelow(state::kGogglesWorn, 1)},
       "TOOBRIGHT",
       kRoomSection,
       {},
       {Death()}},
      {{InRoom({room::kCell129Closet}), StateIs(state::kTapRunsCold, 0), Carried(obj::kCup),
        StateIs(state::kCupContents, cup::kHotWater)},
       "COOLOFF",
       kRoomSection,
       {SetState(state::kTapRunsCold, 1), SetState(state::kCupContents, cup::kColdWater)}},
      {{InRoom({room::kCell129Closet}), StateIs(state::kTapRunsCold, 0), Carried(obj::kCup),
        StateIs(state::kCupContents, cup::kIce)},
       "MELTED",
       kRoomSection,
       {SetState(state::kTapRunsCold, 1), SetState(state::kCupContents, cup::kColdWater)}},
      {{InRoom({room::kCell129Closet}), StateIs(state::kTapRunsCold, 0)},
       "",
       kRoomSection,
       {SetState(state::kTapRunsCold, 1)}},
      // Chuck, until he has had the injection, stabs whoever comes in, unless the tray worn under
      // the shirt takes the blow; in his closet he stabs from behind.
      {{InRoom({room::kCell127}), kChuckAwake,
        AnyOf({StateBelow(state::kTrayWorn, 1), Not(Carried(obj::kTray))})},
       "STABFRONT",
       kRoomSection,
       {},
       {Death()}},
      {{InRoom({room::kCell127}), kChuckAwake}, "NOSTAB"},
      {{InRoom({room::kCell127Closet}), kChuckAwake}, "STABBED", kRoomSection, {}, {Death()}},
  };
});

}  // namespace

void RoomEntryHazards(Game& g, const std::string& rawCommand) {
  Ctx c = MakeCtx(g, rawCommand);
  RunRows(c, kRoomEntry);
}

void rows::AddRoomEntryMessages(std::vector<MessageRef>& list) { ListReplies(kRoomEntry, list); }

}  // namespace qv
