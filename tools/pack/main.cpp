// quorvex-pack: builds, unpacks and lints the game data.
#include <iostream>

#include "pack_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return qv::pack::RunPack(args, std::cout, std::cerr);
}
