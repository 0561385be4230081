// One command played on a new game with the real game data, from a starting point a test sets
// up: for the tables that check what a way of saying a thing gets.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qv::test {

struct Start {
  int room;
  std::vector<int> carried;
  std::vector<std::pair<int, float>> values;  // state values set before the command
  std::vector<std::pair<int, int>> placed{};  // objects put at a location before the command
};

struct Played {
  std::string reply;  // what the command printed, line ends and runs of blanks made one blank
  bool changed;       // whether it changed the world
};

// Plays the command in the text display on a new game set up as the start says.
Played PlayIn(const Start& start, const std::string& command);

// The text of a key as the game shows it in the text display: colour codes dropped, line ends
// and runs of blanks made one blank; conditions read on a new game set up as the start says.
std::string TextIn(const Start& start, int section, const std::string& key);

}  // namespace qv::test
