#include <gtest/gtest.h>

#include "puzzle_game.h"
#include "verbs/verbs.h"

namespace qv::test {
namespace {

TEST(VerbEat, FoodAndThePill) {
  RunCases(VerbEat, {
                        {"eat salt", 22, "o11=0", "EATSALT@0"},
                        {"eat soup", 15, "o15=0", "EATSOUP@0", "o15=0", true},
                        {"eat rotten potato", 9, "o16=0", "EATPOTATO@0", "o16=0", true},
                        {"eat pill", 22, "o3=0", "NOEATPILL@0"},
                        {"swallow pill", 21, "o3=0", "CHOKEONPILL@21", "o3=0", true},
                        {"swallow pill", 21, "o3=0 o1=0 s1=1", "CHOKEONPILL@21", "s1=1", true},
                        // With cold water at hand, in front of the man, the pill earns the office key.
                        {"swallow pill", 21, "o3=0 o1=0 s1=2 s2=2", "EATPILL@21", "s1=0 o4=0 o3=101 s2=3"},
                        {"eat pill", 21, "o3=21", ""},
                        {"eat cup", 21, "o1=0", ""},
                    });
}

TEST(VerbDrink, AnswersByWhatTheCupHolds) {
  RunCases(VerbDrink, {
                          {"drink cup", 22, "o1=0", "DRINKWATER0@0"},
                          {"drink water", 22, "o1=0", ""},  // the empty cup holds no water
                          {"drink water", 22, "o1=0 s1=1", "DRINKWATER1@0", "s1=1", true},
                          {"drink water", 22, "o1=0 s1=2", "DRINKWATER2@0", "s1=0"},
                          {"drink from the cup", 22, "o1=0 s1=3", "DRINKWATER3@0", "s1=3"},
                          {"drinking water", 22, "o1=0 s1=4", "DRINKWATER4@0", "s1=0"},
                          {"drink water", 22, "o1=22 s1=2", ""},
                      });
}

TEST(VerbPut, FridgeFreezesAndSaltDissolves) {
  RunCases(VerbPut,
           {
               {"put cup in fridge", 22, "o1=0", "PUTCUP1@22"},
               {"put cup in fridge", 22, "o1=0 s1=4", "PUTCUP6@22", "s1=4"},
               {"put water in fridge", 22, "o1=0 s1=1 s3=1", "PUTCUP2@22", "s1=2"},
               {"put cup in fridge", 22, "o1=0 s1=1", "PUTCUP3@22", "s1=3"},  // running: straight to ice
               {"put cup into the freezer", 22, "o1=0 s1=2", "PUTCUP4@22", "s1=3"},
               {"put cup in fridge", 22, "o1=0 s1=3", "PUTCUP5@22"},
               {"put cup on fridge", 22, "o1=0 s1=1", ""},
               {"put salt in cup", 5, "o1=0 o11=0", "NOMIX1@0"},
               {"put salt in cup", 5, "o1=0 o11=0 s1=3", "NOMIX2@0"},
               {"put salt in cup", 5, "o1=0 o11=0 s1=4", "NOMIX3@0"},
               {"put salt in water", 5, "o1=0 o11=0 s1=1", "SALTMIX1@0", "s1=4 o11=0"},
               {"put salt in cup", 22, "o1=0 o11=0 s1=2", "NOMIX4@0", "s1=2"},
               {"put salt in cup", 5, "o1=0 o11=5 s1=1", ""},
           });
}

TEST(VerbPour, ApparatusCupAndSalt) {
  RunCases(VerbPour, {
                         {"pour water into funnel", 17, "o1=0 s1=4", "NOPOUR2@17", "s1=4"},  // no gear yet
                         {"pour water into funnel", 17, "o1=0 s1=4 o19=101 s22=1", "NOPOUR1@17"},
                         {"pour water into funnel", 17, "o1=0 s1=1 o19=101", "NOPOUR3@17", "s1=1"},
                         {"pour salt water into machine", 17, "o1=0 s1=4 o19=101", "POUR1@17", "s22=1 s1=0"},
                         {"pour cup", 5, "o1=0", "POURCUP1@0"},
                         {"pour out the water", 5, "o1=0 s1=2", "POURCUP2@0", "s1=0"},
                         {"pour water", 5, "o1=0 s1=3", ""},
                         {"pour ice", 5, "o1=0 s1=3", "POURCUP3@0", "s1=0"},
                         {"pour ice", 5, "o1=0 s1=3 o17=0", "POURCUP4@0", "s1=0 o17=100"},
                         {"pour salt on squid", 18, "o11=0", "POURSALT@18", "s8=1 o11=0"},
                         {"pour salt on squid", 18, "o11=0 s8=1", "WASTESALT@0"},
                         {"pour salt", 5, "o11=0", "WASTESALT@0", "o11=0"},
                         {"pour salt", 5, "", ""},
                     });
}

}  // namespace
}  // namespace qv::test
