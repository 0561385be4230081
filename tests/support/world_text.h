// A few words for a piece of the world, as tests write it: "o23=8 s34=1" means object 23 lies
// at location 8 and state value 34 is 1.
#pragma once

#include <string>
#include <string_view>

#include "game.h"

namespace qv::test {

// One assignment in that form, written with the world's names: Value(state::kOfficeDoor,
// door::kOpen) gives "s4=2 " and Place(obj::kUmbrella, room::kOddWard) gives "o23=8 ", so
// Value(...) + Place(...) reads as a piece of the world.
std::string Value(int stateValue, int value);
std::string Place(int object, int location);

// Makes each assignment true (through the game-state accessors, so the change flag follows).
void SetWorld(Game& g, std::string_view assignments);
// Adds a test failure for each assignment that does not hold.
void ExpectWorld(Game& g, std::string_view assignments);

}  // namespace qv::test
