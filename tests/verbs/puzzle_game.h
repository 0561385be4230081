// A game for the puzzle handlers' tests: a new-game world on the headless PC in the text
// display mode, with a database in which every text a puzzle handler fetches reads as its key
// and the section it lies in ("NOOPEN1@22"), so a test sees which text was shown and from where.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/test_game.h"
#include "support/world_text.h"
#include "world/world.h"

namespace qv::test {

using Handler = int (*)(Game&, const std::string&);

// One row of a handler's test table. `given` and `after` list assignments such as
// Place(obj::kUmbrella, room::kOddWard) + Value(state::kBugsSprayed, 1) (see
// support/world_text.h). An empty `shown` means the handler must not
// take the command (and then must change nothing). A case that `dies` answers the death menu
// with "undo", so `after` describes the world as it was before the command.
struct Case {
  std::string command{};
  int room = room::kYourOffice;
  std::string given{};
  std::string shown{};
  std::string after{};
  bool dies = false;
};

class PuzzleGame {
 public:
  PuzzleGame();

  // Puts the player in the room and applies the assignments; this becomes the committed world.
  void Given(int room, std::string_view assignments);
  // Runs one handler on the command; answers what it returned and the text it printed, with
  // line ends turned into blanks and the ends trimmed.
  std::pair<int, std::string> Run(Handler handler, const std::string& command);
  // Checks the assignments against the world.
  void ExpectWorld(std::string_view assignments);

  TestGame t;
  Game& g = t.g;
};

// Runs every case of a table through the handler, each on a fresh game.
void RunCases(Handler handler, const std::vector<Case>& cases);

}  // namespace qv::test
