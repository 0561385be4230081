// The saved-game file: fixed 489-byte text records, 1 to 9 the player's saved positions,
// 10 to 109 the ring of undo records and 110 the autosave, the game as it stood after the last
// command, offered at the next start. Each record carries a check text built from its values, so
// a damaged or hand-edited record is refused instead of being loaded. Builds that know nothing of
// the autosave read only the records before it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "world/world_state.h"

namespace qv {

class Platform;

inline constexpr size_t kSaveRecordSize = 489;
inline constexpr int kSavePositions = 9;
inline constexpr int kAutosaveRecord = kSavePositions + kUndoSlots + 1;
inline constexpr char kSaveFileName[] = "QuorVex.SGM";

// One record's contents, as written or as read back.
struct SaveRecord {
  std::array<int32_t, kStateValueCount + 1> stateValue{};  // 1 to 50
  std::array<int16_t, kObjectCount + 1> objectLocation{};  // 1 to 25
  int16_t room = 0;
  // The two reserved numbers, written as 0 except in the autosave record, where they name the
  // undo ring that goes with it (see save_game.cpp).
  int16_t reserved4 = 0;
  float reserved8 = 0;
  std::string description;  // up to 80 characters
};

// The record as its 489 bytes; empty when a value does not fit its field (the record could
// not be read back as written, so it is not written at all).
std::string EncodeSaveRecord(const SaveRecord& record);

// Reads a record from its bytes (fewer than 489 read as if padded with zero bytes). False when
// the stored check text does not match the values, or the values are no world the game can be
// in (a room outside 1 to 36, an unknown location code).
bool DecodeSaveRecord(std::string_view stored, SaveRecord& out);

// Writes record n (1-based) of the file in place, creating the file if needed; no other
// record is touched, and a failed write leaves the file as it was. False on any failure.
bool WriteSaveRecord(Platform& pc, const std::string& path, int n, const std::string& bytes);
// Reads record n; a record beyond the end of the file reads as zero bytes. False when the
// file is missing or cannot be read.
bool ReadSaveRecord(Platform& pc, const std::string& path, int n, std::string& bytes);
// Reads `count` records from record n on, in one read.
bool ReadSaveRecords(Platform& pc, const std::string& path, int n, int count, std::string& bytes);

}  // namespace qv
