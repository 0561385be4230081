/*
 * Checks the parser's word matching against a new game's world: verb keys, object and fixture
 * names, prepositions, movement and compass directions, and colours. Each test builds a table of
 * command, key and expected result. It runs every row through one function with the fixture's game
 * g, and names the row on a failure. The object and fixture lookups also write the pronoun fields
 * of g.state. The referent tests therefore depend on the order of their calls.
 */
#include "parser/vocabulary.h"

#include <gtest/gtest.h>

#include <string>

#include "parser/new_game_fixture.h"
#include "parser/parser.h"
#include "world/world.h"

namespace qv::test {
namespace {

using VocabularyTest = NewGame;

// One table row: a typed command, the key it is tested against, and the expected 0 or 1. It is
// reused for fixtures and prepositions, where key names the fixture or preposition.
struct VerbCase {
  const char* command;
  const char* key;
  int expected;
};

// A key stands for a set of forms, and one command can satisfy several keys, as "push button" does
// CLOSE, MOVE and PRESS. LOOK takes "x statue" but not a bare "x", while QUIT takes a bare "q" but
// not "quit now". UNPLUG takes "pull the plug" but not "pull lever", and INJECT needs "shot", not
// just "give". An empty command matches no key.
TEST_F(VocabularyTest, IsVerbMatchesBeginningsAndWholeCommands) {
  const VerbCase cases[] = {
      {"DRINKING WATER", "DRINK", 1},  // a form without a trailing blank accepts longer words
      {"EATING", "EAT", 0},            // "EAT " needs its blank
      {"x statue", "LOOK", 1},
      {"x", "LOOK", 0},
      {"save", "SAVE", 1},
      {"save 3", "SAVE", 1},
      {"saved", "SAVE", 0},
      {"q", "QUIT", 1},
      {"quit now", "QUIT", 0},
      {"push button", "CLOSE", 1},
      {"push button", "MOVE", 1},
      {"push button", "PRESS", 1},
      {"pull the plug", "UNPLUG", 1},
      {"remove cord", "UNPLUG", 1},
      {"remove cord", "UNWEAR", 1},
      {"pull lever", "UNPLUG", 0},
      {"pull lever", "OPEN", 1},
      {"give chuck a shot", "INJECT", 1},
      {"give chuck a cup", "INJECT", 0},
      {"unplug", "UNPLUG", 1},
      {"get cup", "get", 1},  // keys are compared in upper case
      {"fly away", "FLY", 0},
      {"", "LOOK", 0},
      {"", "I", 0},
      {"i", "I", 1},
      {"inventory please", "I", 0},
  };
  // The command and key are streamed after the check because every row fails on the same source
  // line.
  for (const VerbCase& c : cases)
    EXPECT_EQ(IsVerb(g, c.command, c.key), c.expected) << c.command << " / " << c.key;
}

// Verb keys are looked up without regard to case, so "use" passes, and the empty key is unknown.
// "#" counts as a fixture key while CUP does not.
TEST_F(VocabularyTest, KnownKeysForTheLint) {
  EXPECT_TRUE(IsKnownVerbKey("GET"));
  EXPECT_TRUE(IsKnownVerbKey("use"));
  EXPECT_FALSE(IsKnownVerbKey("FLY"));
  EXPECT_FALSE(IsKnownVerbKey(""));
  EXPECT_TRUE(IsKnownFixtureKey("#"));
  EXPECT_TRUE(IsKnownFixtureKey("CELLDOOR"));
  EXPECT_FALSE(IsKnownFixtureKey("CUP"));
}

// The result is an object number, 0 for none. Matching starts past the first character, so
// "CANDLE" or "cup" typed alone gives 0, while "LOOK CANDLE" finds 22. When two names match, the
// longer wins, as 25 beats 4 for "MASTER KEY".
TEST_F(VocabularyTest, FindMentionedObjectTakesTheFirstObjectPastTheFirstCharacter) {
  const struct {
    const char* command;
    int expected;
  } cases[] = {
      {"GET MASTER KEY", 25},  // the longer name wins over the office key's "KEY"
      {"GET KEY", 4},          // a tie: the first object
      {"CANDLE", 0},           // "CAN" at the very start does not count
      {"LOOK CANDLE", 22},
      {"cup", 0},
      {"get cup", 1},
      {"buy it with $", 5},
      {"look at the dark glass", 9},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FindMentionedObject(g, c.command), c.expected) << c.command;
}

// Unlike FindMentionedObject, the name may open the command ("cup" alone gives 1) and other words
// count ("mug" names object 1 but not 2). Object numbers 0 and 26 give 0 even for a command that
// names a cup.
TEST_F(VocabularyTest, MentionsObjectLooksAnywhere) {
  EXPECT_EQ(MentionsObject(g, "GET MASTER KEY", 25), 1);
  EXPECT_EQ(MentionsObject(g, "cup", 1), 1);
  EXPECT_EQ(MentionsObject(g, "get the mug", 1), 1);
  EXPECT_EQ(MentionsObject(g, "get the mug", 2), 0);
  EXPECT_EQ(MentionsObject(g, "", 1), 0);
  EXPECT_EQ(MentionsObject(g, "get cup", 0), 0);
  EXPECT_EQ(MentionsObject(g, "get cup", 26), 0);
}

// Names that overlap are weighed: a name that begins a word beats one inside a word, then the
// longer name beats the shorter; names that tie both stand.
TEST_F(VocabularyTest, OverlappingNamesAreWeighed) {
  // Each row asks whether one command mentions one object. "get key" stands for both keys,
  // "passcard" takes the word from the valentine's card, and "teacup" still mentions the cup.
  const struct {
    const char* command;
    int object;
    int expected;
  } objects[] = {
      {"get master key", obj::kOfficeKey, 0},
      {"get master key", obj::kMasterKey, 1},
      {"get office key", obj::kMasterKey, 0},
      {"get key", obj::kOfficeKey, 1},
      {"get key", obj::kMasterKey, 1},
      {"look at passcard", obj::kValentine, 0},
      {"look at passcard", obj::kPasscard, 1},
      {"look at the card", obj::kValentine, 1},
      {"look at glass knife", obj::kLens, 0},
      {"look at glass knife", obj::kKnife, 1},
      {"look at the glass lens", obj::kKnife, 0},
      {"look at teacup", obj::kCup, 1},
      {"put the cup in the bag of salt", obj::kCup, 1},
      {"put the cup in the bag of salt", obj::kSalt, 1},
  };
  for (const auto& c : objects)
    EXPECT_EQ(MentionsObject(g, c.command, c.object), c.expected) << c.command << " / " << c.object;
  // Fixtures are weighed against object names too. "get water gun" mentions neither TUB nor WATER,
  // yet "get water" alone mentions TUB. Likewise "insect spray" reaches BUGS only through a
  // further word such as "insects".
  const struct {
    const char* command;
    const char* fixture;
    int expected;
  } fixtures[] = {
      {"get water gun", "TUB", 0},  // the hot tub's water is not in the gun's name
      {"get water gun", "WATER", 0},     {"get water", "TUB", 1},
      {"spray insect spray", "BUGS", 0}, {"spray insects with insect spray", "BUGS", 1},
  };
  for (const auto& c : fixtures)
    EXPECT_EQ(MentionsFixture(g, c.command, c.fixture), c.expected) << c.command << " / " << c.fixture;
}

// Each hit sets pronounIt to the first word of the object's own name and appends a blank and that
// word to pronounThem. After two hits pronounThem is " KNIFE SPRAY". The last check holds only
// because the miss before it leaves the state set by FindMentionedObject.
TEST_F(VocabularyTest, NamingAThingMakesItTheReferent) {
  EXPECT_EQ(MentionsObject(g, "get the dagger", 13), 1);
  EXPECT_EQ(g.state.pronounIt, "KNIFE");  // the object's first word, not the one typed
  EXPECT_EQ(g.state.pronounThem, " KNIFE");
  EXPECT_EQ(FindMentionedObject(g, "look candle"), 22);
  EXPECT_EQ(g.state.pronounIt, "SPRAY");
  EXPECT_EQ(g.state.pronounThem, " KNIFE SPRAY");
  EXPECT_EQ(MentionsObject(g, "get the dagger", 1), 0);
  EXPECT_EQ(g.state.pronounIt, "SPRAY");  // a miss changes nothing
}

// TODD fills both pronounHim and pronounIt, and KANDI fills pronounHer while leaving pronounHim as
// TODD. "#" and FRIDGE change pronounIt but not the person pronouns. Every hit is appended to
// pronounThem in call order.
TEST_F(VocabularyTest, MentionsFixtureSetsThePronounsOfPeopleAndThings) {
  EXPECT_EQ(MentionsFixture(g, "ASK THE NURSE", "TODD"), 1);
  EXPECT_EQ(g.state.pronounHim, "TODD");
  EXPECT_EQ(g.state.pronounIt, "TODD");
  EXPECT_EQ(MentionsFixture(g, "talk to the lady", "KANDI"), 1);
  EXPECT_EQ(g.state.pronounHer, "KANDI");
  EXPECT_EQ(g.state.pronounHim, "TODD");
  EXPECT_EQ(MentionsFixture(g, "press 4", "#"), 1);
  EXPECT_EQ(g.state.pronounIt, "#");
  EXPECT_EQ(MentionsFixture(g, "open the fridge", "FRIDGE"), 1);
  EXPECT_EQ(g.state.pronounIt, "FRIDGE");
  EXPECT_EQ(g.state.pronounHim, "TODD");
  EXPECT_EQ(g.state.pronounThem, " TODD KANDI # FRIDGE");
}

// Rows check that a fixture answers to several wordings, such as freezer for FRIDGE, station wagon
// for CAR and tag for DUFFEL. Unrelated and empty commands give 0.
TEST_F(VocabularyTest, MentionsFixtureMatchesItsPatterns) {
  const VerbCase cases[] = {
      {"cut the red one", "WIRE", 1},     // no leading blank: inside any word
      {"wake the bored man", "WIRE", 1},  // ... so "RED" is found inside BORED
      {"open cell", "CELLDOOR", 1},
      {"open door", "DOOR", 1},
      {"door", "DOOR", 0},  // " DOOR" needs a word before it
      {"soak in hot tub", "TUB", 1},
      {"look at the station wagon", "CAR", 1},
      {"read the tag", "DUFFEL", 1},
      {"drink water", "WATER", 1},
      {"look at the freezer", "FRIDGE", 1},
      {"press button", "PANEL", 0},
      {"open door", "SPACESHIP", 0},
      {"", "#", 0},
  };
  for (const VerbCase& c : cases)
    EXPECT_EQ(MentionsFixture(g, c.command, c.key), c.expected) << c.command << " / " << c.key;
}

// A preposition needs a word after it, so "look under" alone gives 0 and so does a bare "in".
// UNDER also answers to "beneath" and INSIDE to "in" and "into". BEHIND matches the start of the
// longer word "behinds".
TEST_F(VocabularyTest, HasPrepositionNeedsTheWordsAsWritten) {
  const VerbCase cases[] = {
      {"look under bed", "UNDER", 1},     {"look under", "UNDER", 0},    {"look beneath the rug", "UNDER", 1},
      {"look behind", "BEHIND", 1},       {"look behinds", "BEHIND", 1}, {"put cup in sink", "INSIDE", 1},
      {"put cup into sink", "INSIDE", 1}, {"in", "INSIDE", 0},           {"look over it", "OVER", 0},
  };
  for (const VerbCase& c : cases)
    EXPECT_EQ(HasPreposition(g, c.command, c.key), c.expected) << c.command << " / " << c.key;
}

// Reused for directions and colours: a command and the number it should give, 0 for none.
struct DirectionCase {
  const char* command;
  int expected;
};

// North, south, east and west give 1 to 4 and down gives 6. NE, SE, SW and NW give 7 to 10 in that
// order, and climb, upstairs and under give 5. The whole command must be the direction, optionally
// after "go" or "walk", and prefixes such as "sou" count. A trailing full stop, extra letters,
// capitals or a split word give 0.
TEST_F(VocabularyTest, MovementDirectionNeedsTheWholeCommand) {
  const DirectionCase cases[] = {
      {"north", 1},
      {"go north", 1},
      {"north.", 0},
      {"n", 1},
      {"walk sou", 2},
      {"e", 3},
      {"go wes", 4},
      {"climb", 5},
      {"climb down", 6},
      {"go under the bed", 5},
      {"go upstairs", 5},
      {"d", 6},
      {"ne", 7},
      {"north east", 7},
      {"southea", 8},
      {"go sw", 9},
      {"walk northwest", 10},
      {"northeastern", 0},
      {"NORTH", 0},
      {"", 0},
      {"nor th", 0},
  };
  for (const DirectionCase& c : cases) EXPECT_EQ(MovementDirection(g, c.command), c.expected) << c.command;
}

// Unlike MovementDirection, the compass word may follow other words and can carry punctuation or
// capitals. "up" is not a compass word here. A one-word command such as "n", or a lone ".", gives
// 0.
TEST_F(VocabularyTest, MentionedDirectionFindsCompassWords) {
  const DirectionCase cases[] = {
      {"look north.", 1}, {"open northeast door", 7}, {"look up", 0},   {"look at the east wall", 3},
      {"look sw", 9},     {"look northe", 7},         {"go south?", 2}, {"OPEN THE WEST DOOR", 4},
      {"n", 0},           {"look nw ", 10},           {"", 0},          {".", 0},
      {"knock", 0},
  };
  for (const DirectionCase& c : cases) EXPECT_EQ(MentionedDirection(g, c.command), c.expected) << c.command;
}

// In this table red is 1, purple 2, yellow 3, blue 4 and orange 6. When two colours are named, the
// one later in the list wins whatever order they were typed in. A colour that is the first word
// gives 0.
TEST_F(VocabularyTest, MentionedColourTakesTheLatestInTheList) {
  const DirectionCase cases[] = {
      {"press red button", 1},
      {"press red and orange", 6},
      {"press orange and red", 6},
      {"press purple", 2},
      {"cut yellow wire", 3},
      {"cut the blue", 4},
      {"press button", 0},
      {"red", 0},
      {"", 0},
  };
  for (const DirectionCase& c : cases) EXPECT_EQ(MentionedColour(g, c.command), c.expected) << c.command;
}

}  // namespace
}  // namespace qv::test
