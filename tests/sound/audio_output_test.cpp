#include "platform/sdl/audio_output.h"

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

// The live path, on SDL's file-writing audio driver: what the game writes is queued, stamped
// and rendered by the audio callback, and ends up in the device's stream.
TEST(AudioOutput, QueuedWritesReachTheDeviceStream) {
  TestGame t;
  const std::string stream = t.dir + "/device.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", stream.c_str(), 1);
  std::unique_ptr<AudioOutput> out = AudioOutput::Open(OplEmulator::kNuked);
  if (out == nullptr) GTEST_SKIP() << "SDL has no disk audio driver here";

  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const uint8_t note[][2] = {{0x20, 0x01}, {0x23, 0x01}, {0x40, 0x10}, {0x43, 0x00}, {0x60, 0xF4},
                             {0x63, 0xF5}, {0x80, 0x26}, {0x83, 0x26}, {0xA0, 0x44}, {0xB0, 0x32}};
  for (const auto& w : note) out->OplWrite(w[0], w[1]);
  out->KeyClick();
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  out.reset();
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");

  std::ifstream in(stream, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  ASSERT_GT(samples.size(), 2000U);
  // Silence before the note, then the note.
  EXPECT_EQ(samples[0], 0);
  double loudest = 0;
  for (const int16_t s : samples) loudest = std::max(loudest, std::fabs(double(s)));
  EXPECT_GT(loudest, 2000);
}

TEST(AudioOutput, NoDeviceMeansNoOutput) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(AudioOutput::Open(OplEmulator::kNuked), nullptr);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace qv::test
