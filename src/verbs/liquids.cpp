// The cup and what it holds, food, and the bag of salt: eating, drinking, putting and pouring.
// State value 1 is the cup's content: 0 empty, 1 hot water, 2 cold water, 3 ice, 4 salt water.
#include "getdata/getdata.h"
#include "parser/parser.h"
#include "verbs/puzzle_messages.h"
#include "verbs/rows.h"
#include "verbs/verbs.h"

namespace qv {

using namespace rows;

namespace {

// Exact match on the cup's content value, so ContentIs(cup::kIce) is false when the cup holds salt
// water.
Cond ContentIs(int content) { return StateIs(state::kCupContents, content); }

// Salt only gets a reply, while soup and the potato kill. The pill is refused outside the Asylum
// Entrance and kills there unless a carried cup holds cold water. The EATPILL row repeats no cup
// test: it relies on the CHOKEONPILL row above covering every Entrance case without cold water.
// Success empties the cup, puts the office key straight into the inventory and uses the pill up.
const LazyTable kEat([] {
  return Table{
      {{NamesObject(obj::kSalt), Carried(obj::kSalt)}, "EATSALT", section::kShared},
      {{NamesObject(obj::kSoup), Carried(obj::kSoup)}, "EATSOUP", section::kShared, {}, {Death()}},
      {{NamesObject(obj::kPotato), Carried(obj::kPotato)}, "EATPOTATO", section::kShared, {}, {Death()}},
      {{NamesObject(obj::kPill), Carried(obj::kPill), Not(InRoom({room::kEntrance}))},
       "NOEATPILL",
       section::kShared},
      {{NamesObject(obj::kPill), Carried(obj::kPill), InRoom({room::kEntrance}),
        AnyOf({Not(Carried(obj::kCup)), Not(ContentIs(cup::kColdWater))})},
       "CHOKEONPILL",
       kRoomSection,
       {},
       {Death()}},
      // Swallowed with cold water in front of the man, the pill earns the office key.
      {{NamesObject(obj::kPill), Carried(obj::kPill), InRoom({room::kEntrance})},
       "EATPILL",
       kRoomSection,
       {},
       {SetState(state::kCupContents, cup::kEmpty), Move(obj::kOfficeKey, loc::kCarried),
        Move(obj::kPill, loc::kUsedUp), SetState(state::kEntranceManTalk, entrance_man::kPillSwallowed)}},
  };
});

// Drinking needs the cup in hand, named, or water named while the cup holds something.
const std::vector<Cond> kDrinkFromCup = {
    Carried(obj::kCup),
    AnyOf({NamesObject(obj::kCup), AllOf({Names("WATER"), StateAbove(state::kCupContents, cup::kEmpty)})})};

// One row per content value. Hot water is fatal, cold and salt water empty the cup, and ice and an
// empty cup leave the state alone. Naming only "water" with an empty cup fails kDrinkFromCup, so
// no row answers; naming the cup gives DRINKWATER0.
const LazyTable kDrink([] {
  return Table{
      {With(kDrinkFromCup, {ContentIs(cup::kEmpty)}), "DRINKWATER0", section::kShared},
      {With(kDrinkFromCup, {ContentIs(cup::kHotWater)}), "DRINKWATER1", section::kShared, {}, {Death()}},
      {With(kDrinkFromCup, {ContentIs(cup::kColdWater)}),
       "DRINKWATER2",
       section::kShared,
       {SetState(state::kCupContents, cup::kEmpty)}},
      {With(kDrinkFromCup, {ContentIs(cup::kIce)}), "DRINKWATER3", section::kShared},
      {With(kDrinkFromCup, {ContentIs(cup::kSaltWater)}),
       "DRINKWATER4",
       section::kShared,
       {SetState(state::kCupContents, cup::kEmpty)}},
  };
});

// Unlike kDrinkFromCup, the word "water" counts here even when the cup is empty.
const std::vector<Cond> kCupInHand = {AnyOf({NamesObject(obj::kCup), Names("WATER")}), Carried(obj::kCup)};
// For example "put cup inside fridge" in Your Office; a different preposition or room matches none
// of the fridge rows.
const std::vector<Cond> kCupInFridge =
    With(kCupInHand, {InRoom({room::kYourOffice}), Names("FRIDGE"), Prep("INSIDE")});
// The salt and the cup must both be named in the same command, and both must be carried.
const std::vector<Cond> kSaltInCup = With(kCupInHand, {NamesObject(obj::kSalt), Carried(obj::kSalt)});

// The cold-water row has no unplugged test, so cold water turns to ice whether or not the fridge
// runs. Only hot water depends on the plug: 1 gives cold water, 0 gives ice. Salt water and ice
// come back unchanged.
const LazyTable kPut([] {
  return Table{
      // The office fridge: running, it freezes what it gets; unplugged, it only cools.
      {With(kCupInFridge, {ContentIs(cup::kEmpty)}), "PUTCUP1"},
      {With(kCupInFridge, {ContentIs(cup::kSaltWater)}), "PUTCUP6"},
      {With(kCupInFridge, {ContentIs(cup::kHotWater), StateIs(state::kFridgeUnplugged, 1)}),
       "PUTCUP2",
       kRoomSection,
       {SetState(state::kCupContents, cup::kColdWater)}},
      {With(kCupInFridge, {ContentIs(cup::kHotWater), StateIs(state::kFridgeUnplugged, 0)}),
       "PUTCUP3",
       kRoomSection,
       {SetState(state::kCupContents, cup::kIce)}},
      {With(kCupInFridge, {ContentIs(cup::kColdWater)}),
       "PUTCUP4",
       kRoomSection,
       {SetState(state::kCupContents, cup::kIce)}},
      {With(kCupInFridge, {ContentIs(cup::kIce)}), "PUTCUP5"},
      // Salt dissolves only in hot water.
      {With(kSaltInCup, {ContentIs(cup::kEmpty)}), "NOMIX1", section::kShared},
      {With(kSaltInCup, {ContentIs(cup::kIce)}), "NOMIX2", section::kShared},
      {With(kSaltInCup, {ContentIs(cup::kSaltWater)}), "NOMIX3", section::kShared},
      {With(kSaltInCup, {ContentIs(cup::kHotWater)}),
       "SALTMIX1",
       section::kShared,
       {SetState(state::kCupContents, cup::kSaltWater)}},
      {With(kSaltInCup, {ContentIs(cup::kColdWater)}), "NOMIX4", section::kShared},
  };
});

// Besides the laboratory and the apparatus, a carried cup is needed. The command must also contain
// "water", name the cup, or contain "salt" while the cup holds salt water.
const std::vector<Cond> kIntoApparatus = {InRoom({room::kLaboratory}), Names("APPARATUS"), Carried(obj::kCup),
                                          AnyOf({Contains("WATER"), NamesObject(obj::kCup),
                                                 AllOf({Contains("SALT"), ContentIs(cup::kSaltWater)})})};
// The cup counts when it is named, or when the word used matches its content: "water" for any of
// the three waters and "ice" only for ice.
const std::vector<Cond> kPourCup = {
    Carried(obj::kCup),
    AnyOf({NamesObject(obj::kCup),
           AllOf({Contains("WATER"), AnyOf({ContentIs(cup::kHotWater), ContentIs(cup::kColdWater),
                                            ContentIs(cup::kSaltWater)})}),
           AllOf({Contains("ICE"), ContentIs(cup::kIce)})})};
const std::vector<Cond> kPourSalt = {NamesObject(obj::kSalt), Carried(obj::kSalt)};

// The apparatus rows come before the plain pouring rows, so the gear, the waiting butter and the
// content are checked in that order before anything is poured. Pouring ice out while the butter is
// carried takes the butter out of play. Neither salt row moves the salt, so the bag stays carried
// after both the squid and a wasted pour.
const LazyTable kPour([] {
  return Table{
      // The laboratory apparatus turns salt water into a glob of butter, once its gear is fitted.
      {With(kIntoApparatus, {Not(ObjectAt(obj::kGear, loc::kUsedUp))}), "NOPOUR2"},
      {With(kIntoApparatus, {StateAbove(state::kButterWaiting, 0)}), "NOPOUR1"},
      {With(kIntoApparatus, {Not(ContentIs(cup::kSaltWater))}), "NOPOUR3"},
      {kIntoApparatus,
       "POUR1",
       kRoomSection,
       {},
       {SetState(state::kButterWaiting, 1), SetState(state::kCupContents, cup::kEmpty)}},
      // Pouring the cup out.
      {With(kPourCup, {ContentIs(cup::kEmpty)}), "POURCUP1", section::kShared},
      {With(kPourCup,
            {AnyOf({ContentIs(cup::kHotWater), ContentIs(cup::kColdWater), ContentIs(cup::kSaltWater)})}),
       "POURCUP2",
       section::kShared,
       {SetState(state::kCupContents, cup::kEmpty)}},
      {With(kPourCup, {ContentIs(cup::kIce), Carried(obj::kButter)}),
       "POURCUP4",
       section::kShared,
       {SetState(state::kCupContents, cup::kEmpty), Move(obj::kButter, loc::kNotInPlay)}},
      {With(kPourCup, {ContentIs(cup::kIce)}),
       "POURCUP3",
       section::kShared,
       {SetState(state::kCupContents, cup::kEmpty)}},
      // Salt on the squid of Employee's Hallway #2 clears the way to the laboratory.
      {With(kPourSalt, {InRoom({room::kHallway2}), Names("SQUID"), StateIs(state::kSquidSalted, 0)}),
       "POURSALT",
       kRoomSection,
       {SetState(state::kSquidSalted, 1), SetExits(), RoomPicture()}},
      {kPourSalt, "WASTESALT", section::kShared},
  };
});

}  // namespace

// Each verb passes the command, its verb word and its table to RunVerb and returns that result.
int VerbEat(Game& g, const std::string& command) { return RunVerb(g, command, "EAT", kEat); }
int VerbDrink(Game& g, const std::string& command) { return RunVerb(g, command, "DRINK", kDrink); }
int VerbPut(Game& g, const std::string& command) { return RunVerb(g, command, "PUT", kPut); }
int VerbPour(Game& g, const std::string& command) { return RunVerb(g, command, "POUR", kPour); }

// Collects the reply keys of all four tables. No message is built outside a row here, so nothing
// else needs adding.
void rows::AddLiquidMessages(std::vector<MessageRef>& list) {
  for (const LazyTable* table : {&kEat, &kDrink, &kPut, &kPour}) ListReplies(*table, list);
}

}  // namespace qv
