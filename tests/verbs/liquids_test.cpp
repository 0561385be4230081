/*
 * Checks the eating, drinking, putting and pouring verbs, which mostly turn on what the cup holds
 * (empty, hot water, cold water, ice or salt water) and whether the cup, salt or pill is carried.
 * Each RunCases case gives a command, a room and a starting world. It then gives the expected
 * reply key and, where given, the world expected afterwards and a trailing true flag. Several
 * cases trace how the fridge and the salt change the cup's contents.
 */
#include <gtest/gtest.h>

#include "puzzle_game.h"
#include "verbs/verbs.h"

namespace qv::test {
namespace {

// "eat pill" is refused with NOEATPILL, while "swallow pill" chokes (trailing flag) unless the cup
// holds cold water and the man has been talked to twice. Hot water is not enough. Success empties
// the cup, uses up the pill, gives the office key and moves the conversation on. Soup and the
// rotten potato also set the flag and stay carried.
TEST(VerbEat, FoodAndThePill) {
  RunCases(VerbEat, {
                        {"eat salt", room::kYourOffice, Place(obj::kSalt, loc::kCarried), "EATSALT@0"},
                        {"eat soup", room::kKitchen, Place(obj::kSoup, loc::kCarried), "EATSOUP@0",
                         Place(obj::kSoup, loc::kCarried), true},
                        {"eat rotten potato", room::kWeaponsDealer, Place(obj::kPotato, loc::kCarried),
                         "EATPOTATO@0", Place(obj::kPotato, loc::kCarried), true},
                        {"eat pill", room::kYourOffice, Place(obj::kPill, loc::kCarried), "NOEATPILL@0"},
                        {"swallow pill", room::kEntrance, Place(obj::kPill, loc::kCarried), "CHOKEONPILL@21",
                         Place(obj::kPill, loc::kCarried), true},
                        {"swallow pill", room::kEntrance,
                         Place(obj::kPill, loc::kCarried) + Place(obj::kCup, loc::kCarried) +
                             Value(state::kCupContents, cup::kHotWater),
                         "CHOKEONPILL@21", Value(state::kCupContents, cup::kHotWater), true},
                        // With cold water at hand, in front of the man, the pill earns the office key.
                        {"swallow pill", room::kEntrance,
                         Place(obj::kPill, loc::kCarried) + Place(obj::kCup, loc::kCarried) +
                             Value(state::kCupContents, cup::kColdWater) +
                             Value(state::kEntranceManTalk, entrance_man::kTalkedTwice),
                         "EATPILL@21",
                         Value(state::kCupContents, cup::kEmpty) + Place(obj::kOfficeKey, loc::kCarried) +
                             Place(obj::kPill, loc::kUsedUp) +
                             Value(state::kEntranceManTalk, entrance_man::kPillSwallowed)},
                        {"eat pill", room::kEntrance, Place(obj::kPill, room::kEntrance), ""},
                        {"eat cup", room::kEntrance, Place(obj::kCup, loc::kCarried), ""},
                    });
}

// "drink cup" answers even when the cup is empty, but "drink water" needs water in it. Cold and
// salt water empty the cup, hot water stays (with the trailing flag) and ice stays. A cup left in
// the room gives no reply.
TEST(VerbDrink, AnswersByWhatTheCupHolds) {
  RunCases(VerbDrink,
           {
               {"drink cup", room::kYourOffice, Place(obj::kCup, loc::kCarried), "DRINKWATER0@0"},
               {"drink water", room::kYourOffice, Place(obj::kCup, loc::kCarried),
                ""},  // the empty cup holds no water
               {"drink water", room::kYourOffice,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kHotWater), "DRINKWATER1@0",
                Value(state::kCupContents, cup::kHotWater), true},
               {"drink water", room::kYourOffice,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kColdWater),
                "DRINKWATER2@0", Value(state::kCupContents, cup::kEmpty)},
               {"drink from the cup", room::kYourOffice,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kIce), "DRINKWATER3@0",
                Value(state::kCupContents, cup::kIce)},
               {"drinking water", room::kYourOffice,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kSaltWater),
                "DRINKWATER4@0", Value(state::kCupContents, cup::kEmpty)},
               {"drink water", room::kYourOffice,
                Place(obj::kCup, room::kYourOffice) + Value(state::kCupContents, cup::kColdWater), ""},
           });
}

// Hot water in a running fridge goes straight to ice, in an unplugged fridge it becomes cold
// water, and cold water becomes ice. Empty, icy or salt-water cups get their own replies without
// changing. Salt dissolves (SALTMIX1) in hot water in the closet and the salt stays carried. The
// NOMIX4 case differs from it in both room and contents.
TEST(VerbPut, FridgeFreezesAndSaltDissolves) {
  RunCases(VerbPut,
           {
               {"put cup in fridge", room::kYourOffice, Place(obj::kCup, loc::kCarried), "PUTCUP1@22"},
               {"put cup in fridge", room::kYourOffice,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kSaltWater), "PUTCUP6@22",
                Value(state::kCupContents, cup::kSaltWater)},
               {"put water in fridge", room::kYourOffice,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kHotWater) +
                    Value(state::kFridgeUnplugged, 1),
                "PUTCUP2@22", Value(state::kCupContents, cup::kColdWater)},
               {"put cup in fridge", room::kYourOffice,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kHotWater), "PUTCUP3@22",
                Value(state::kCupContents, cup::kIce)},  // running: straight to ice
               {"put cup into the freezer", room::kYourOffice,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kColdWater), "PUTCUP4@22",
                Value(state::kCupContents, cup::kIce)},
               {"put cup in fridge", room::kYourOffice,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kIce), "PUTCUP5@22"},
               {"put cup on fridge", room::kYourOffice,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kHotWater), ""},
               {"put salt in cup", room::kCell158Closet,
                Place(obj::kCup, loc::kCarried) + Place(obj::kSalt, loc::kCarried), "NOMIX1@0"},
               {"put salt in cup", room::kCell158Closet,
                Place(obj::kCup, loc::kCarried) + Place(obj::kSalt, loc::kCarried) +
                    Value(state::kCupContents, cup::kIce),
                "NOMIX2@0"},
               {"put salt in cup", room::kCell158Closet,
                Place(obj::kCup, loc::kCarried) + Place(obj::kSalt, loc::kCarried) +
                    Value(state::kCupContents, cup::kSaltWater),
                "NOMIX3@0"},
               {"put salt in water", room::kCell158Closet,
                Place(obj::kCup, loc::kCarried) + Place(obj::kSalt, loc::kCarried) +
                    Value(state::kCupContents, cup::kHotWater),
                "SALTMIX1@0", Value(state::kCupContents, cup::kSaltWater) + Place(obj::kSalt, loc::kCarried)},
               {"put salt in cup", room::kYourOffice,
                Place(obj::kCup, loc::kCarried) + Place(obj::kSalt, loc::kCarried) +
                    Value(state::kCupContents, cup::kColdWater),
                "NOMIX4@0", Value(state::kCupContents, cup::kColdWater)},
               {"put salt in cup", room::kCell158Closet,
                Place(obj::kCup, loc::kCarried) + Place(obj::kSalt, room::kCell158Closet) +
                    Value(state::kCupContents, cup::kHotWater),
                ""},
           });
}

// The apparatus takes only salt water, only once the gear is used up, and not while butter is
// already waiting. Pouring then empties the cup and sets the butter waiting. "pour water" does not
// pour ice, but "pour ice" does, and with butter carried it also takes the butter out of play.
// Salt poured on the squid salts it and is kept, and any other pouring of salt gets WASTESALT.
TEST(VerbPour, ApparatusCupAndSalt) {
  RunCases(VerbPour,
           {
               {"pour water into funnel", room::kLaboratory,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kSaltWater), "NOPOUR2@17",
                Value(state::kCupContents, cup::kSaltWater)},  // no gear yet
               {"pour water into funnel", room::kLaboratory,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kSaltWater) +
                    Place(obj::kGear, loc::kUsedUp) + Value(state::kButterWaiting, 1),
                "NOPOUR1@17"},
               {"pour water into funnel", room::kLaboratory,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kHotWater) +
                    Place(obj::kGear, loc::kUsedUp),
                "NOPOUR3@17", Value(state::kCupContents, cup::kHotWater)},
               {"pour salt water into machine", room::kLaboratory,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kSaltWater) +
                    Place(obj::kGear, loc::kUsedUp),
                "POUR1@17", Value(state::kButterWaiting, 1) + Value(state::kCupContents, cup::kEmpty)},
               {"pour cup", room::kCell158Closet, Place(obj::kCup, loc::kCarried), "POURCUP1@0"},
               {"pour out the water", room::kCell158Closet,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kColdWater), "POURCUP2@0",
                Value(state::kCupContents, cup::kEmpty)},
               {"pour water", room::kCell158Closet,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kIce), ""},
               {"pour ice", room::kCell158Closet,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kIce), "POURCUP3@0",
                Value(state::kCupContents, cup::kEmpty)},
               {"pour ice", room::kCell158Closet,
                Place(obj::kCup, loc::kCarried) + Value(state::kCupContents, cup::kIce) +
                    Place(obj::kButter, loc::kCarried),
                "POURCUP4@0", Value(state::kCupContents, cup::kEmpty) + Place(obj::kButter, loc::kNotInPlay)},
               {"pour salt on squid", room::kHallway2, Place(obj::kSalt, loc::kCarried), "POURSALT@18",
                Value(state::kSquidSalted, 1) + Place(obj::kSalt, loc::kCarried)},
               {"pour salt on squid", room::kHallway2,
                Place(obj::kSalt, loc::kCarried) + Value(state::kSquidSalted, 1), "WASTESALT@0"},
               {"pour salt", room::kCell158Closet, Place(obj::kSalt, loc::kCarried), "WASTESALT@0",
                Place(obj::kSalt, loc::kCarried)},
               {"pour salt", room::kCell158Closet, "", ""},
           });
}

}  // namespace
}  // namespace qv::test
