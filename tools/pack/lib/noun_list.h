// The nouns each room shows the player, kept in each room section under the key NOUNS (the
// engine weighs a command's names against them), and the checks that every one of them answers
// LOOK AT with a text of its own, and never with the text of an object it does not name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "message_sources.h"

namespace qv::pack {

struct ListedNoun {
  std::string noun;  // lower case, as the player would type it after LOOK AT
  int line = 0;      // where the list names it
};

struct NounList {
  std::map<int, std::string> files;              // room number to the file of its section
  std::map<int, std::vector<ListedNoun>> rooms;  // room number (1..36) to its nouns
};

// Reads the NOUNS text of each room section: "noun, noun phrase, ..." over one or more lines, up
// to the next key line. Adds a problem for a room section without the key, an empty noun, and a
// condition line inside the list (the names a command is read against do not change).
NounList ReadNounList(const MessageSources& sources, std::vector<SourceProblem>& problems);

// Plays LOOK AT each listed noun in its room, on a new game packed from the sources, and adds a
// problem for each that gets only the generic refusal (no rule, scenery or object text answers
// it). Plays it again with every object carried and adds a problem where the answer is the text
// of an object the noun does not name ("card reader" answered with the valentine card's). Also
// adds a problem for each highlighted phrase of a room description ("`%...") that names none of
// the room's listed nouns, so that a noun a description points out is listed.
std::vector<SourceProblem> LintNouns(const MessageSources& sources, const NounList& nouns);

}  // namespace qv::pack
