// The exits of the current room, rebuilt whenever the room or a door changes.
#pragma once

#include <array>

namespace qv {

// Direction numbers as the vocabulary and the room map use them.
namespace direction {
inline constexpr int kNorth = 1;
inline constexpr int kSouth = 2;
inline constexpr int kEast = 3;
inline constexpr int kWest = 4;
inline constexpr int kUp = 5;
inline constexpr int kDown = 6;
inline constexpr int kNorthEast = 7;
inline constexpr int kSouthEast = 8;
inline constexpr int kSouthWest = 9;
inline constexpr int kNorthWest = 10;
inline constexpr int kCount = 10;
}  // namespace direction

struct RoomExitsState {
  // The room reached in each direction (index direction - 1); 0 where there is no way.
  std::array<int, direction::kCount> current{};
};

}  // namespace qv
