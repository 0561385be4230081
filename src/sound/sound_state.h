// State of the music player that lives for the whole run: the synthesizer register tables,
// read from the message database into numbers when first needed, and the octave the last
// tune left.
#pragma once

#include <array>
#include <cstddef>

namespace qv {

// Register/value pairs a note writes.
inline constexpr size_t kPairsPerNote = 15;

// One note of NoteRegs: the fifteen values it writes and the channel it sounds on.
struct NoteField {
  std::array<int, kPairsPerNote> values{};
  int channel = 0;
};

struct SoundState {
  // Per synthesizer channel 0..8: the fifteen register numbers a note on it writes.
  std::array<std::array<int, kPairsPerNote>, 9> ChannelRegs{};
  // Per note n = 1..12 in octave o = 1..3, at index 3n + o - 4.
  std::array<NoteField, 36> NoteRegs{};
  bool tablesRead = false;  // the tables above have been read from the database
  int CurrentOctave = 1;
};

}  // namespace qv
