// The exits of the current room, rebuilt whenever the room or a door changes.
#pragma once

namespace qv {

struct RoomExitsState {};

}  // namespace qv
