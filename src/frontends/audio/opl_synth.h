// The AdLib card as sound: an OPL2 emulator from AdPlug behind the register port, plus the
// PC speaker's key click mixed into the same stereo stream. Rendering only; nothing here is
// thread-safe, so exactly one thread (the audio callback, or an offline renderer) owns it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "frontends/audio/key_click.h"

class Copl;

namespace qv {

// The emulators offered. Nuked is cycle-accurate; MAME's and Woody's are cheaper.
enum class OplEmulator { kNuked, kMame, kWoody };

// "nuked", "mame" or "woody"; nothing for any other name. Inline, so that the option parser
// can read the name without linking the audio library.
inline std::optional<OplEmulator> ParseOplEmulator(std::string_view name) {
  if (name == "nuked") return OplEmulator::kNuked;
  if (name == "mame") return OplEmulator::kMame;
  if (name == "woody") return OplEmulator::kWoody;
  return std::nullopt;
}

class OplSynth {
 public:
  OplSynth(OplEmulator emulator, int sampleRate);
  ~OplSynth();
  OplSynth(const OplSynth&) = delete;
  OplSynth& operator=(const OplSynth&) = delete;

  // One write to the register/value port pair.
  void Write(uint8_t reg, uint8_t value);
  // Starts the short square-wave beep of the key click.
  void StartClick();
  // Renders frames of interleaved 16-bit stereo into out (2 * frames samples).
  void Render(int16_t* out, int frames);
  // True once the chip can make no sound until it is written to: its output has stayed below
  // hearing for a tenth of a second (every envelope has decayed) and no click is playing.
  // Render then hands back zeros without running the emulator until the next write or click,
  // so the emulator costs nothing while the game is quiet.
  bool Silent() const { return silent_; }
  int SampleRate() const { return rate_; }

 private:
  void ApplyWaveform(int index);
  void Wake();

  std::unique_ptr<Copl> chip_;
  int rate_;
  int gainQ8_;  // output gain in 1/256 steps, evening out the emulators' levels
  // Register 01h bit 5 enables the waveform registers E0h-F5h; while it is clear a real OPL2
  // plays sine whatever they hold. Not every emulator honours that, so the rule lives here.
  bool waveformSelect_ = false;
  std::array<uint8_t, 0xF6 - 0xE0> waveform_{};
  int quietFrames_ = 0;  // frames of inaudible output since the last write or click
  bool silent_ = false;
  KeyClickWave click_;
};

}  // namespace qv
