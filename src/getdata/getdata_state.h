// State of the game-text subsystem that lives for the whole run: the open message database
// with its section index, and the exits of the current room.
#pragma once

#include "getdata/message_db_state.h"
#include "getdata/room_exits_state.h"

namespace qv {

struct GetdataState {
  MessageDbState db;
  RoomExitsState exits;
};

}  // namespace qv
