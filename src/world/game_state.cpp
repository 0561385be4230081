// The world's accessors and the new-game set-up. Every write that changes the room, an
// object's location or a state value sets worldChanged, which tells the dispatcher to store an
// undo record at the end of the command.
#include "world/game_state.h"

#include <algorithm>
#include <string>

#include "basic/classic_numbers.h"
#include "world/object_table.h"

namespace qv {

namespace {

constexpr int kCarryLimit = 7;

bool ValidObject(int object) { return object >= 1 && object <= kObjectCount; }
bool ValidStateNumber(int n) { return n >= 1 && n <= kStateValueCount; }

// The whole part of r * n for a fresh r in [0, 1) from the game's generator, kept below n:
// a single-precision product, or a single-precision generator, can round up to the bound.
int WholePartOf(Game& g, int n) {
  return std::min(static_cast<int>(static_cast<double>(g.rng.Next()) * n), n - 1);
}

// A six-digit number in which each digit 1 to 6 occurs once, drawn by rejection: the text
// starts with "0" so that every round draws at least once.
int32_t PermutationCode(Game& g) {
  std::string text = "0";
  char candidate = '0';
  for (int round = 0; round < 6; ++round) {
    while (text.find(candidate) != std::string::npos) candidate = static_cast<char>('1' + WholePartOf(g, 6));
    text += candidate;
  }
  return static_cast<int32_t>(ReadNumber(text.substr(text.size() - 6)));
}

}  // namespace

int CurrentRoom(Game& g) { return g.state.currentRoom; }

void SetCurrentRoom(Game& g, int room) {
  if (room == g.state.currentRoom) return;
  g.state.currentRoom = static_cast<int16_t>(room);
  g.state.worldChanged = true;
}

int ObjectCount(Game& /*unused*/) { return kObjectCount; }

int CarryLimit(Game& g) { return g.state.carryLimit; }

int ObjectLocation(Game& g, int object) {
  return ValidObject(object) ? g.state.objectLocation[object] : loc::kNotInPlay;
}

bool IsCarried(Game& g, int object) { return ObjectLocation(g, object) == loc::kCarried; }

void SetObjectLocation(Game& g, int object, int location) {
  if (!ValidObject(object) || g.state.objectLocation[object] == location) return;
  g.state.objectLocation[object] = static_cast<int16_t>(location);
  g.state.worldChanged = true;
}

std::string ObjectName(Game& g, int object) {
  return ValidObject(object) ? TrimBlanks(g.state.objectName[object]) : std::string();
}

std::string ObjectSynonym(Game& g, int object, int k) {
  if (!ValidObject(object) || k < 1 || k > kSynonymsPerObject) return {};
  return TrimBlanks(g.state.objectSynonym[object][k]);
}

int StateValue(Game& g, int n) { return ValidStateNumber(n) ? g.state.stateValue[n] : 0; }

void SetStateValue(Game& g, int n, int value) {
  if (!ValidStateNumber(n) || g.state.stateValue[n] == value) return;
  g.state.stateValue[n] = value;
  g.state.worldChanged = true;
}

void CopyStateForUndo(Game& g) {
  GameState& s = g.state;
  s.undoStateValue = s.stateValue;
  s.undoObjectLocation = s.objectLocation;
  s.undoRoom = s.currentRoom;
  s.autosaveDue = true;
}

void StartNewGame(Game& g) {
  GameState& s = g.state;
  s.carryLimit = kCarryLimit;
  SetCurrentRoom(g, room::kStart);
  s.stateValue.fill(0);
  SetStateValue(g, state::kElevatorFloor, elevator::kFloorOne);
  for (int object = 1; object <= kObjectCount; ++object) {
    const ObjectEntry& entry = kObjectTable[object - 1];
    for (int k = 1; k <= kSynonymsPerObject; ++k) s.objectSynonym[object][k] = entry.synonyms[k - 1];
    s.objectName[object] = entry.name;
    s.objectLocation[object] = static_cast<int16_t>(entry.startsAt);
  }
  // The random puzzle codes: the door code, the upper elevator floor, the shock room number
  // (a 1 followed by three digits 0 or 1) and the wire order.
  SetStateValue(g, state::kDoorCode, PermutationCode(g));
  SetStateValue(g, state::kUpperFloorNumber, WholePartOf(g, 998) + 1001);
  std::string shockNumber = "1";
  for (int digit = 0; digit < 3; ++digit) shockNumber += static_cast<char>('0' + WholePartOf(g, 2));
  SetStateValue(g, state::kShockDoorNumber, static_cast<int>(ReadNumber(shockNumber)));
  SetStateValue(g, state::kWireOrder, PermutationCode(g));
}

}  // namespace qv
