// The words the game understands: the object table and the word tables behind the
// recognisers declared in parser.h (IsVerb, MentionsObject, MentionsFixture, ...).
#pragma once

#include <array>
#include <string_view>

#include "world/world_state.h"
#include "world/world.h"

namespace qv {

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
