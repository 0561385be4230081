// The capture's sound as a WAV file. Kept in a file of its own so that only programs that
// write WAV files (the tests) link the synthesizer emulator; the game itself does not.
#include <algorithm>
#include <vector>

#include "frontends/audio/synth_recording.h"
#include "frontends/headless/headless_platform.h"

namespace qv {

bool HeadlessPlatform::WriteWav(const std::string& path, OplEmulator emulator) const {
  constexpr int kRate = 44100;
  constexpr double kTailSeconds = 1.0;
  std::vector<SynthEvent> events;
  double last = 0;
  for (const OplEvent& e : opl_) {
    events.push_back({e.time, false, e.reg, e.value});
    last = std::max(last, e.time);
  }
  for (const double t : clicks_) {
    events.push_back({t, true, 0, 0});
    last = std::max(last, t);
  }
  return WriteWavFile(path, RenderSynthEvents(events, last + kTailSeconds, kRate, emulator), kRate);
}

}  // namespace qv
