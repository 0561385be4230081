// The words the game understands: the object table and the word tables behind the
// recognisers declared in parser.h (IsVerb, MentionsObject, MentionsFixture, ...).
#pragma once

#include <array>
#include <string_view>

#include "parser/parser_state.h"

namespace qv {

// Object numbers, as the handlers and the message database's condition lines use them.
namespace obj {
inline constexpr int kCup = 1;
inline constexpr int kCigarettes = 2;
inline constexpr int kPill = 3;
inline constexpr int kOfficeKey = 4;
inline constexpr int kCash = 5;
inline constexpr int kNote = 6;
inline constexpr int kValentine = 7;
inline constexpr int kGoggles = 8;
inline constexpr int kLens = 9;
inline constexpr int kTray = 10;
inline constexpr int kSalt = 11;
inline constexpr int kSyringe = 12;
inline constexpr int kKnife = 13;
inline constexpr int kWaterGun = 14;
inline constexpr int kSoup = 15;
inline constexpr int kPotato = 16;
inline constexpr int kButter = 17;
inline constexpr int kPasscard = 18;
inline constexpr int kGear = 19;
inline constexpr int kNapkin = 20;
inline constexpr int kWrench = 21;
inline constexpr int kSpray = 22;
inline constexpr int kUmbrella = 23;
inline constexpr int kBook = 24;
inline constexpr int kMasterKey = 25;
}  // namespace obj

// One row of the object table: the display name (lower case, as shown in replies), the five
// upper-case words that name the object in a command (their order matters: the first found
// wins, and the first is the word that IT then stands for), and where a new game puts it.
struct ObjectEntry {
  std::string_view name;
  std::array<std::string_view, kSynonymsPerObject> synonyms;
  int startsAt;
};

// Objects 1 to 25 in order (entry 0 is object 1).
extern const std::array<ObjectEntry, kObjectCount> kObjectTable;

// The plain substring test every recogniser makes: whether the pattern occurs anywhere in
// the text. There are no word boundaries beyond the blanks written into the pattern.
inline bool Occurs(std::string_view text, std::string_view pattern) {
  return text.find(pattern) != std::string_view::npos;
}

// For the data compiler's lint: whether a command rule's verb or fixture word is one the
// recognisers know (compared in upper case).
bool IsKnownVerbKey(std::string_view key);
bool IsKnownFixtureKey(std::string_view key);

}  // namespace qv
