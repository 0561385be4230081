// Phrase rewrites: the row format of the phrase section, the one matcher shared by the engine's
// own rows and the data's, and the game's phrase rows at work in the normaliser.
#include "parser/phrases.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "parser/new_game_fixture.h"
#include "parser/parser.h"
#include "world/world.h"

namespace qv::test {
namespace {

using PhraseRowsTest = NewGame;

// Parses a row written inline. A parse error is reported as a non-fatal test failure naming the
// text and the reason, and an empty PhraseRow comes back so the test can go on.
PhraseRow Row(std::string_view text) {
  auto row = ParsePhraseRow(text);
  if (auto* error = std::get_if<std::string>(&row)) ADD_FAILURE() << text << ": " << *error;
  return std::holds_alternative<PhraseRow>(row) ? std::get<PhraseRow>(row) : PhraseRow{};
}

TEST(ParsePhraseRow, RefusesLinesThatAreNoRow) {
  // Each refused line is paired with the start of the reason given for it. The rules covered are
  // the row shape ROOMS CONDITION => "NEW" with an optional stop, and room lists of X or numbers
  // with no gaps. They also cover upper-case text for is, a known key or synonym after verb,
  // fixture, prep and names, and tests joined by and outside parentheses and by or inside them.
  // IFS051=1, IFO023 and IFS22=x are all refused, and a new command must not be blank and may hold
  // at most one "*".
  struct Case {
    const char* line;
    const char* error;  // the reason begins with this
  } cases[] = {
      {"X is \"Z\"", "a row reads ROOMS CONDITION"},
      {"X => \"WAIT\"", "a row reads ROOMS CONDITION"},
      {"X is \"Z\" => WAIT", "a row reads ROOMS CONDITION"},
      {R"(X is "Z" => "WAIT" now)", "a row reads ROOMS CONDITION"},
      {R"(37 is "Z" => "WAIT")", "the rooms are X or room numbers"},
      {R"(5,,6 is "Z" => "WAIT")", "the rooms are X or room numbers"},
      {R"(X is "z" => "WAIT")", "is takes a text in quotes, in upper case"},
      {R"(X has "" => "WAIT")", "has takes a text in quotes"},
      {R"(X is "Z" => "WAIT)", "a text in quotes is not closed"},
      {"X verb FLY => \"JUMP\"", "unknown verb key FLY"},
      {"X fixture MOON => \"JUMP\"", "unknown fixture key MOON"},
      {"X prep ABOVE => \"JUMP\"", "unknown preposition key ABOVE"},
      {"X names BANANA => \"JUMP\"", "the object word BANANA is no synonym"},
      {"X carried => \"JUMP\"", "carried needs a word after it"},
      {R"(X smells "X" => "JUMP")", "unknown test smells"},
      {R"(X is "Z" is "W" => "WAIT")", "the tests of a condition are joined by \"and\""},
      {R"(X is "Z" and => "WAIT")", "\"and\" needs a test after it"},
      {R"(X (is "Z" is "W") => "WAIT")", "the tests in parentheses are joined by \"or\""},
      {R"(X (is "Z" or is "W" => "WAIT")", "the tests in parentheses are joined by \"or\""},
      {"X IFS051=1 => \"WAIT\"", "a state or object test is written like"},
      {"X IFO023 => \"WAIT\"", "a state or object test is written like"},
      {"X IFS22=x => \"WAIT\"", "a state or object test is written like"},
      {R"(X is "Z" => " ")", "the new command is empty"},
      {R"(X begins "A " => "* *")", "a new command holds at most one \"*\""},
  };
  for (const Case& c : cases) {
    const auto row = ParsePhraseRow(c.line);
    // The ASSERT stops at the first line that parses, because std::get of the error text would
    // throw on a row.
    ASSERT_TRUE(std::holds_alternative<std::string>(row)) << c.line;
    EXPECT_TRUE(std::get<std::string>(row).starts_with(c.error))
        << c.line << ": " << std::get<std::string>(row);
  }
}

TEST(ParsePhraseRow, ReadsEveryPartOfARow) {
  const PhraseRow row =
      Row(R"(27,36 (begins "TAKE " or has " BATH") and carried CUP and IFS001<>4 => "GET INTO TUB" stop)");
  EXPECT_EQ(row.rooms, (std::vector<int>{27, 36}));
  // The condition is a list of terms joined by and, each holding its or-alternatives in anyOf:
  // there are three terms here, and the first has two alternatives.
  ASSERT_EQ(row.condition.size(), 3u);
  ASSERT_EQ(row.condition[0].anyOf.size(), 2u);
  EXPECT_EQ(row.condition[0].anyOf[1].kind, PhraseTestKind::kContains);
  EXPECT_EQ(row.condition[0].anyOf[1].text, " BATH");
  EXPECT_EQ(row.condition[1].anyOf[0].kind, PhraseTestKind::kCarried);
  // The carried test holds 1, the object number that CUP names.
  EXPECT_EQ(row.condition[1].anyOf[0].number, 1);
  EXPECT_EQ(row.condition[2].anyOf[0].kind, PhraseTestKind::kStateValue);
  EXPECT_EQ(row.condition[2].anyOf[0].op, TestOperator::kNotEqual);
  // IFS001<>4 becomes a state test with the not-equal operator and the value 4.
  EXPECT_EQ(row.condition[2].anyOf[0].value, 4);
  EXPECT_EQ(row.rewrite, "GET INTO TUB");
  EXPECT_TRUE(row.stop);
  // An object word is a synonym of the object, matched whole: CARD is the valentine card, not
  // the passcard that contains it.
  EXPECT_EQ(Row("X names PASSCARD => \"A\"").condition[0].anyOf[0].number, 18);
  EXPECT_EQ(Row("X names CARD => \"A\"").condition[0].anyOf[0].number, 7);
  // X stands for any room and leaves the room list empty.
  EXPECT_TRUE(Row("X is \"A\" => \"B\"").rooms.empty());
}

TEST_F(PhraseRowsTest, EveryMatchReplacesTheCommandAndAStopRowEndsTheTrial) {
  // X rows match in any room, and the numbered rows only in their own. Both room 5 rows can match
  // one command, and the first room 6 row stops the trial before the second is tried.
  const std::vector<PhraseRow> rows = {
      Row(R"(X begins "GRAB " => "GET *")"),
      Row(R"(5 has "CUP" => "FIRST")"),
      Row(R"(5 has "MUG" => "SECOND")"),
      Row(R"(6 has "CUP" => "ENDS HERE" stop)"),
      Row(R"(6 has "CUP" => "NEVER")"),
      Row(R"(7 (is "Z" or begins "SNOOZE") and carried KNIFE and IFS010>=2 => "WAIT")"),
  };
  struct Case {
    int room;
    std::vector<int> carried;
    // Written to state value 10, which the last row's IFS010>=2 test reads; 1 fails that test, and
    // room 8 fails the room list even with the knife carried and 2.
    float value10;
    const char* typed;
    const char* expected;
    // What ApplyPhraseRows is expected to return: true only when a stop row matched.
    bool stopped;
  } cases[] = {
      {9, {}, 0, "grab the Cup", "GET the Cup", false},  // "*" keeps what followed, as typed
      {9, {}, 0, "grab", "grab", false},                 // the blank is part of the text
      {5, {}, 0, "fill cup", "FIRST", false},
      {5, {}, 0, "cup and mug", "SECOND", false},  // a later match replaces an earlier one
      {5, {}, 0, "grab cup", "FIRST", false},      // rows test what was typed, not a rewrite
      {6, {}, 0, "cup", "ENDS HERE", true},
      {7, {13}, 2, "z", "WAIT", false},
      {7, {13}, 3, "snooze now", "WAIT", false},
      {7, {}, 2, "z", "z", false},
      {7, {13}, 1, "z", "z", false},
      {8, {13}, 2, "z", "z", false},
  };
  for (const Case& c : cases) {
    StartNewGame(g);
    Place(c.room, {});
    // Location 0 marks an object as carried, which the last row's carried KNIFE test needs.
    for (int object : c.carried) SetObjectLocation(g, object, 0);
    SetStateValue(g, 10, c.value10);
    // The command starts as the typed text. Every row is tested against the typed text, never
    // against a rewrite, and each match writes its command here. The tests ignore case, so "fill
    // cup" matches has "CUP", while "*" carries the rest over as typed.
    std::string command = c.typed;
    EXPECT_EQ(ApplyPhraseRows(g, rows, c.typed, command), c.stopped) << c.typed;
    EXPECT_EQ(command, c.expected) << "room " << c.room << ": " << c.typed;
  }
}

// The game's phrase rows, read from the packed game data, in the normaliser.
class GamePhrasesTest : public NewGame {
 protected:
  // Swaps in the packed game data, so NormaliseCommand also tries the data's phrase rows after the
  // engine's own.
  GamePhrasesTest() { t.UseRealData(); }
};

TEST_F(GamePhrasesTest, TypedPhrasesBecomeCommandsTheGameAnswers) {
  // These rows depend on room, carried object and state value together. The umbrella phrases need
  // the umbrella carried in kFrenzyRing and fail once kGoatsGone is 1, and the passcard phrases
  // work only in kHallway3. A USE phrase keeps the words after it through "*", as in "UNLOCK key
  // on east door".
  struct Case {
    int room;
    std::vector<int> carried;
    std::vector<std::pair<int, float>> values;
    const char* typed;
    const char* expected;
  } cases[] = {
      {room::kWeaponsDealer, {}, {}, "grab the cup", "GET the cup"},
      {room::kWeaponsDealer, {}, {}, "put down the knife", "DROP the knife"},
      {room::kWeaponsDealer, {}, {}, "discard knife", "DROP knife"},
      {room::kWeaponsDealer, {}, {}, "inspect statue", "LOOK AT statue"},
      {room::kWeaponsDealer, {}, {}, "check the bed", "LOOK AT the bed"},
      {room::kFrenzyRing, {obj::kUmbrella}, {}, "twirl umbrella", "HYPNOTIZE GOATS WITH UMBRELLA"},
      {room::kFrenzyRing, {obj::kUmbrella}, {}, "spin the umbrella", "HYPNOTIZE GOATS WITH UMBRELLA"},
      {room::kFrenzyRing,
       {obj::kUmbrella},
       {},
       "wave umbrella at the goats",
       "HYPNOTIZE GOATS WITH UMBRELLA"},
      {room::kFrenzyRing, {obj::kUmbrella}, {}, "show umbrella to goats", "HYPNOTIZE GOATS WITH UMBRELLA"},
      {room::kFrenzyRing, {obj::kUmbrella}, {}, "use umbrella on goats", "HYPNOTIZE GOATS WITH UMBRELLA"},
      {room::kFrenzyRing, {}, {}, "twirl umbrella", "twirl umbrella"},
      {room::kFrenzyRing,
       {obj::kUmbrella},
       {{state::kGoatsGone, 1}},
       "twirl umbrella",
       "twirl umbrella"},  // the goats have gone
      {room::kOutside, {obj::kUmbrella}, {}, "twirl umbrella", "twirl umbrella"},
      {room::kHallway3, {obj::kPasscard}, {}, "swipe passcard", "UNLOCK CONFERENCE DOOR WITH PASSCARD"},
      {room::kHallway3,
       {obj::kPasscard},
       {},
       "put passcard in reader",
       "UNLOCK CONFERENCE DOOR WITH PASSCARD"},
      {room::kHallway3,
       {obj::kPasscard},
       {},
       "insert the card in the card reader",
       "UNLOCK CONFERENCE DOOR WITH PASSCARD"},
      {room::kHallway3, {obj::kPasscard}, {}, "use pass", "UNLOCK CONFERENCE DOOR WITH PASSCARD"},
      {room::kConferenceRoom, {obj::kPasscard}, {}, "swipe passcard", "swipe passcard"},
      {room::kLaboratory, {obj::kGear}, {}, "put gear on axle", "REPAIR APPARATUS WITH GEAR"},
      {room::kLaboratory, {obj::kGear}, {}, "put the gear in the gearbox", "REPAIR APPARATUS WITH GEAR"},
      {room::kLaboratory, {obj::kGear}, {}, "fit cog", "REPAIR APPARATUS WITH GEAR"},
      {room::kLaboratory,
       {obj::kGear},
       {},
       "put gear in converter",
       "REPAIR APPARATUS WITH GEAR"},  // the engine's own row
      {room::kLaboratory, {obj::kGear}, {}, "put gear on table", "put gear on table"},
      {room::kEntrance, {}, {}, "unlock the front door", "UNLOCK NORTH DOOR"},
      {room::kEntrance, {}, {}, "open front door", "OPEN NORTH DOOR"},
      {room::kYourOffice, {}, {}, "plug in fridge", "LOOK AT FRIDGE"},
      {room::kYourOffice, {}, {}, "plug the fridge back in", "LOOK AT FRIDGE"},
      {room::kYourOffice, {}, {}, "turn on the refrigerator", "LOOK AT FRIDGE"},
      {room::kBathroom, {obj::kCup}, {}, "put cup under the tap", "GET WATER IN CUP"},
      {room::kBathroom, {obj::kCup}, {}, "turn on tap", "GET WATER IN CUP"},
      {room::kBathroom, {}, {}, "turn on tap", "turn on tap"},
      {room::kHallway2, {obj::kSalt}, {}, "sprinkle salt on the squid", "POUR SALT ON SQUID"},
      {room::kCell127, {obj::kSyringe}, {}, "use the syringe on chuck", "INJECT CHUCK WITH SYRINGE"},
      {room::kOddWard, {obj::kSpray}, {}, "use spray on the bugs", "SPRAY BUGS"},
      {room::kYourOffice, {obj::kOfficeKey}, {}, "use key on east door", "UNLOCK key on east door"},
      {room::kEntrance, {obj::kMasterKey}, {}, "use master key on door", "UNLOCK master key on door"},
      {room::kWeaponsDealer, {obj::kGoggles, obj::kLens}, {}, "use lens on goggles", "FIX GOGGLES WITH LENS"},
      // The engine's own rows are still tried first, and a stop row among them ends there.
      {room::kBathroom, {obj::kCup}, {}, "fill cup", "GET WATER IN CUP"},
      {room::kCentralCoolingRoom, {}, {}, "climb ladder", "down"},
  };
  for (const Case& c : cases) {
    // Each row runs on a restarted world, so only the room, objects and values listed for it
    // differ from the start.
    StartNewGame(g);
    Place(c.room, {});
    // Location 0 again marks the listed objects as carried.
    for (int object : c.carried) SetObjectLocation(g, object, 0);
    for (const auto& [n, value] : c.values) SetStateValue(g, n, value);
    EXPECT_EQ(NormaliseCommand(g, c.typed), c.expected) << "room " << c.room << ": " << c.typed;
  }
}

}  // namespace
}  // namespace qv::test
