// State of the music player that lives for the whole run: the synthesizer register tables read
// from the message database and the octave the last tune left.
#pragma once

#include <array>
#include <string>

namespace qv {

// Width of one channel's register-number field and of one note's value field.
inline constexpr size_t kChannelFieldWidth = 62;
inline constexpr size_t kNoteFieldWidth = 80;

struct SoundState {
  // Per synthesizer channel 0..8: fifteen register numbers, four characters each.
  std::array<std::string, 9> ChannelRegs;
  // Per note n = 1..12 in octave o = 1..3, at index 3n + o - 4: fifteen values of four
  // characters each, then the channel number in characters 61 to 64.
  std::array<std::string, 36> NoteRegs;
  int CurrentOctave = 1;
};

}  // namespace qv
