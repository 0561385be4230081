#include "platform/audio/opl_synth.h"

#include <adplug/emuopl.h>
#include <adplug/nemuopl.h>
#include <adplug/wemuopl.h>

#include <algorithm>

namespace qv {

namespace {

constexpr uint8_t kTestRegister = 0x01;
constexpr uint8_t kWaveformSelectBit = 0x20;
constexpr uint8_t kFirstWaveform = 0xE0;
constexpr uint8_t kLastWaveform = 0xF5;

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

void OplSynth::StartClick() { click_.Start(); }

void OplSynth::Render(int16_t* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + 2 * frames, int16_t{0});
  chip_->update(out, frames);
  for (int i = 0; i < frames; ++i) {
    const int click = click_.Next();
    for (int ch = 0; ch < 2; ++ch) {
      int16_t& sample = out[2 * i + ch];
      sample = Saturate(sample * gainQ8_ / 256 + click);
    }
  }
}

}  // namespace qv
