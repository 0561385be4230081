// The world: the current room, the objects' locations, the numbered state values, the change
// flags, the pronoun referents, the committed copy used by undo and saving.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/world.h"

namespace qv {

inline constexpr int kSynonymsPerObject = 5;
inline constexpr int kUndoSlots = 100;  // records in the saved-game file's ring of undo records

// Arrays are indexed from 1, as objects and state values are numbered; entry 0 is unused.
// Only the operations in game_state.cpp read and write the world; save and restore copy the
// arrays whole.
struct GameState {
  int16_t currentRoom = 0;
  std::array<int16_t, kObjectCount + 1> objectLocation{};
  std::array<int32_t, kStateValueCount + 1> stateValue{};
  std::array<std::string, kObjectCount + 1> objectName;
  std::array<std::array<std::string, kSynonymsPerObject + 1>, kObjectCount + 1> objectSynonym;
  int16_t carryLimit = 0;
  bool worldChanged = false;  // set by every write that changes the room, a location or a value
  bool deathMenuRan = false;  // set by the death and restart menu
  // What IT, THEM, HIM and HER stand for. pronounThem is a list of words, each preceded by
  // one blank.
  std::string pronounIt;
  std::string pronounThem;
  std::string pronounHim;
  std::string pronounHer;
  // The last command run, which AGAIN repeats, and the command a clarifying question of the
  // game was about ("Which door?"), which the next command may complete. Neither is saved.
  std::string lastCommand;
  std::string questionAbout;
  // The world as it stood after the last command that changed it.
  int16_t undoRoom = 0;
  std::array<int16_t, kObjectCount + 1> undoObjectLocation{};
  std::array<int32_t, kStateValueCount + 1> undoStateValue{};
  int16_t undoRingIndex = 0;  // slot (1 to 100) of the newest undo record, 0 when none
  int16_t undoCount = 0;      // undo records that can be taken back, 0 to 100
  // The undo records this run wrote, by ring slot. UNDO loads a record only while the file
  // still holds these very bytes, so it never brings back the world of an earlier run or of
  // another copy of the game playing in the same folder.
  std::array<std::string, kUndoSlots + 1> undoWritten;
  std::array<uint32_t, kUndoSlots + 1> undoHash{};  // a hash of each of those records
  bool undoUnavailableSaid = false;  // the player has been told that undo records cannot be written
  // The committed world changed since the autosave record was last written.
  bool autosaveDue = false;
  bool autosaveUnavailableSaid = false;  // the player has been told that it cannot be written
};

}  // namespace qv
