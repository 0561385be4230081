// Which picture the frame shows for a room, chosen from the room and the game state.
#pragma once

#include <string>

#include "game.h"

namespace qv {

// The picture name for the room as the state stands now; "" for a number that is no room.
std::string RoomPictureName(Game& g, int room);

}  // namespace qv
