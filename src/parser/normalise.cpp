// Command normalisation: pronouns replaced by what they stand for, awkward phrasings rewritten
// into the phrasing the handlers understand (the engine's own rows, then the rows of the
// database's phrase section), and "NAME, ..." turned into a TALK command when the named
// character is in the room. Runs once per single command, before any recogniser.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "basic/classic_numbers.h"
#include "parser/parser.h"
#include "parser/phrases.h"
#include "parser/vocabulary.h"

namespace qv {

namespace {

// A pronoun as the last word: " IT" at the end becomes " " and the referent. THEM's list
// brings its own leading blank.
void ReplaceFinalPronoun(std::string& command, std::string_view pronoun, const std::string& words) {
  if (!UpperCase(command).ends_with(pronoun)) return;
  command.resize(command.size() - pronoun.size());
  command += words;
}

// The first inner occurrence of a pronoun (" IT ") becomes " ", the referent, " ".
void ReplaceInnerPronoun(std::string& command, std::string_view pronoun, const std::string& words) {
  const size_t at = UpperCase(command).find(pronoun);
  if (at == std::string::npos) return;
  command = command.substr(0, at) + " " + words + " " + command.substr(at + pronoun.size());
}

void SubstitutePronouns(Game& g, std::string& command) {
  const GameState& s = g.state;
  ReplaceFinalPronoun(command, " IT", " " + s.pronounIt);
  ReplaceFinalPronoun(command, " THEM", s.pronounThem);
  ReplaceFinalPronoun(command, " HER", " " + s.pronounHer);
  ReplaceFinalPronoun(command, " HIM", " " + s.pronounHim);
  ReplaceInnerPronoun(command, " IT ", s.pronounIt);
  ReplaceInnerPronoun(command, " THEM ", s.pronounThem);
  ReplaceInnerPronoun(command, " HER ", s.pronounHer);
  ReplaceInnerPronoun(command, " HIM ", s.pronounHim);
}

PhraseTest Begins(std::string text) { return {PhraseTestKind::kBegins, std::move(text)}; }
PhraseTest Has(std::string text) { return {PhraseTestKind::kContains, std::move(text)}; }
PhraseTest Verb(std::string key) { return {PhraseTestKind::kVerb, std::move(key)}; }
PhraseTest Fixture(std::string key) { return {PhraseTestKind::kFixture, std::move(key)}; }
PhraseTest Preposition(std::string key) { return {PhraseTestKind::kPreposition, std::move(key)}; }
PhraseTest Names(int object) { return {PhraseTestKind::kNames, "", object}; }
PhraseTest Carried(int object) { return {PhraseTestKind::kCarried, "", object}; }
PhraseTest ValueIs(int n, int32_t value) {
  return {PhraseTestKind::kStateValue, "", n, TestOperator::kEqual, value};
}
PhraseClause AnyOf(std::vector<PhraseTest> tests) { return PhraseClause(std::move(tests)); }

const std::vector<int> kAnywhere;
constexpr bool kStop = true;

// The engine's own phrase rewrites, tried before the rows of the phrase section. Where one
// way of saying a thing needs two sets of conditions, it has two rows with the same rewrite.
const std::vector<PhraseRow>& BuiltInPhrases() {
  using namespace obj;
  static const std::vector<PhraseRow> rows = {
      {{room::kCentralCoolingRoom}, {Begins("CLIMB LAD")}, "down"},
      {{room::kOddWard, room::kOutside},
       {AnyOf({Verb("ENTER"), Begins("DRIVE ")}), Fixture("CAR")},
       "OPEN CAR DOOR"},
      {{room::kConferenceRoom}, {Begins("CLIMB LAD")}, "up"},
      {{room::kLaboratory},
       {Verb("INSERT"), Names(kGear), Carried(kGear), Fixture("APPARATUS")},
       "REPAIR APPARATUS WITH GEAR"},
      {{room::kLaboratory},
       {Verb("PUT"), Fixture("APPARATUS"), Carried(kCup), AnyOf({Has("WATER"), Names(kCup)})},
       "POUR SALTWATER INTO FUNNEL"},
      {{room::kLaboratory},
       {Verb("PUT"), Fixture("APPARATUS"), Carried(kCup), Has("SALT"),
        ValueIs(state::kCupContents, cup::kSaltWater)},
       "POUR SALTWATER INTO FUNNEL"},
      {{room::kLaboratory},
       {Verb("PUT"), Names(kButter), ValueIs(state::kButterWaiting, 1), Carried(kCup), Names(kCup)},
       "GET BUTTER IN CUP"},
      {{room::kLaboratory},
       {Verb("PUT"), Names(kButter), ValueIs(state::kButterWaiting, 1), Carried(kCup), Has(" ICE"),
        ValueIs(state::kCupContents, cup::kIce)},
       "GET BUTTER IN CUP"},
      {{room::kBathroom, room::kHotTub},
       {Begins("TAKE "), AnyOf({Has(" BATH"), Has(" SHOWER")})},
       "GET INTO TUB"},
      {{room::kBathroom, room::kHotTub},
       {Begins("FILL "), Carried(kCup), Names(kCup)},
       "GET WATER IN CUP",
       kStop},
      {kAnywhere,
       {Carried(kTray), Verb("PUT"), Names(kTray), AnyOf({Has(" UNDER"), Preposition("INSIDE")}),
        AnyOf({Has(" SHIRT"), Has(" CLOTHE")})},
       "WEAR TRAY",
       kStop},
      {kAnywhere,
       {Carried(kTray), AnyOf({Verb("PUT"), Begins("USE ")}), Names(kTray),
        AnyOf({Has(" SELF"), Has("MYSELF")})},
       "WEAR TRAY",
       kStop},
      {{room::kCell129, room::kCell128, room::kCell127},
       {AnyOf({Begins("MOVE MATTR"), Begins("LIFT MATTR")})},
       "LOOK UNDER MATTRESS"},
      {{room::kCell128}, {AnyOf({Begins("MOVE RUG"), Begins("LIFT RUG")})}, "LOOK UNDER RUG"},
      {kAnywhere,
       {AnyOf({Verb("POUR"), Begins("MIX ")}), Carried(kCup), AnyOf({Names(kCup), Fixture("WATER")}),
        Carried(kSalt), Names(kSalt)},
       "PUT SALT INTO CUP"},
      {{room::kHallway2},
       {AnyOf({Verb("PUT"), Verb("THROW")}), Carried(kSalt), Names(kSalt), ValueIs(state::kSquidSalted, 0),
        Fixture("SQUID")},
       "POUR SALT ON SQUID"},
      {kAnywhere,
       {Carried(kGoggles), Names(kGoggles),
        AnyOf({Has(" SELF"), Has(" MYSELF"), Has(" FACE"), Has(" EYES")})},
       "WEAR GOGGLES"},
  };
  return rows;
}

struct Character {
  std::string_view key;
  int room;
};

// The characters that can be addressed by name, in the order they are tried.
constexpr std::array<Character, 14> kAddressable = {{
    {"JESUS", room::kEntrance},
    {"GUARD", room::kGuardedCellDoors},
    {"GORDON", room::kGuardedCellDoors},
    {"JENKINS", room::kGuardedCellDoors},
    {"SANDY", room::kKitchen},
    {"TODD", room::kCell156Closet},
    {"KANDI", room::kCell158Closet},
    {"ROB", room::kStaffLounge},
    {"SOCRATES", room::kWeaponsDealer},
    {"NAPOLEON", room::kDefenseDealer},
    {"XAVIER", room::kCell157},
    {"GOAT", room::kFrenzyRing},
    {"ELLA", room::kCell156},
    {"HEYWOOD", room::kCell158},
}};

// "TODD, HELLO" or "TODD HELLO" with Todd in the room becomes "TALK TODD, HELLO". The first
// word ends at the first blank, or at a comma that comes before it.
bool AddressesPerson(Game& g, const std::string& u) {
  const size_t blank = u.find(' ');
  const size_t comma = u.find(',');
  const size_t cut =
      (comma != std::string::npos && (blank == std::string::npos || comma < blank)) ? comma : blank;
  if (cut == std::string::npos || cut == 0) return false;
  const std::string firstWord = " " + u.substr(0, cut);
  for (const Character& person : kAddressable)
    if (CurrentRoom(g) == person.room && MentionsFixture(g, firstWord, std::string(person.key))) return true;
  return false;
}

}  // namespace

std::string NormaliseCommand(Game& g, std::string command) {
  SubstitutePronouns(g, command);
  const std::string typed = command;
  if (ApplyPhraseRows(g, BuiltInPhrases(), typed, command)) return command;
  if (ApplyPhraseRows(g, DatabasePhraseRows(g), typed, command)) return command;
  const std::string u = UpperCase(typed);
  if (AddressesPerson(g, u)) return "TALK " + command;
  return command;
}

void SetPronounReferent(Game& g, const std::string& word) {
  g.state.pronounIt = word;
  g.state.pronounThem += " " + word;
}

void SetPersonReferent(Game& g, const std::string& word, int kind) {
  if (kind == person::kMan) g.state.pronounHim = word;
  if (kind == person::kWoman) g.state.pronounHer = word;
}

}  // namespace qv
