/*
 * Turns a timeline of register writes and key clicks into samples by driving a single OplSynth.
 * The events are sorted by time. Before each event is applied, the frames up to its time are
 * rendered, and after the last event the tail up to the requested length is rendered. WriteWavFile
 * then puts interleaved 16-bit stereo behind a 44-byte little-endian RIFF/PCM header.
 */
#include "frontends/audio/synth_recording.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace qv {

namespace {

// Writes the low `bytes` bytes of value, least significant first; 0x1234 over two bytes becomes 34
// 12.
void PutLe(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::vector<int16_t> RenderSynthEvents(const std::vector<SynthEvent>& events, double seconds, int sampleRate,
                                       OplEmulator emulator) {
  std::vector<SynthEvent> ordered = events;
  // The sort is stable, so events with equal times keep their given order, and writes made at one
  // instant reach the chip in sequence.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const SynthEvent& a, const SynthEvent& b) { return a.time < b.time; });
  // Rounds up to whole frames: 0.5 s at 44100 Hz gives 22050 frames, and zero or negative seconds
  // give none.
  const auto total = static_cast<size_t>(std::max(0.0, std::ceil(seconds * sampleRate)));
  std::vector<int16_t> out(2 * total);
  OplSynth synth(emulator, sampleRate);
  size_t done = 0;
  for (const SynthEvent& event : ordered) {
    // The event time becomes a frame index, rounded and clamped to 0..total; 0.01 s at 48000 Hz is
    // frame 480. Events past the end are still applied, but nothing is rendered after them.
    const auto at = std::min(total, static_cast<size_t>(std::max(0.0, std::round(event.time * sampleRate))));
    // Frames are rendered only when the event lies beyond what is already done, so events on the
    // same frame all take effect at that frame.
    if (at > done) {
      synth.Render(out.data() + 2 * done, static_cast<int>(at - done));
      done = at;
    }
    if (event.click) {
      synth.StartClick();
    } else {
      synth.Write(event.reg, event.value);
    }
  }
  if (total > done) synth.Render(out.data() + 2 * done, static_cast<int>(total - done));
  return out;
}

bool WriteWavFile(const std::string& path, const std::vector<int16_t>& stereo, int sampleRate) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  // Two bytes per sample. The RIFF size, 36 + dataBytes, counts everything after the first eight
  // bytes.
  const auto dataBytes = static_cast<uint32_t>(stereo.size() * 2);
  out.write("RIFF", 4);
  PutLe(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLe(out, 16, 4);  // format chunk size
  PutLe(out, 1, 2);   // PCM
  PutLe(out, 2, 2);   // channels
  PutLe(out, static_cast<uint32_t>(sampleRate), 4);
  PutLe(out, static_cast<uint32_t>(sampleRate) * 4, 4);  // bytes per second
  PutLe(out, 4, 2);                                      // bytes per frame
  PutLe(out, 16, 2);                                     // bits per sample
  out.write("data", 4);
  PutLe(out, dataBytes, 4);
  // The unsigned cast keeps the two's-complement bits, so -1 is written as FF FF.
  for (const int16_t sample : stereo) PutLe(out, static_cast<uint16_t>(sample), 2);
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace qv
