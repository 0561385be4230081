#include <gtest/gtest.h>

#include "puzzle_game.h"
#include "verbs/verbs.h"

namespace qv::test {
namespace {

TEST(VerbTalk, XavierNamesTheWireColours) {
  RunCases(VerbTalk,
           {
               {"ask xavier about wires", 3, "s33=214365",
                "TALKMAN2A@3 BLOOD, SKY, MUD, GRASS, NIGHT, ASH. TALKMAN2B@3"},
               {"ask xavier about wires", 3, "s33=615243",
                "TALKMAN2A@3 NIGHT, SKY, ASH, BLOOD, MUD, GRASS. TALKMAN2B@3"},
               // An order from an edited saved game: missing or foreign digits say nothing.
               {"ask xavier about wires", 3, "s33=2170", "TALKMAN2A@3 BLOOD, SKY, , , , . TALKMAN2B@3"},
               {"ask xavier about the heirloom", 3, "", "ASKRING@3"},
               {"ask xavier aboutwires", 3, "", "TALKMAN1@3"},
               {"talk to xavier", 3, "", "TALKMAN1@3"},
               {"talk to xavier", 4, "", ""},
           });
}

TEST(VerbTalk, PasscardComesOnceFromWhoeverGotTheCard) {
  RunCases(VerbTalk, {
                         {"ask kandi for the passcard", 5, "o7=102", "ASKPASS2@5", "o18=0"},
                         {"ask kandi for the passcard", 5, "o7=102 o18=0", "ASKPASS3@5"},
                         {"ask kandi about the key", 5, "o7=101", "ASKPASS1@5", "o18=100"},
                         {"talk to kandi", 5, "o7=102", ""},
                         {"ask todd for the pass", 7, "o7=101", "ASKPASS2@7", "o18=0"},
                         {"ask todd for the pass", 7, "o7=102", "ASKPASS1@7", "o18=100"},
                     });
}

TEST(VerbTalk, RobHandsOverTheWrenchForAPassWord) {
  RunCases(VerbTalk, {
                         {"tell rob gasket", 11, "", "NOTALK1@11", "o21=11"},
                         {"tell rob piston", 11, "", "NOTALK1@11", "o21=11"},
                         {"tell rob gasket", 11, "o21=0", ""},
                         {"tell rob hello", 11, "", ""},
                         {"tell rob piston", 10, "", ""},
                     });
}

TEST(VerbTalk, SandyAsksForWhatIsMissing) {
  RunCases(VerbTalk, {
                         {"ask sandy about arsenic", 15, "", "ARSENIC1@15"},
                         {"ask sandy about poison", 15, "o15=0", "ARSENIC2@15"},
                         {"ask sandy about soup", 15, "", "SOUP1@15 GETSOUP1@15 GETSOUP5@15"},
                         {"ask sandy about soup", 15, "s25=3",
                          "SOUP1@15 You have already brought me butter and salt. GETSOUP3@15 GETSOUP5@15"},
                         {"ask sandy about soup", 15, "s25=7",
                          "SOUP1@15 You have already brought me butter and salt and a potato. GETSOUP4@15"},
                         {"ask sandy about soup", 15, "s25=12",
                          "SOUP1@15 You have already brought me a potato and $300 crazy bucks. GETSOUP2@15"},
                         {"ask sandy about soup", 15, "o15=0", "SOUP2@15"},
                     });
}

TEST(VerbTalk, GoatsKillUntilHypnotised) {
  RunCases(VerbTalk, {
                         {"talk to the goats", 26, "", "GOATKILL@26", "s37=0 o25=100", true},
                         {"ask goats for master key", 26, "s41=1", "GETKEY1@26", "o25=26 s37=1"},
                         {"talk to the goats", 26, "s41=1", ""},
                         {"talk to the goats", 26, "s37=1", ""},
                     });
}

TEST(VerbTalk, TheManAtTheEntranceTalksInStagesButAnswersHisTopicsAtOnce) {
  RunCases(VerbTalk, {
                         {"talk to man", 21, "", "TALK0@21", "s2=1"},
                         {"talk to man", 21, "s2=1", "TALK1@21", "s2=2"},
                         {"ask man about office key", 21, "", "TALK2A@21", "o3=21 s2=0"},
                         {"ask harold about my key", 21, "s2=1", "TALK2A@21", "o3=21 s2=1"},
                         {"ask harold about the pill", 21, "", "TALK2A@21", "o3=21"},
                         {"ask harold about goats", 21, "", "TALK2D@21", "s2=0"},
                         {"ask harold about the end", 21, "s2=1", "TALKEND@21", "s2=1"},
                         {"ask harold about his alarm clock", 21, "s2=2", "TALKEND@21"},
                         {"ask man about office key", 21, "s2=2", "TALK2A@21", "o3=21"},
                         {"ask man about office key", 21, "s2=2 o3=101", "TALK2A@21", "o3=101"},
                         {"ask man about pill", 21, "s2=2 o3=0", "TALK2C@21"},
                         {"ask man about the ring", 21, "s2=3", "TALK2D@21"},
                         {"ask man about squid", 21, "s2=2", "SQUID@21"},
                         {"talk to man", 21, "s2=2", "NOTALK@21"},
                         {"talk to man", 21, "s17=1", ""},
                     });
}

TEST(VerbGive, TradesWithThePeople) {
  RunCases(VerbGive, {
                         {"give card to kandi", 5, "o7=0", "GIVEVAL@5", "o7=102"},
                         {"give valentine to todd", 7, "o7=0", "GIVEVAL@7", "o7=101"},
                         {"give card to kandi", 5, "o7=5", ""},
                         {"give gun to socrates", 9, "o14=0", "GIVEGUN@9", "o14=101 o16=0"},
                         {"give tray to napoleon", 10, "o10=0", "GIVETRAY@10", "o10=101 o5=0 s10=300"},
                         {"give soup to man", 21, "o15=0", "DROPNAPKIN@21", "o15=101 o20=21"},
                         {"give soup to man", 21, "o15=0 s17=1", ""},
                         {"give cigarettes to gordon", 28, "o2=0", "CIGTOMAN@28", "o2=0"},
                         {"give cigarettes to jenkins", 28, "o2=0", "CIGTOWOMAN@28", "o2=101 s5=1"},
                         {"give cigarettes to the guard", 28, "o2=0", "WHICHGUARD@28"},
                         {"give money to jenkins", 28, "o5=0 s10=100", "CBNOWOMAN@28"},
                         {"give money to gordon", 28, "o5=0 s10=100", "CBTOMAN1@28", "o5=101 s10=0 s6=1"},
                         {"give money to gordon", 28, "o5=0 s10=200", "CBTOMAN2@28", "o5=102 s10=0 s7=1"},
                         {"give money to gordon", 28, "o5=0 s10=300", ""},
                         {"give money to gordon the guard", 28, "o5=0 s10=300", "WHICHGUARD@28"},
                     });
}

TEST(VerbGive, SandyCollectsFourGiftsThenServesSoup) {
  RunCases(VerbGive,
           {
               {"give salt to sandy", 15, "o11=0", "GIVESALT@15", "s25=2 o11=0"},
               {"give salt to sandy", 15, "o11=0 s25=2", "GAVESALT@15", "s25=2"},
               {"give butter to sandy", 15, "o17=0", "GIVEBUTTER@15", "s25=1 o17=100"},
               {"give butter to sandy", 15, "o17=0 s25=1", "GAVEBUTTER@15", "o17=0"},
               {"give potato to sandy", 15, "o16=0", "GIVEPOTATO@15", "s25=4 o16=101"},
               {"give money to sandy", 15, "o5=0 s10=300", "GIVEMONEY@15", "s25=8 o5=103 s10=0"},
               {"give money to sandy", 15, "o5=0 s10=200", ""},
               // The gift that completes the four, whichever it is, brings the soup.
               {"give money to sandy", 15, "o5=0 s10=300 s25=7", "GIVEMONEY@15 GETSOUP@15", "o15=0 s25=15"},
               {"give butter to sandy", 15, "o17=0 s25=14", "GIVEBUTTER@15 GETSOUP@15", "o15=0 s25=15"},
               {"give salt to sandy", 15, "o11=0 s25=1", "GIVESALT@15", "o15=100"},
           });
}

TEST(VerbBuy, OnlyTheTradersRefuse) {
  RunCases(VerbBuy, {
                        {"buy gun", 9, "", "NOBUY@9"},
                        {"purchase tray", 10, "", "NOBUY@10"},
                        {"buy gun", 11, "", ""},
                    });
}

TEST(VerbHypnotize, GoatsFallForTheOpenUmbrella) {
  RunCases(VerbHypnotize,
           {
               {"hypnotize goats", 26, "", "NOHYPNO1@39"},
               {"hypnotize goats", 1, "s40=1", ""},
               {"hypnotize goats", 26, "s40=1 s41=1", "HYPNO1@26"},
               {"hypnotize goats with umbrella", 26, "s40=1 o23=0 s38=1", "HYPNO2@26", "s41=1"},
               {"hypnotize goats with umbrella", 26, "s40=1 o23=0", "HYPNO4@26 umbrella HYPNO5@26"},
               {"hypnotize goats", 26, "s40=1", "HYPNO3@26"},
           });
}

}  // namespace
}  // namespace qv::test
