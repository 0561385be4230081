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

constexpr int kCup = 1;
constexpr int kSalt = 11;
constexpr int kButter = 17;
constexpr int kContent = 1;
constexpr int kEmpty = 0;
constexpr int kHotWater = 1;
constexpr int kColdWater = 2;
constexpr int kIce = 3;
constexpr int kSaltWater = 4;

Cond ContentIs(int content) { return StateIs(kContent, content); }

const Table kEat = {
    {{NamesObject(kSalt), Carried(kSalt)}, "EATSALT", section::kShared},
    {{NamesObject(15), Carried(15)}, "EATSOUP", section::kShared, {}, {Death()}},
    {{NamesObject(16), Carried(16)}, "EATPOTATO", section::kShared, {}, {Death()}},
    {{NamesObject(3), Carried(3), Not(InRoom({21}))}, "NOEATPILL", section::kShared},
    {{NamesObject(3), Carried(3), InRoom({21}), AnyOf({Not(Carried(kCup)), Not(ContentIs(kColdWater))})},
     "CHOKEONPILL",
     kRoomSection,
     {},
     {Death()}},
    // Swallowed with cold water in front of the man, the pill earns the office key.
    {{NamesObject(3), Carried(3), InRoom({21})},
     "EATPILL",
     kRoomSection,
     {},
     {SetState(kContent, kEmpty), Move(4, loc::kCarried), Move(3, kUsedUp), SetState(2, 3)}},
};

// Drinking needs the cup in hand, named, or water named while the cup holds something.
const std::vector<Cond> kDrinkFromCup = {
    Carried(kCup), AnyOf({NamesObject(kCup), AllOf({Names("WATER"), StateAbove(kContent, kEmpty)})})};

const Table kDrink = {
    {With(kDrinkFromCup, {ContentIs(kEmpty)}), "DRINKWATER0", section::kShared},
    {With(kDrinkFromCup, {ContentIs(kHotWater)}), "DRINKWATER1", section::kShared, {}, {Death()}},
    {With(kDrinkFromCup, {ContentIs(kColdWater)}),
     "DRINKWATER2",
     section::kShared,
     {SetState(kContent, kEmpty)}},
    {With(kDrinkFromCup, {ContentIs(kIce)}), "DRINKWATER3", section::kShared},
    {With(kDrinkFromCup, {ContentIs(kSaltWater)}),
     "DRINKWATER4",
     section::kShared,
     {SetState(kContent, kEmpty)}},
};

const std::vector<Cond> kCupInHand = {AnyOf({NamesObject(kCup), Names("WATER")}), Carried(kCup)};
const std::vector<Cond> kCupInFridge = With(kCupInHand, {InRoom({22}), Names("FRIDGE"), Prep("INSIDE")});
const std::vector<Cond> kSaltInCup = With(kCupInHand, {NamesObject(kSalt), Carried(kSalt)});

const Table kPut = {
    // The office fridge: running, it freezes what it gets; unplugged, it only cools.
    {With(kCupInFridge, {ContentIs(kEmpty)}), "PUTCUP1"},
    {With(kCupInFridge, {ContentIs(kSaltWater)}), "PUTCUP6"},
    {With(kCupInFridge, {ContentIs(kHotWater), StateIs(3, 1)}),
     "PUTCUP2",
     kRoomSection,
     {SetState(kContent, kColdWater)}},
    {With(kCupInFridge, {ContentIs(kHotWater), StateIs(3, 0)}),
     "PUTCUP3",
     kRoomSection,
     {SetState(kContent, kIce)}},
    {With(kCupInFridge, {ContentIs(kColdWater)}), "PUTCUP4", kRoomSection, {SetState(kContent, kIce)}},
    {With(kCupInFridge, {ContentIs(kIce)}), "PUTCUP5"},
    // Salt dissolves only in hot water.
    {With(kSaltInCup, {ContentIs(kEmpty)}), "NOMIX1", section::kShared},
    {With(kSaltInCup, {ContentIs(kIce)}), "NOMIX2", section::kShared},
    {With(kSaltInCup, {ContentIs(kSaltWater)}), "NOMIX3", section::kShared},
    {With(kSaltInCup, {ContentIs(kHotWater)}),
     "SALTMIX1",
     section::kShared,
     {SetState(kContent, kSaltWater)}},
    {With(kSaltInCup, {ContentIs(kColdWater)}), "NOMIX4", section::kShared},
};

const std::vector<Cond> kIntoApparatus = {
    InRoom({17}), Names("APPARATUS"), Carried(kCup),
    AnyOf({Contains("WATER"), NamesObject(kCup), AllOf({Contains("SALT"), ContentIs(kSaltWater)})})};
const std::vector<Cond> kPourCup = {
    Carried(kCup), AnyOf({NamesObject(kCup),
                          AllOf({Contains("WATER"), AnyOf({ContentIs(kHotWater), ContentIs(kColdWater),
                                                           ContentIs(kSaltWater)})}),
                          AllOf({Contains("ICE"), ContentIs(kIce)})})};
const std::vector<Cond> kPourSalt = {NamesObject(kSalt), Carried(kSalt)};

const Table kPour = {
    // The laboratory apparatus turns salt water into a glob of butter, once its gear is fitted.
    {With(kIntoApparatus, {Not(ObjectAt(19, kUsedUp))}), "NOPOUR2"},
    {With(kIntoApparatus, {StateAbove(22, 0)}), "NOPOUR1"},
    {With(kIntoApparatus, {Not(ContentIs(kSaltWater))}), "NOPOUR3"},
    {kIntoApparatus, "POUR1", kRoomSection, {}, {SetState(22, 1), SetState(kContent, kEmpty)}},
    // Pouring the cup out.
    {With(kPourCup, {ContentIs(kEmpty)}), "POURCUP1", section::kShared},
    {With(kPourCup, {AnyOf({ContentIs(kHotWater), ContentIs(kColdWater), ContentIs(kSaltWater)})}),
     "POURCUP2",
     section::kShared,
     {SetState(kContent, kEmpty)}},
    {With(kPourCup, {ContentIs(kIce), Carried(kButter)}),
     "POURCUP4",
     section::kShared,
     {SetState(kContent, kEmpty), Move(kButter, loc::kNotInPlay)}},
    {With(kPourCup, {ContentIs(kIce)}), "POURCUP3", section::kShared, {SetState(kContent, kEmpty)}},
    // Salt on the squid of Employee's Hallway #2 clears the way to the laboratory.
    {With(kPourSalt, {InRoom({18}), Names("SQUID"), StateIs(8, 0)}),
     "POURSALT",
     kRoomSection,
     {SetState(8, 1), SetExits(), RoomPicture()}},
    {kPourSalt, "WASTESALT", section::kShared},
};

}  // namespace

int VerbEat(Game& g, std::string command) { return RunVerb(g, command, "EAT", kEat); }
int VerbDrink(Game& g, std::string command) { return RunVerb(g, command, "DRINK", kDrink); }
int VerbPut(Game& g, std::string command) { return RunVerb(g, command, "PUT", kPut); }
int VerbPour(Game& g, std::string command) { return RunVerb(g, command, "POUR", kPour); }

void rows::AddLiquidMessages(std::vector<MessageRef>& list) {
  for (const Table* table : {&kEat, &kDrink, &kPut, &kPour}) ListReplies(*table, list);
}

}  // namespace qv
