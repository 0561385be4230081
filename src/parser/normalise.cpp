// Command normalisation: pronouns replaced by what they stand for, awkward phrasings rewritten
// into the phrasing the handlers understand, and "NAME, ..." turned into a TALK command when
// the named character is in the room. Runs once per single command, before any recogniser.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "basic/classic_numbers.h"
#include "parser/parser.h"
#include "parser/vocabulary.h"

namespace qv {

namespace {

bool RoomIs(Game& g, std::initializer_list<int> rooms) {
  for (int room : rooms)
    if (CurrentRoom(g) == room) return true;
  return false;
}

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

// The phrase rewrites. Every condition is tested against `u`, the command as it stood after
// pronoun substitution, even once an earlier rewrite has replaced the command. Answers true
// when a rewrite that ends normalisation applied.
bool RewritePhrases(Game& g, const std::string& u, std::string& command) {
  auto begins = [&](std::string_view text) { return u.starts_with(text); };
  auto has = [&](std::string_view text) { return Occurs(u, text); };
  auto verb = [&](const char* key) { return IsVerb(g, u, key) != 0; };
  auto names = [&](int object) { return MentionsObject(g, u, object) != 0; };
  auto fixture = [&](const char* key) { return MentionsFixture(g, u, key) != 0; };
  auto value = [&](int n) { return StateValue(g, n); };

  if (RoomIs(g, {6}) && begins("CLIMB LAD")) command = "down";
  if (RoomIs(g, {8, 16}) && (verb("ENTER") || begins("DRIVE ")) && fixture("CAR")) command = "OPEN CAR DOOR";
  if (RoomIs(g, {12}) && begins("CLIMB LAD")) command = "up";
  if (RoomIs(g, {17}) && verb("INSERT") && names(obj::kGear) && IsCarried(g, obj::kGear) &&
      fixture("APPARATUS"))
    command = "REPAIR APPARATUS WITH GEAR";
  if (RoomIs(g, {17}) && verb("PUT") && fixture("APPARATUS") && IsCarried(g, obj::kCup) &&
      (has("WATER") || names(obj::kCup) || (has("SALT") && value(1) == 4)))
    command = "POUR SALTWATER INTO FUNNEL";
  if (RoomIs(g, {17}) && verb("PUT") && names(obj::kButter) && value(22) == 1 && IsCarried(g, obj::kCup) &&
      (names(obj::kCup) || (has(" ICE") && value(1) == 3)))
    command = "GET BUTTER IN CUP";
  if (RoomIs(g, {27, 36}) && begins("TAKE ") && (has(" BATH") || has(" SHOWER"))) command = "GET INTO TUB";
  if (RoomIs(g, {27, 36}) && begins("FILL ") && IsCarried(g, obj::kCup) && names(obj::kCup)) {
    command = "GET WATER IN CUP";
    return true;
  }
  if (IsCarried(g, obj::kTray)) {
    const bool underShirt = verb("PUT") && names(obj::kTray) &&
                            (has(" UNDER") || HasPreposition(g, u, "INSIDE") != 0) &&
                            (has(" SHIRT") || has(" CLOTHE"));
    const bool onSelf =
        (verb("PUT") || begins("USE ")) && names(obj::kTray) && (has(" SELF") || has("MYSELF"));
    if (underShirt || onSelf) {
      command = "WEAR TRAY";
      return true;
    }
  }
  if (RoomIs(g, {32, 33, 34}) && (begins("MOVE MATTR") || begins("LIFT MATTR")))
    command = "LOOK UNDER MATTRESS";
  if (RoomIs(g, {33}) && (begins("MOVE RUG") || begins("LIFT RUG"))) command = "LOOK UNDER RUG";
  if ((verb("POUR") || begins("MIX ")) && IsCarried(g, obj::kCup) && (names(obj::kCup) || fixture("WATER")) &&
      IsCarried(g, obj::kSalt) && names(obj::kSalt))
    command = "PUT SALT INTO CUP";
  if (RoomIs(g, {18}) && (verb("PUT") || verb("THROW")) && IsCarried(g, obj::kSalt) && names(obj::kSalt) &&
      value(8) == 0 && fixture("SQUID"))
    command = "POUR SALT ON SQUID";
  if (IsCarried(g, obj::kGoggles) && names(obj::kGoggles) &&
      (has(" SELF") || has(" MYSELF") || has(" FACE") || has(" EYES")))
    command = "WEAR GOGGLES";
  return false;
}

struct Character {
  std::string_view key;
  int room;
};

// The characters that can be addressed by name, in the order they are tried.
constexpr std::array<Character, 14> kAddressable = {{
    {"JESUS", 21},
    {"GUARD", 28},
    {"GORDON", 28},
    {"JENKINS", 28},
    {"SANDY", 15},
    {"TODD", 7},
    {"KANDI", 5},
    {"ROB", 11},
    {"SOCRATES", 9},
    {"NAPOLEON", 10},
    {"XAVIER", 3},
    {"GOAT", 26},
    {"ELLA", 2},
    {"HEYWOOD", 4},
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
  const std::string u = UpperCase(command);
  if (RewritePhrases(g, u, command)) return command;
  if (AddressesPerson(g, u)) return "TALK " + command;
  return command;
}

void SetPronounReferent(Game& g, std::string word) {
  g.state.pronounIt = word;
  g.state.pronounThem += " " + word;
}

void SetPersonReferent(Game& g, std::string word, int kind) {
  if (kind == 1) g.state.pronounHim = word;
  if (kind == 2) g.state.pronounHer = word;
}

}  // namespace qv
