// Restoring from an arbitrary saved-game file. The first byte chooses how the record is asked
// for (a player's LOAD with yes answered, or an undo record); the rest is the file. The world
// must stay exactly as it was unless the record's check text matched, and a record that was
// loaded must be one the game could have written.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_game.h"
#include "parser/parser.h"
#include "parser/save_game.h"

namespace {

struct World {
  int room;
  std::array<int16_t, qv::kObjectCount + 1> at;
  std::array<int32_t, qv::kStateValueCount + 1> value;
  bool operator==(const World&) const = default;
};

World WorldOf(const qv::Game& g) { return {g.state.currentRoom, g.state.objectLocation, g.state.stateValue}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool undo = (data[0] & 1) != 0;
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);

  qv::fuzz::FuzzGame f;
  qv::StartNewGame(f.g);
  qv::CopyStateForUndo(f.g);
  const World before = WorldOf(f.g);
  // Undo slot 1 is record 10, after the nine saved positions.
  const std::string recordOne =
      undo ? std::string(9 * qv::kSaveRecordSize, ' ') + std::string(file) : std::string(file);
  qv::fuzz::WriteFile(f.Path(qv::kSaveFileName), recordOne);
  f.pc.Type("y\r");

  int result = 0;
  try {
    result = qv::RestoreGame(f.g, undo ? "UNDO 1" : "LOAD 1");
  } catch (const qv::ProgramEnded&) {
    __builtin_trap();  // restoring never ends the program
  }

  qv::SaveRecord record;
  const bool valid = qv::DecodeSaveRecord(file.substr(0, qv::kSaveRecordSize), record);
  if (result != 2) {
    if (!(WorldOf(f.g) == before)) __builtin_trap();
    return 0;
  }
  if (!valid) __builtin_trap();
  // What was loaded saves again as a record that reads back as the same world.
  record.stateValue = f.g.state.stateValue;
  record.objectLocation = f.g.state.objectLocation;
  record.room = static_cast<int16_t>(f.g.state.currentRoom);
  qv::SaveRecord again;
  const std::string bytes = qv::EncodeSaveRecord(record);
  if (bytes.empty() || !qv::DecodeSaveRecord(bytes, again)) __builtin_trap();
  if (again.stateValue != record.stateValue || again.objectLocation != record.objectLocation ||
      again.room != record.room)
    __builtin_trap();
  return 0;
}
