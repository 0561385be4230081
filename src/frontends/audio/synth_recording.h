// Offline rendering of what the game sent to the synthesizer: a list of timed register writes
// and key clicks becomes 16-bit stereo samples and a WAV file, so tests can hear what was played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontends/audio/opl_synth.h"

namespace qv {

struct SynthEvent {
  double time = 0;     // seconds from the start of the recording
  bool click = false;  // a key click instead of a register write
  uint8_t reg = 0, value = 0;
};

// Renders the events, taken in time order, from time 0 to `seconds`: interleaved stereo.
std::vector<int16_t> RenderSynthEvents(const std::vector<SynthEvent>& events, double seconds, int sampleRate,
                                       OplEmulator emulator);

// Writes interleaved 16-bit stereo samples as a PCM WAV file; false when it cannot be written.
bool WriteWavFile(const std::string& path, const std::vector<int16_t>& stereo, int sampleRate);

}  // namespace qv
