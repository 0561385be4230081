/*
 * Gathers into one list the (section, key) pairs of every puzzle handler family, each family
 * appending its own tables' replies in turn.
 */
#include "verbs/puzzle_messages.h"

namespace qv {

std::vector<MessageRef> PuzzleMessages() {
  std::vector<MessageRef> list;
  rows::AddLookingMessages(list);
  rows::AddTalkingMessages(list);
  rows::AddDoorMessages(list);
  rows::AddLiquidMessages(list);
  rows::AddDeviceMessages(list);
  rows::AddMiscMessages(list);
  rows::AddRoomEntryMessages(list);
  return list;
}

}  // namespace qv
