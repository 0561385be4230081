// The quorvex-pack command: build, unpack and lint the game data.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qv::pack {

// Runs the command given by its arguments (the program name left out), writing what it has to
// say to out and its errors to err. Answers the exit status: 0 done, 1 the data has faults or
// could not be read or written, 2 the command was not understood.
int RunPack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qv::pack
