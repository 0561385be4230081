// Live sound through SDL audio: the game thread's synthesizer writes and key clicks are
// stamped with the sample position they belong to and queued; the audio callback renders up
// to each stamp, applies the write, and goes on, so notes start on time whatever the buffer
// size. Needs no window: only SDL's audio subsystem is started.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/audio/opl_synth.h"
#include "platform/sdl/spsc_ring.h"
#include "platform/sound_output.h"

namespace qv {

class AudioOutput : public SoundOutput {
 public:
  // Opens the default audio device; nullptr when there is none (the game then runs silent,
  // with the same timing).
  static std::unique_ptr<AudioOutput> Open(OplEmulator emulator);
  ~AudioOutput() override;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  void OplWrite(uint8_t reg, uint8_t value) override;
  void KeyClick() override;

 private:
  struct Event {
    uint64_t frame = 0;  // sample position the event belongs to
    bool click = false;
    uint8_t reg = 0, value = 0;
  };

  AudioOutput() = default;
  static void Callback(void* self, Uint8* stream, int length);
  void Fill(int16_t* out, int frames);
  void Enqueue(Event event);
  uint64_t StampNow();

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  std::unique_ptr<OplSynth> synth_;  // touched by the audio thread only once the device runs
  SpscRing<Event, 8192> queue_;

  // Where the callback stood: the first frame of its last buffer and when it ran. Written by
  // the audio thread under a sequence counter, read by the game thread.
  std::atomic<uint32_t> positionSeq_{0};
  std::atomic<uint64_t> positionFrame_{0};
  std::atomic<int64_t> positionNanos_{0};
  uint64_t renderedFrames_ = 0;  // audio thread
  uint64_t lastStamp_ = 0;       // game thread
  bool stalled_ = false;         // game thread: the queue stayed full; writes are dropped
};

}  // namespace qv
