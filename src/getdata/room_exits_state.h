// The exits of the current room, rebuilt whenever the room or a door changes.
#pragma once

#include <array>

#include "world/world.h"

namespace qv {

struct RoomExitsState {
  // The room reached in each direction (index direction - 1); 0 where there is no way.
  std::array<int, direction::kCount> current{};
};

}  // namespace qv
