// A fresh game on the headless PC with the starting world set up, for the parser's and the
// handlers' tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "parser/parser.h"
#include "support/test_game.h"

namespace qv::test {

class NewGame : public ::testing::Test {
 protected:
  NewGame() { StartNewGame(g); }

  // Puts the player in a room and the objects in their hands, as a starting point for a case.
  void Place(int room, std::initializer_list<int> carried = {}) {
    SetCurrentRoom(g, room);
    for (int object : carried) SetObjectLocation(g, object, loc::kCarried);
  }

  TestGame t;
  Game& g = t.g;
};

}  // namespace qv::test
