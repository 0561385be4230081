#include "frontends/window/audio_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/test_game.h"

namespace qv::test {
namespace {

using std::chrono::milliseconds;

// The live path on SDL's file-writing audio driver: what the game writes is queued, stamped
// and rendered by the audio callback, and ends up in the device's stream, which the driver
// writes to a file (afresh each time the device opens).
class DiskAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", stream_.c_str(), 1);
    out = AudioOutput::Open(OplEmulator::kNuked);
    if (out == nullptr) GTEST_SKIP() << "SDL has no disk audio driver here";
  }
  void TearDown() override {
    out.reset();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  // Closes the device and reads back the stream it was last opened with, left and right
  // interleaved.
  std::vector<int16_t> Stream() {
    out.reset();
    std::ifstream in(stream_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }

  void Write(const std::vector<std::pair<uint8_t, uint8_t>>& writes) {
    for (const auto& [reg, value] : writes) out->OplWrite(reg, value);
  }

  TestGame t;
  std::unique_ptr<AudioOutput> out;

 private:
  std::string stream_ = t.dir + "/device.raw";
};

// A note on channel 0; with no sustain and a quick release it dies away in a tenth of a second.
const std::vector<std::pair<uint8_t, uint8_t>> kShortNote = {
    {0x20, 0x01}, {0x23, 0x01}, {0x40, 0x10}, {0x43, 0x00}, {0x60, 0xF4},
    {0x63, 0xF5}, {0x80, 0x0A}, {0x83, 0x0A}, {0xA0, 0x44}, {0xB0, 0x32}};

double Loudest(const std::vector<int16_t>& samples) {
  double loudest = 0;
  for (const int16_t s : samples) loudest = std::max(loudest, std::fabs(double(s)));
  return loudest;
}

TEST_F(DiskAudio, QueuedWritesReachTheDeviceStream) {
  std::this_thread::sleep_for(milliseconds(100));
  Write(kShortNote);
  out->KeyClick();
  std::this_thread::sleep_for(milliseconds(400));
  const std::vector<int16_t> samples = Stream();
  ASSERT_GT(samples.size(), 2000U);
  // Silence before the note, then the note.
  EXPECT_EQ(samples[0], 0);
  EXPECT_GT(Loudest(samples), 2000);
}

// Once a note has died away, the device is let go while the game idles; keying the same
// channel again opens it, with the instrument still set, and the note starts as stamped: within
// a few buffers of the new stream, not after the time the device was closed.
TEST_F(DiskAudio, SilenceLetsTheDeviceGoAndTheNextNoteWakesIt) {
  Write(kShortNote);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (out->DeviceOpen() && std::chrono::steady_clock::now() < giveUp) {
    out->Idle();
    std::this_thread::sleep_for(milliseconds(10));
  }
  ASSERT_FALSE(out->DeviceOpen());

  Write({{0xB0, 0x12}, {0xB0, 0x32}});
  EXPECT_TRUE(out->DeviceOpen());
  std::this_thread::sleep_for(milliseconds(300));
  const std::vector<int16_t> samples = Stream();
  size_t onset = 0;
  while (onset < samples.size() && std::abs(samples[onset]) < 1000) ++onset;
  ASSERT_LT(onset, samples.size()) << "the note after the silence was not heard";
  EXPECT_LT(onset / 2, 4800U) << "the note started later than a tenth of a second";
}

TEST(AudioOutput, NoDeviceMeansNoOutput) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(AudioOutput::Open(OplEmulator::kNuked), nullptr);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace qv::test
