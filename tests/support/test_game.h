// A fresh game on the headless PC, with a folder of its own for data and saved games.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frontends/headless/headless_platform.h"
#include "game.h"

namespace qv::test {

struct TestGame {
  TestGame();
  ~TestGame();
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  // Writes a message database built from these sections (lines as they read after
  // descrambling) into the game's folder as QUORVEX1.DAT.
  void UseMessages(const std::map<int, std::vector<std::string>>& sections);
  // Points the game at the real packed game data of the build.
  void UseRealData();

  std::string dir;  // the game's own temporary folder
  HeadlessPlatform pc;
  Game g{pc};
};

}  // namespace qv::test
