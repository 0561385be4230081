// Rooms: their names, descriptions with what lies on the floor, and the introduction.
#pragma once

namespace qv {

// Rooms are numbered 1 to kRoomCount.
inline constexpr int kRoomCount = 36;

}  // namespace qv
