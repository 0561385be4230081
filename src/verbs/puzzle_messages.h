// Every text the puzzle handlers fetch by a fixed key, as (section, key) pairs: the data lint
// checks that each exists, and the tests build their small databases from it.
#pragma once

#include <vector>

#include "getdata/required_messages.h"

namespace qv {

std::vector<MessageRef> PuzzleMessages();

namespace rows {
// Each family of handlers adds the texts of its own tables.
void AddLookingMessages(std::vector<MessageRef>& list);
void AddTalkingMessages(std::vector<MessageRef>& list);
void AddDoorMessages(std::vector<MessageRef>& list);
void AddLiquidMessages(std::vector<MessageRef>& list);
void AddDeviceMessages(std::vector<MessageRef>& list);
void AddMiscMessages(std::vector<MessageRef>& list);
void AddRoomEntryMessages(std::vector<MessageRef>& list);
}  // namespace rows

}  // namespace qv
