// State of the parser that lives for the whole run: how the names in the last command read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qv {

// A name found in a command: where it stands, whose it is (an object's number, or 0 for the
// room's scenery) and which of the owner's names it is (an object's word 1 to 5, or its display
// name, kDisplayName; 0 for scenery).
struct NameHit {
  static constexpr int kDisplayName = 6;
  size_t begin = 0;
  size_t end = 0;
  int owner = 0;
  int word = 0;
  bool wordStart = false;  // it begins a word of the command
};

struct ParserState {
  // The names that stand in the last command read, for that command and room: every handler
  // asks about the same command many times.
  int readRoom = -1;
  std::string readCommand;
  std::vector<NameHit> readNames;
};

}  // namespace qv
