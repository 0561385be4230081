// The texts the engine fetches from the message database, as (section, key) pairs: the data
// compiler's lint checks that each one exists and is not empty. Every part of the engine that
// fetches a text by a fixed key lists it in required_messages.cpp, except the puzzle handlers,
// which list the replies of their tables themselves (PuzzleMessages, verbs/puzzle_messages.h).
#pragma once

#include <string>
#include <vector>

namespace qv {

struct MessageRef {
  int section;
  std::string key;
};

std::vector<MessageRef> RequiredMessages();

}  // namespace qv
