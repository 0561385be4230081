#include "frontends/audio/opl_synth.h"

#include <adplug/emuopl.h>
#include <adplug/nemuopl.h>
#include <adplug/wemuopl.h>

#include <algorithm>
#include <cstdlib>

namespace qv {

namespace {

constexpr uint8_t kTestRegister = 0x01;
constexpr uint8_t kWaveformSelectBit = 0x20;
constexpr uint8_t kFirstWaveform = 0xE0;
constexpr uint8_t kLastWaveform = 0xF5;
// A tenth of a second with nothing louder than -66 dB since the last write means every
// envelope has decayed: a wave that still sounds, down to 10 Hz, reaches a peak within that
// span, and nothing but a write (a key-on) can raise an envelope again. The game never keys a
// note off, so the test is on the output, not on the key-on bits. A decayed channel still
// leaves a step or two of the output (the emulators' negative zero), nine channels up to a
// dozen, which counts as silence.
constexpr int kSilentSpanDivisor = 10;
constexpr int kInaudibleLevel = 16;

std::unique_ptr<Copl> MakeChip(OplEmulator emulator, int rate) {
  switch (emulator) {
    case OplEmulator::kMame: {
      auto chip = std::make_unique<CEmuopl>(rate, true, true);
      chip->settype(Copl::TYPE_OPL2);  // it starts as a dual OPL2
      return chip;
    }
    case OplEmulator::kWoody:
      return std::make_unique<CWemuopl>(rate, true, true);
    case OplEmulator::kNuked:
      break;
  }
  return std::make_unique<CNemuopl>(rate);
}

// MAME's output is 6 dB above Nuked's and Woody's; it is brought down to meet them, so the
// emulators sound equally loud and none clips where another would not.
int GainQ8(OplEmulator emulator) { return emulator == OplEmulator::kMame ? 128 : 256; }

int16_t Saturate(int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }

}  // namespace

OplSynth::OplSynth(OplEmulator emulator, int sampleRate)
    : chip_(MakeChip(emulator, sampleRate)),
      rate_(sampleRate),
      gainQ8_(GainQ8(emulator)),
      click_(sampleRate) {
  chip_->init();
}

OplSynth::~OplSynth() = default;

void OplSynth::Write(uint8_t reg, uint8_t value) {
  Wake();
  if (reg >= kFirstWaveform && reg <= kLastWaveform) {
    waveform_[reg - kFirstWaveform] = value;
    ApplyWaveform(reg - kFirstWaveform);
    return;
  }
  chip_->write(reg, value);
  if (reg == kTestRegister) {
    const bool enabled = (value & kWaveformSelectBit) != 0;
    if (enabled != waveformSelect_) {
      waveformSelect_ = enabled;
      for (int i = 0; i < static_cast<int>(waveform_.size()); ++i) ApplyWaveform(i);
    }
  }
}

void OplSynth::ApplyWaveform(int index) {
  // An OPL2 has four waveforms; with the select bit clear every operator plays sine.
  const int value = waveformSelect_ ? (waveform_[static_cast<size_t>(index)] & 3) : 0;
  chip_->write(kFirstWaveform + index, value);
}

void OplSynth::Wake() {
  silent_ = false;
  quietFrames_ = 0;
}

void OplSynth::StartClick() {
  Wake();
  click_.Start();
}

void OplSynth::Render(int16_t* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + 2 * frames, int16_t{0});
  if (silent_) return;
  chip_->update(out, frames);
  for (int i = 0; i < frames; ++i) {
    const int click = click_.Next();
    for (int ch = 0; ch < 2; ++ch) {
      int16_t& sample = out[2 * i + ch];
      sample = Saturate(sample * gainQ8_ / 256 + click);
    }
  }
  // Silent frames at the end of this block, added to those before it when the whole block is.
  const auto inaudible = [&](int frame) {
    return std::abs(out[2 * frame]) <= kInaudibleLevel && std::abs(out[2 * frame + 1]) <= kInaudibleLevel;
  };
  int quiet = 0;
  while (quiet < frames && inaudible(frames - 1 - quiet)) ++quiet;
  quietFrames_ = quiet == frames ? quietFrames_ + frames : quiet;
  silent_ = !click_.Sounding() && quietFrames_ >= rate_ / kSilentSpanDivisor;
}

}  // namespace qv
