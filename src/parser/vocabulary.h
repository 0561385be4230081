// The words the game understands: the word tables behind the recognisers declared in parser.h
// (IsVerb, MentionsObject, MentionsFixture, ...).
#pragma once

#include <array>
#include <string_view>

#include "world/object_table.h"

namespace qv {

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
