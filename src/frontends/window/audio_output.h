// Live sound through SDL audio: the game thread's synthesizer writes and key clicks are
// stamped with the sample position they belong to and queued; the audio callback renders up
// to each stamp, applies the write, and goes on, so notes start on time whatever the buffer
// size. Needs no window: only SDL's audio subsystem is started.
//
// SDL's audio thread wakes for every buffer even while its device is paused, so a device with
// nothing to play is closed once the synthesizer has been silent for a while, and the next
// write or click opens it again. The sample clock runs on across the gap, so the first note
// after a silence is stamped and placed like any other.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>

#include "frontends/audio/opl_synth.h"
#include "frontends/window/spsc_ring.h"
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
  void Idle() override;
  // Whether the device is open now; it is closed while there is nothing to play.
  bool DeviceOpen() const { return device_ != 0; }

 private:
  struct Event {
    uint64_t frame = 0;  // sample position the event belongs to
    bool click = false;
    uint8_t reg = 0, value = 0;
  };
  static constexpr uint64_t kNotResting = std::numeric_limits<uint64_t>::max();

  explicit AudioOutput(OplEmulator emulator) : emulator_(emulator) {}
  // Opens the device at rate_, or at the rate the device prefers when allowedChanges says so,
  // and starts it where the sample clock stands now; false when no device opens.
  bool StartDevice(int allowedChanges);
  static void Callback(void* self, Uint8* stream, int length);
  void Fill(int16_t* out, int frames);
  void Enqueue(Event event);
  // Records where the callback stands: the first frame of the buffer it renders, and now.
  void SetPosition(uint64_t frame);
  // The sample position the clock has reached: where the callback last stood, moved on by the
  // time since.
  uint64_t ClockFrame() const;
  uint64_t StampNow();

  OplEmulator emulator_;
  SDL_AudioDeviceID device_ = 0;
  bool deviceLost_ = false;  // game thread: the device would not open again; the game runs silent
  int rate_ = 0;
  std::unique_ptr<OplSynth> synth_;  // touched by the audio thread only while the device runs
  SpscRing<Event, 8192> queue_;

  // Where the callback stood: the first frame of its last buffer and when it ran. Written by
  // the audio thread under a sequence counter (by the game thread while the device is closed),
  // read by both.
  std::atomic<uint32_t> positionSeq_{0};
  std::atomic<uint64_t> positionFrame_{0};
  std::atomic<int64_t> positionNanos_{0};
  uint64_t renderedFrames_ = 0;  // audio thread
  bool restarted_ = false;       // the device was just opened: the callback catches up with the clock
  uint64_t lastStamp_ = 0;       // game thread
  bool stalled_ = false;         // game thread: the queue stayed full; writes are dropped

  // Resting: the synthesizer has been silent for a while with every event taken. The callback
  // publishes how many events it had taken when it found it resting; when that is every event
  // the game thread pushed, nothing is left to play and the device may close.
  uint64_t pushed_ = 0;        // game thread
  uint64_t taken_ = 0;         // audio thread
  uint64_t silentFrames_ = 0;  // audio thread
  std::atomic<uint64_t> restingAfter_{kNotResting};
};

}  // namespace qv
