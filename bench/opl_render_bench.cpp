// What the synthesizer emulation costs the audio thread: rendering one second of a playing
// tune at 48 kHz with each emulator (a real-time budget of one second per iteration).
#include <benchmark/benchmark.h>

#include <vector>

#include "frontends/audio/opl_synth.h"

namespace {

constexpr int kRate = 48000;
constexpr int kBufferFrames = 256;

// A note on each of the nine channels, so every operator is busy.
void StartChord(qv::OplSynth& synth) {
  const int operatorOffset[9] = {0, 1, 2, 8, 9, 10, 16, 17, 18};
  for (int c = 0; c < 9; ++c) {
    const int op = operatorOffset[c];
    const int writes[][2] = {{0x20 + op, 0x21}, {0x23 + op, 0x21}, {0x40 + op, 0x1A}, {0x43 + op, 0x00},
                             {0x60 + op, 0xF1}, {0x63 + op, 0xF1}, {0x80 + op, 0x11}, {0x83 + op, 0x11},
                             {0xA0 + c, 0x44},  {0xB0 + c, 0x32}};
    for (const auto& w : writes) synth.Write(static_cast<uint8_t>(w[0]), static_cast<uint8_t>(w[1]));
  }
}

void RenderOneSecond(benchmark::State& state) {
  qv::OplSynth synth(static_cast<qv::OplEmulator>(state.range(0)), kRate);
  StartChord(synth);
  std::vector<int16_t> buffer(2 * kBufferFrames);
  for (auto _ : state) {
    for (int done = 0; done < kRate; done += kBufferFrames) synth.Render(buffer.data(), kBufferFrames);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetLabel(state.range(0) == 0 ? "nuked" : state.range(0) == 1 ? "mame" : "woody");
}
BENCHMARK(RenderOneSecond)
    ->Arg(static_cast<int>(qv::OplEmulator::kNuked))
    ->Arg(static_cast<int>(qv::OplEmulator::kMame))
    ->Arg(static_cast<int>(qv::OplEmulator::kWoody))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
