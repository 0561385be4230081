/*
 * Table tests for the verbs that talk to, give to, buy from and hypnotise the game's people and
 * creatures. Each case gives a typed command, the room it is typed in, the state set up beforehand
 * ("" for none, pieces joined with +) and the expected output, and many cases also give the state
 * expected afterwards. RunCases runs the named verb over every case in its list. An expected
 * output of "" means the verb is expected to print nothing for that command in that room and
 * state.
 */
#include <gtest/gtest.h>

#include "puzzle_game.h"
#include "verbs/verbs.h"

namespace qv::test {
namespace {

// Xavier answers only in kCell157; the same command in kCell158 prints nothing. Each digit of
// kWireOrder names one colour, read from the cases: 1 SKY, 2 BLOOD, 3 GRASS, 4 MUD, 5 ASH, 6
// NIGHT. So 214365 reads BLOOD, SKY, MUD, GRASS, NIGHT, ASH. Six slots are always printed: for
// 2170 only 2 and 1 name colours, and the other four slots stay empty. "aboutwires" with no space
// does not match the topic, so it gets the same reply as plain talk.
TEST(VerbTalk, XavierNamesTheWireColours) {
  RunCases(VerbTalk, {
                         {"ask xavier about wires", room::kCell157, Value(state::kWireOrder, 214365),
                          "TALKMAN2A@3 BLOOD, SKY, MUD, GRASS, NIGHT, ASH. TALKMAN2B@3"},
                         {"ask xavier about wires", room::kCell157, Value(state::kWireOrder, 615243),
                          "TALKMAN2A@3 NIGHT, SKY, ASH, BLOOD, MUD, GRASS. TALKMAN2B@3"},
                         // An order from an edited saved game: missing or foreign digits say nothing.
                         {"ask xavier about wires", room::kCell157, Value(state::kWireOrder, 2170),
                          "TALKMAN2A@3 BLOOD, SKY, , , , . TALKMAN2B@3"},
                         {"ask xavier about the heirloom", room::kCell157, "", "ASKRING@3"},
                         {"ask xavier aboutwires", room::kCell157, "", "TALKMAN1@3"},
                         {"talk to xavier", room::kCell157, "", "TALKMAN1@3"},
                         {"talk to xavier", room::kCell158, "", ""},
                     });
}

// Whoever holds the valentine gives the passcard. Kandi gives it while the valentine is
// kWithKandiOrGordon, and answers ASKPASS3 once it is already carried. Todd gives it once the
// valentine is kUsedUp. The person without the valentine answers ASKPASS1, and the passcard stays
// kNotInPlay. Plain "talk to kandi" prints nothing even while she holds the valentine.
TEST(VerbTalk, PasscardComesOnceFromWhoeverGotTheCard) {
  RunCases(
      VerbTalk,
      {
          {"ask kandi for the passcard", room::kCell158Closet,
           Place(obj::kValentine, loc::kWithKandiOrGordon), "ASKPASS2@5",
           Place(obj::kPasscard, loc::kCarried)},
          {"ask kandi for the passcard", room::kCell158Closet,
           Place(obj::kValentine, loc::kWithKandiOrGordon) + Place(obj::kPasscard, loc::kCarried),
           "ASKPASS3@5"},
          {"ask kandi about the key", room::kCell158Closet, Place(obj::kValentine, loc::kUsedUp),
           "ASKPASS1@5", Place(obj::kPasscard, loc::kNotInPlay)},
          {"talk to kandi", room::kCell158Closet, Place(obj::kValentine, loc::kWithKandiOrGordon), ""},
          {"ask todd for the pass", room::kCell156Closet, Place(obj::kValentine, loc::kUsedUp), "ASKPASS2@7",
           Place(obj::kPasscard, loc::kCarried)},
          {"ask todd for the pass", room::kCell156Closet, Place(obj::kValentine, loc::kWithKandiOrGordon),
           "ASKPASS1@7", Place(obj::kPasscard, loc::kNotInPlay)},
      });
}

// Either "gasket" or "piston" makes Rob answer and put the wrench in the staff lounge. Once the
// wrench is carried, any other word, or the same command in another room, gets no answer.
TEST(VerbTalk, RobHandsOverTheWrenchForAPassWord) {
  RunCases(
      VerbTalk,
      {
          {"tell rob gasket", room::kStaffLounge, "", "NOTALK1@11", Place(obj::kWrench, room::kStaffLounge)},
          {"tell rob piston", room::kStaffLounge, "", "NOTALK1@11", Place(obj::kWrench, room::kStaffLounge)},
          {"tell rob gasket", room::kStaffLounge, Place(obj::kWrench, loc::kCarried), ""},
          {"tell rob hello", room::kStaffLounge, "", ""},
          {"tell rob piston", room::kDefenseDealer, "", ""},
      });
}

// kSandyReceived holds one bit per gift, read from these cases and the give tests below: butter 1,
// salt 2, potato 4, money 8. So 3 is butter and salt, 7 adds the potato, and 12 is potato and
// money. The soup reply names what was already brought and picks a GETSOUP message from the gifts
// so far; GETSOUP5 follows only at 0 and 3. Carrying the soup changes both the arsenic and the
// soup answers.
TEST(VerbTalk, SandyAsksForWhatIsMissing) {
  RunCases(VerbTalk,
           {
               {"ask sandy about arsenic", room::kKitchen, "", "ARSENIC1@15"},
               {"ask sandy about poison", room::kKitchen, Place(obj::kSoup, loc::kCarried), "ARSENIC2@15"},
               {"ask sandy about soup", room::kKitchen, "", "SOUP1@15 GETSOUP1@15 GETSOUP5@15"},
               {"ask sandy about soup", room::kKitchen, Value(state::kSandyReceived, 3),
                "SOUP1@15 You have already brought me butter and salt. GETSOUP3@15 GETSOUP5@15"},
               {"ask sandy about soup", room::kKitchen, Value(state::kSandyReceived, 7),
                "SOUP1@15 You have already brought me butter and salt and a potato. GETSOUP4@15"},
               {"ask sandy about soup", room::kKitchen, Value(state::kSandyReceived, 12),
                "SOUP1@15 You have already brought me a potato and $300 crazy bucks. GETSOUP2@15"},
               {"ask sandy about soup", room::kKitchen, Place(obj::kSoup, loc::kCarried), "SOUP2@15"},
           });
}

// Talking to unhypnotised goats gives GOATKILL, with kGoatsGone left 0 and the master key out of
// play. Once kGoatsHypnotised is set, asking for the key puts it in the ring and sets kGoatsGone.
// After that, and also while they are merely hypnotised, plain talk gets no answer.
TEST(VerbTalk, GoatsKillUntilHypnotised) {
  RunCases(VerbTalk,
           {
               {"talk to the goats", room::kFrenzyRing, "", "GOATKILL@26",
                Value(state::kGoatsGone, 0) + Place(obj::kMasterKey, loc::kNotInPlay), true},
               {"ask goats for master key", room::kFrenzyRing, Value(state::kGoatsHypnotised, 1),
                "GETKEY1@26", Place(obj::kMasterKey, room::kFrenzyRing) + Value(state::kGoatsGone, 1)},
               {"talk to the goats", room::kFrenzyRing, Value(state::kGoatsHypnotised, 1), ""},
               {"talk to the goats", room::kFrenzyRing, Value(state::kGoatsGone, 1), ""},
           });
}

// Plain talk advances kEntranceManTalk one stage per call, kNotTalked to kTalkedOnce to
// kTalkedTwice, and then gives NOTALK. Asking about a topic answers at any stage and leaves the
// stage where it was. The key and the pill both give TALK2A and put a pill in the room, unless the
// pill is used up. While the pill is carried, the pill topic gives TALK2C. Goats and the ring give
// TALK2D, squid has its own reply, and any unknown topic gives TALKEND. Once the man is gone, talk
// prints nothing.
TEST(VerbTalk, TheManAtTheEntranceTalksInStagesButAnswersHisTopicsAtOnce) {
  RunCases(
      VerbTalk,
      {
          {"talk to man", room::kEntrance, "", "TALK0@21",
           Value(state::kEntranceManTalk, entrance_man::kTalkedOnce)},
          {"talk to man", room::kEntrance, Value(state::kEntranceManTalk, entrance_man::kTalkedOnce),
           "TALK1@21", Value(state::kEntranceManTalk, entrance_man::kTalkedTwice)},
          {"ask man about office key", room::kEntrance, "", "TALK2A@21",
           Place(obj::kPill, room::kEntrance) + Value(state::kEntranceManTalk, entrance_man::kNotTalked)},
          {"ask harold about my key", room::kEntrance,
           Value(state::kEntranceManTalk, entrance_man::kTalkedOnce), "TALK2A@21",
           Place(obj::kPill, room::kEntrance) + Value(state::kEntranceManTalk, entrance_man::kTalkedOnce)},
          {"ask harold about the pill", room::kEntrance, "", "TALK2A@21", Place(obj::kPill, room::kEntrance)},
          {"ask harold about goats", room::kEntrance, "", "TALK2D@21",
           Value(state::kEntranceManTalk, entrance_man::kNotTalked)},
          {"ask harold about the end", room::kEntrance,
           Value(state::kEntranceManTalk, entrance_man::kTalkedOnce), "TALKEND@21",
           Value(state::kEntranceManTalk, entrance_man::kTalkedOnce)},
          {"ask harold about his alarm clock", room::kEntrance,
           Value(state::kEntranceManTalk, entrance_man::kTalkedTwice), "TALKEND@21"},
          {"ask man about office key", room::kEntrance,
           Value(state::kEntranceManTalk, entrance_man::kTalkedTwice), "TALK2A@21",
           Place(obj::kPill, room::kEntrance)},
          {"ask man about office key", room::kEntrance,
           Value(state::kEntranceManTalk, entrance_man::kTalkedTwice) + Place(obj::kPill, loc::kUsedUp),
           "TALK2A@21", Place(obj::kPill, loc::kUsedUp)},
          {"ask man about pill", room::kEntrance,
           Value(state::kEntranceManTalk, entrance_man::kTalkedTwice) + Place(obj::kPill, loc::kCarried),
           "TALK2C@21"},
          {"ask man about the ring", room::kEntrance,
           Value(state::kEntranceManTalk, entrance_man::kPillSwallowed), "TALK2D@21"},
          {"ask man about squid", room::kEntrance, Value(state::kEntranceManTalk, entrance_man::kTalkedTwice),
           "SQUID@21"},
          {"talk to man", room::kEntrance, Value(state::kEntranceManTalk, entrance_man::kTalkedTwice),
           "NOTALK@21"},
          {"talk to man", room::kEntrance, Value(state::kEntranceManGone, 1), ""},
      });
}

// The valentine goes to Kandi and stays kWithKandiOrGordon, or to Todd and is used up. Giving it
// while it lies on the floor rather than carried prints nothing. Gordon reacts to cigarettes but
// they stay carried. Jenkins takes them and unlocks the south-west door. Money for Gordon depends
// on the amount: 100 unlocks the south door and the cash is used up; 200 unlocks the south-east
// door and the cash goes to kWithKandiOrGordon; 300 gets nothing. Naming only "the guard", or
// writing "gordon the guard", gives WHICHGUARD.
TEST(VerbGive, TradesWithThePeople) {
  RunCases(
      VerbGive,
      {
          {"give card to kandi", room::kCell158Closet, Place(obj::kValentine, loc::kCarried), "GIVEVAL@5",
           Place(obj::kValentine, loc::kWithKandiOrGordon)},
          {"give valentine to todd", room::kCell156Closet, Place(obj::kValentine, loc::kCarried), "GIVEVAL@7",
           Place(obj::kValentine, loc::kUsedUp)},
          {"give card to kandi", room::kCell158Closet, Place(obj::kValentine, room::kCell158Closet), ""},
          {"give gun to socrates", room::kWeaponsDealer, Place(obj::kWaterGun, loc::kCarried), "GIVEGUN@9",
           Place(obj::kWaterGun, loc::kUsedUp) + Place(obj::kPotato, loc::kCarried)},
          {"give tray to napoleon", room::kDefenseDealer, Place(obj::kTray, loc::kCarried), "GIVETRAY@10",
           Place(obj::kTray, loc::kUsedUp) + Place(obj::kCash, loc::kCarried) +
               Value(state::kCashAmount, 300)},
          {"give soup to man", room::kEntrance, Place(obj::kSoup, loc::kCarried), "DROPNAPKIN@21",
           Place(obj::kSoup, loc::kUsedUp) + Place(obj::kNapkin, room::kEntrance)},
          {"give soup to man", room::kEntrance,
           Place(obj::kSoup, loc::kCarried) + Value(state::kEntranceManGone, 1), ""},
          {"give cigarettes to gordon", room::kGuardedCellDoors, Place(obj::kCigarettes, loc::kCarried),
           "CIGTOMAN@28", Place(obj::kCigarettes, loc::kCarried)},
          {"give cigarettes to jenkins", room::kGuardedCellDoors, Place(obj::kCigarettes, loc::kCarried),
           "CIGTOWOMAN@28",
           Place(obj::kCigarettes, loc::kUsedUp) + Value(state::kCellDoorSouthWest, door::kUnlocked)},
          {"give cigarettes to the guard", room::kGuardedCellDoors, Place(obj::kCigarettes, loc::kCarried),
           "WHICHGUARD@28"},
          {"give money to jenkins", room::kGuardedCellDoors,
           Place(obj::kCash, loc::kCarried) + Value(state::kCashAmount, 100), "CBNOWOMAN@28"},
          {"give money to gordon", room::kGuardedCellDoors,
           Place(obj::kCash, loc::kCarried) + Value(state::kCashAmount, 100), "CBTOMAN1@28",
           Place(obj::kCash, loc::kUsedUp) + Value(state::kCashAmount, 0) +
               Value(state::kCellDoorSouth, door::kUnlocked)},
          {"give money to gordon", room::kGuardedCellDoors,
           Place(obj::kCash, loc::kCarried) + Value(state::kCashAmount, 200), "CBTOMAN2@28",
           Place(obj::kCash, loc::kWithKandiOrGordon) + Value(state::kCashAmount, 0) +
               Value(state::kCellDoorSouthEast, door::kUnlocked)},
          {"give money to gordon", room::kGuardedCellDoors,
           Place(obj::kCash, loc::kCarried) + Value(state::kCashAmount, 300), ""},
          {"give money to gordon the guard", room::kGuardedCellDoors,
           Place(obj::kCash, loc::kCarried) + Value(state::kCashAmount, 300), "WHICHGUARD@28"},
      });
}

// Each gift sets its bit in kSandyReceived; a repeat gift gives a GAVE message and sets nothing.
// Salt stays carried after it is given, butter leaves play, the potato is used up, and the cash
// goes to her only when it is 300. When the gift makes the bits reach 15, she adds GETSOUP and the
// soup becomes carried. For example, 7 plus money (8) gives 15, and so does 14 plus butter (1).
// Salt on top of butter alone leaves the soup out of play.
TEST(VerbGive, SandyCollectsFourGiftsThenServesSoup) {
  RunCases(
      VerbGive,
      {
          {"give salt to sandy", room::kKitchen, Place(obj::kSalt, loc::kCarried), "GIVESALT@15",
           Value(state::kSandyReceived, sandy::kSalt) + Place(obj::kSalt, loc::kCarried)},
          {"give salt to sandy", room::kKitchen,
           Place(obj::kSalt, loc::kCarried) + Value(state::kSandyReceived, sandy::kSalt), "GAVESALT@15",
           Value(state::kSandyReceived, sandy::kSalt)},
          {"give butter to sandy", room::kKitchen, Place(obj::kButter, loc::kCarried), "GIVEBUTTER@15",
           Value(state::kSandyReceived, sandy::kButter) + Place(obj::kButter, loc::kNotInPlay)},
          {"give butter to sandy", room::kKitchen,
           Place(obj::kButter, loc::kCarried) + Value(state::kSandyReceived, sandy::kButter), "GAVEBUTTER@15",
           Place(obj::kButter, loc::kCarried)},
          {"give potato to sandy", room::kKitchen, Place(obj::kPotato, loc::kCarried), "GIVEPOTATO@15",
           Value(state::kSandyReceived, sandy::kPotato) + Place(obj::kPotato, loc::kUsedUp)},
          {"give money to sandy", room::kKitchen,
           Place(obj::kCash, loc::kCarried) + Value(state::kCashAmount, 300), "GIVEMONEY@15",
           Value(state::kSandyReceived, sandy::kMoney) + Place(obj::kCash, loc::kWithSandy) +
               Value(state::kCashAmount, 0)},
          {"give money to sandy", room::kKitchen,
           Place(obj::kCash, loc::kCarried) + Value(state::kCashAmount, 200), ""},
          // The gift that completes the four, whichever it is, brings the soup.
          {"give money to sandy", room::kKitchen,
           Place(obj::kCash, loc::kCarried) + Value(state::kCashAmount, 300) +
               Value(state::kSandyReceived, 7),
           "GIVEMONEY@15 GETSOUP@15", Place(obj::kSoup, loc::kCarried) + Value(state::kSandyReceived, 15)},
          {"give butter to sandy", room::kKitchen,
           Place(obj::kButter, loc::kCarried) + Value(state::kSandyReceived, 14), "GIVEBUTTER@15 GETSOUP@15",
           Place(obj::kSoup, loc::kCarried) + Value(state::kSandyReceived, 15)},
          {"give salt to sandy", room::kKitchen,
           Place(obj::kSalt, loc::kCarried) + Value(state::kSandyReceived, sandy::kButter), "GIVESALT@15",
           Place(obj::kSoup, loc::kNotInPlay)},
      });
}

// Buying is refused only in the two dealer rooms; elsewhere the verb prints nothing.
TEST(VerbBuy, OnlyTheTradersRefuse) {
  RunCases(VerbBuy, {
                        {"buy gun", room::kWeaponsDealer, "", "NOBUY@9"},
                        {"purchase tray", room::kDefenseDealer, "", "NOBUY@10"},
                        {"buy gun", room::kStaffLounge, "", ""},
                    });
}

// Hypnosis must be learned first, and then it works only in the frenzy ring. Goats already
// hypnotised give HYPNO1. With the umbrella carried and open the goats become hypnotised. A closed
// umbrella gives a reply with the object's name between two messages. Naming no umbrella gives
// HYPNO3.
TEST(VerbHypnotize, GoatsFallForTheOpenUmbrella) {
  RunCases(VerbHypnotize,
           {
               {"hypnotize goats", room::kFrenzyRing, "", "NOHYPNO1@39"},
               {"hypnotize goats", room::kCentralHeatingRoom, Value(state::kHypnosisLearned, 1), ""},
               {"hypnotize goats", room::kFrenzyRing,
                Value(state::kHypnosisLearned, 1) + Value(state::kGoatsHypnotised, 1), "HYPNO1@26"},
               {"hypnotize goats with umbrella", room::kFrenzyRing,
                Value(state::kHypnosisLearned, 1) + Place(obj::kUmbrella, loc::kCarried) +
                    Value(state::kUmbrellaOpen, 1),
                "HYPNO2@26", Value(state::kGoatsHypnotised, 1)},
               {"hypnotize goats with umbrella", room::kFrenzyRing,
                Value(state::kHypnosisLearned, 1) + Place(obj::kUmbrella, loc::kCarried),
                "HYPNO4@26 umbrella HYPNO5@26"},
               {"hypnotize goats", room::kFrenzyRing, Value(state::kHypnosisLearned, 1), "HYPNO3@26"},
           });
}

}  // namespace
}  // namespace qv::test
