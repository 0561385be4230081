// The objects of the world: their names and where a new game puts them.
#pragma once

#include <array>
#include <string_view>

#include "world/world.h"
#include "world/world_state.h"

namespace qv {

// One row of the object table: the display name (lower case, as shown in replies), the five
// upper-case words that name the object in a command (their order matters: the first found
// wins, and the first is the word that IT then stands for), and where a new game puts it.
struct ObjectEntry {
  std::string_view name;
  std::array<std::string_view, kSynonymsPerObject> synonyms;
  int startsAt;
};

// Objects 1 to 25 in order (entry 0 is object 1).
extern const std::array<ObjectEntry, kObjectCount> kObjectTable;

}  // namespace qv
