// The nouns each room shows the player, kept in DATA_DIR/nouns.txt, and the check that every
// one of them answers LOOK AT with a text of its own.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "message_sources.h"

namespace qv::pack {

inline constexpr const char* kNounListFile = "nouns.txt";

struct ListedNoun {
  std::string noun;  // lower case, as the player would type it after LOOK AT
  int line = 0;      // where the list names it
};

struct NounList {
  std::string file;                              // the path of the list
  std::map<int, std::vector<ListedNoun>> rooms;  // room number (1..36) to its nouns
};

// Reads the list: "ROOM: noun, noun phrase, ..." per line; "#" starts a comment line and blank
// lines are passed over. Adds a problem for a missing file, a room outside 1..36, a line
// without its ":" and an empty noun.
NounList ReadNounList(const std::string& dataDir, std::vector<SourceProblem>& problems);

// Plays LOOK AT each listed noun in its room, on a new game packed from the sources, and adds a
// problem for each that gets only the generic refusal (no rule, scenery or object text answers
// it). Also adds a problem for each highlighted phrase of a room description ("`%...") that
// names none of the room's listed nouns, so that a noun a description points out is listed.
std::vector<SourceProblem> LintNouns(const MessageSources& sources, const NounList& nouns);

}  // namespace qv::pack
