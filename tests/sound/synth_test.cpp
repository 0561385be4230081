#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontends/audio/opl_synth.h"
#include "frontends/audio/synth_recording.h"
#include "music_fixture.h"

namespace qv::test {
namespace {

constexpr int kRate = 44100;

// A bright two-operator note on channel 0 (A, 440 Hz) whose operators ask for waveform 1.
std::vector<SynthEvent> NoteWithHalfSineWaves(bool enableWaveforms) {
  const uint8_t writes[][2] = {{0x01, static_cast<uint8_t>(enableWaveforms ? 0x20 : 0x00)},
                               {0x20, 0x01},
                               {0x23, 0x01},
                               {0x40, 0x10},
                               {0x43, 0x00},
                               {0x60, 0xF0},
                               {0x63, 0xF0},
                               {0x80, 0x00},
                               {0x83, 0x00},
                               {0xE0, 0x01},
                               {0xE3, 0x01},
                               {0xC0, 0x00},
                               {0xA0, 0x44},
                               {0xB0, 0x32}};
  std::vector<SynthEvent> events;
  for (const auto& w : writes) events.push_back({0.0, false, w[0], w[1]});
  return events;
}

double Rms(const std::vector<int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, samples.size());
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
  return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

const OplEmulator kEmulators[] = {OplEmulator::kNuked, OplEmulator::kMame, OplEmulator::kWoody};

TEST(Synth, EmulatorNames) {
  EXPECT_EQ(ParseOplEmulator("nuked"), OplEmulator::kNuked);
  EXPECT_EQ(ParseOplEmulator("mame"), OplEmulator::kMame);
  EXPECT_EQ(ParseOplEmulator("woody"), OplEmulator::kWoody);
  EXPECT_FALSE(ParseOplEmulator("Nuked").has_value());
  EXPECT_FALSE(ParseOplEmulator("").has_value());
}

TEST(Synth, WaveformRegistersPlaySineUntilTheSelectBitIsSet) {
  for (const OplEmulator emulator : kEmulators) {
    SCOPED_TRACE(static_cast<int>(emulator));
    auto sine = NoteWithHalfSineWaves(false);
    for (auto& e : sine)
      if (e.reg == 0xE0 || e.reg == 0xE3) e.value = 0;
    const auto pureSine = RenderSynthEvents(sine, 0.1, kRate, emulator);
    const auto ignored = RenderSynthEvents(NoteWithHalfSineWaves(false), 0.1, kRate, emulator);
    const auto selected = RenderSynthEvents(NoteWithHalfSineWaves(true), 0.1, kRate, emulator);
    EXPECT_GT(Rms(pureSine), 500);
    EXPECT_EQ(ignored, pureSine);
    EXPECT_NE(selected, pureSine);

    // Setting the bit later brings the stored waveforms in; clearing it again goes back to sine.
    auto toggled = NoteWithHalfSineWaves(false);
    toggled.push_back({0.05, false, 0x01, 0x20});
    toggled.push_back({0.07, false, 0x01, 0x00});
    const auto later = RenderSynthEvents(toggled, 0.1, kRate, emulator);
    const size_t at50ms = 2 * size_t(0.05 * kRate);
    const size_t at70ms = 2 * size_t(0.07 * kRate);
    EXPECT_TRUE(std::equal(later.begin(), later.begin() + at50ms, pureSine.begin()));
    EXPECT_FALSE(std::equal(later.begin() + at50ms, later.begin() + at70ms, pureSine.begin() + at50ms));
  }
}

TEST(Synth, EmulatorsPlayAtComparableLevels) {
  const double nuked = Rms(RenderSynthEvents(NoteWithHalfSineWaves(true), 0.2, kRate, OplEmulator::kNuked));
  for (const OplEmulator emulator : kEmulators) {
    const double level = Rms(RenderSynthEvents(NoteWithHalfSineWaves(true), 0.2, kRate, emulator));
    EXPECT_NEAR(20 * std::log10(level / nuked), 0.0, 2.0) << static_cast<int>(emulator);
  }
}

TEST(Synth, KeyClickIsAShortBeep) {
  const auto samples = RenderSynthEvents({{0.1, true, 0, 0}}, 0.3, kRate, OplEmulator::kNuked);
  const size_t at = 2 * size_t(0.1 * kRate);
  EXPECT_LT(Rms(samples, 0, at), 10);
  EXPECT_GT(Rms(samples, at, at + 2 * size_t(0.01 * kRate)), 1000);
  EXPECT_LT(Rms(samples, at + 2 * size_t(0.03 * kRate)), 10);
}

// The WAV file as written: header fields and samples.
struct Wav {
  int channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
};

uint32_t Le(const std::string& bytes, size_t at, int width) {
  uint32_t v = 0;
  for (int i = width - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + size_t(i)]);
  return v;
}

Wav ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  Wav wav;
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
      bytes.compare(36, 4, "data") != 0 || Le(bytes, 4, 4) != bytes.size() - 8 ||
      Le(bytes, 40, 4) != bytes.size() - 44)
    return wav;
  wav.channels = int(Le(bytes, 22, 2));
  wav.rate = int(Le(bytes, 24, 4));
  wav.bits = int(Le(bytes, 34, 2));
  for (size_t i = 44; i + 1 < bytes.size(); i += 2) wav.samples.push_back(int16_t(Le(bytes, i, 2)));
  return wav;
}

// Frames from the start of a block to its first sound (above -66 dB); the block's length when
// there is none.
int Onset(const std::vector<int16_t>& block) {
  for (size_t i = 0; i < block.size(); ++i)
    if (std::abs(block[i]) > 16) return static_cast<int>(i / 2);
  return static_cast<int>(block.size() / 2);
}

// Once the game's notes have died away the emulator stops running, and the next write wakes
// it in time: a note after the silence starts no later than the same note on a fresh chip.
TEST_F(MusicTest, TheChipFallsSilentAfterItsNotesAndWakesForTheNext) {
  PlayMusic(g, 0, 1, "CDEFGAB");  // seven channels
  const auto& chord = t.pc.OplWrites();
  const std::vector<HeadlessPlatform::OplEvent> note(chord.begin(), chord.begin() + 15);
  constexpr int kBlock = 256;        // what the audio callback renders at a time
  constexpr int kLook = kRate / 10;  // how far the start of a note is looked for
  std::vector<int16_t> block(2 * kLook);
  for (const OplEmulator emulator : kEmulators) {
    SCOPED_TRACE(static_cast<int>(emulator));
    OplSynth fresh(emulator, kRate);
    for (const auto& w : note) fresh.Write(w.reg, w.value);
    fresh.Render(block.data(), kLook);
    const int freshOnset = Onset(block);
    ASSERT_LT(freshOnset, kLook);

    OplSynth synth(emulator, kRate);
    for (const auto& w : chord) synth.Write(w.reg, w.value);
    int blocks = 0;
    for (; !synth.Silent() && blocks < 30 * kRate / kBlock; ++blocks) synth.Render(block.data(), kBlock);
    ASSERT_TRUE(synth.Silent()) << "still sounding after 30 s";
    EXPECT_GT(blocks, kRate / 10 / kBlock) << "silent while the note sounds";
    synth.Render(block.data(), kLook);
    EXPECT_EQ(Onset(block), kLook);

    for (const auto& w : note) synth.Write(w.reg, w.value);
    EXPECT_FALSE(synth.Silent());
    synth.Render(block.data(), kLook);
    EXPECT_LE(Onset(block), freshOnset);
    EXPECT_GT(Rms(block), 100);

    // The key click wakes it too.
    for (int i = 0; !synth.Silent() && i < 30 * kRate / kBlock; ++i) synth.Render(block.data(), kBlock);
    ASSERT_TRUE(synth.Silent());
    synth.StartClick();
    synth.Render(block.data(), kBlock);
    EXPECT_EQ(Onset(block), 0);
  }
}

TEST_F(MusicTest, HeadlessCaptureRendersToAWavFile) {
  PlayMusic(g, 0, 1, "#EDC");
  t.pc.KeyClick();
  const std::string path = t.dir + "/tune.wav";
  ASSERT_TRUE(t.pc.WriteWav(path));
  const Wav wav = ReadWav(path);
  ASSERT_EQ(wav.channels, 2);
  ASSERT_EQ(wav.bits, 16);
  // The capture runs to a second after its last event, the C sent four ticks in.
  EXPECT_NEAR(double(wav.samples.size()) / 2 / wav.rate, 4 * kTickSeconds + 1.0, 0.001);
  // Each of the three notes sounds from its tick on; the notes die away on their own.
  for (int tick : {0, 2, 4}) {
    const size_t at = 2 * size_t((tick * kTickSeconds + 0.01) * wav.rate);
    EXPECT_GT(Rms(wav.samples, at, at + 2 * size_t(0.03 * wav.rate)), 500) << "tick " << tick;
  }
  EXPECT_LT(Rms(wav.samples, wav.samples.size() - 2 * size_t(0.1 * wav.rate)), 50);

  EXPECT_FALSE(t.pc.WriteWav(t.dir + "/no-such-folder/tune.wav"));
}

}  // namespace
}  // namespace qv::test
