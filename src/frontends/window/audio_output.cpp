#include "frontends/window/audio_output.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace qv {

namespace {

constexpr int kWantedRate = 48000;
constexpr int kBufferFrames = 256;
// A write is stamped this far ahead of where the callback stood, so that it still lies in a
// buffer the callback has yet to render when it arrives.
constexpr uint64_t kHeadroomFrames = 2 * kBufferFrames;
// How long a write waits for room in a full queue before it is dropped.
constexpr auto kQueueWait = std::chrono::milliseconds(100);
// How long the synthesizer stays silent before its device is let go. Longer than any rest
// inside a tune, so that a tune keeps its device from the first note to the last.
constexpr int kRestSeconds = 1;

int64_t NowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(OplEmulator emulator) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  std::unique_ptr<AudioOutput> out(new AudioOutput(emulator));
  out->rate_ = kWantedRate;
  if (!out->StartDevice(SDL_AUDIO_ALLOW_FREQUENCY_CHANGE)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return out;
}

AudioOutput::~AudioOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::StartDevice(int allowedChanges) {
  SDL_AudioSpec want{};
  want.freq = rate_;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = &AudioOutput::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // SDL starts the device paused: nothing below races with the callback until it is unpaused.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, allowedChanges);
  if (device == 0) return false;
  device_ = device;
  rate_ = have.freq;
  if (synth_ == nullptr) synth_ = std::make_unique<OplSynth>(emulator_, rate_);
  restingAfter_.store(kNotResting);
  restarted_ = true;
  SetPosition(renderedFrames_);
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void AudioOutput::Idle() {
  if (device_ == 0 || restingAfter_.load(std::memory_order_acquire) != pushed_) return;
  SDL_CloseAudioDevice(device_);  // waits for the audio thread to end
  device_ = 0;
}

void AudioOutput::OplWrite(uint8_t reg, uint8_t value) { Enqueue({0, false, reg, value}); }

void AudioOutput::KeyClick() { Enqueue({0, true, 0, 0}); }

void AudioOutput::Enqueue(Event event) {
  if (device_ == 0 && (deviceLost_ || !StartDevice(0))) {
    deviceLost_ = true;
    return;
  }
  event.frame = StampNow();
  // A full queue means the device has stopped taking sound: wait for it once, then drop writes
  // without waiting until it drains again, so the game never stalls on its music.
  const auto giveUp = std::chrono::steady_clock::now() + kQueueWait;
  while (!queue_.Push(event)) {
    if (stalled_ || std::chrono::steady_clock::now() > giveUp) {
      stalled_ = true;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  stalled_ = false;
  ++pushed_;
}

void AudioOutput::SetPosition(uint64_t frame) {
  const uint32_t seq = positionSeq_.load(std::memory_order_relaxed);
  positionSeq_.store(seq + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  positionFrame_.store(frame, std::memory_order_relaxed);
  positionNanos_.store(NowNanos(), std::memory_order_relaxed);
  positionSeq_.store(seq + 2, std::memory_order_release);
}

uint64_t AudioOutput::ClockFrame() const {
  uint64_t frame = 0;
  int64_t nanos = 0;
  for (;;) {
    const uint32_t before = positionSeq_.load(std::memory_order_acquire);
    frame = positionFrame_.load(std::memory_order_relaxed);
    nanos = positionNanos_.load(std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_acquire);
    if ((before & 1) == 0 && positionSeq_.load(std::memory_order_relaxed) == before) break;
  }
  const int64_t elapsed = std::max<int64_t>(0, NowNanos() - nanos);
  return frame + static_cast<uint64_t>(elapsed * rate_ / 1'000'000'000);
}

uint64_t AudioOutput::StampNow() {
  // Writes keep their order even when the callback's clock and ours disagree a little.
  lastStamp_ = std::max(lastStamp_, ClockFrame() + kHeadroomFrames);
  return lastStamp_;
}

void AudioOutput::Callback(void* self, Uint8* stream, int length) {
  static_cast<AudioOutput*>(self)->Fill(reinterpret_cast<int16_t*>(stream), length / 4);
}

void AudioOutput::Fill(int16_t* out, int frames) {
  if (restarted_) {
    // The clock went on from the moment the device was opened, and the writes made since are
    // stamped by it; the first buffer starts where the clock stands, so they keep the spacing
    // they were made with, as on a device that never closed. (A device slower to start than
    // the headroom would play the first of them late, all at the start of its first buffer.)
    renderedFrames_ = std::max(renderedFrames_, ClockFrame());
    silentFrames_ = 0;
    restarted_ = false;
  }
  const uint64_t start = renderedFrames_;
  SetPosition(start);

  int done = 0;
  while (const Event* event = queue_.Front()) {
    if (event->frame >= start + static_cast<uint64_t>(frames)) break;
    const int at = event->frame > start ? std::max(done, static_cast<int>(event->frame - start)) : done;
    synth_->Render(out + 2 * done, at - done);
    done = at;
    if (event->click) {
      synth_->StartClick();
    } else {
      synth_->Write(event->reg, event->value);
    }
    queue_.Pop();
    ++taken_;
  }
  synth_->Render(out + 2 * done, frames - done);
  renderedFrames_ += static_cast<uint64_t>(frames);

  silentFrames_ = synth_->Silent() ? silentFrames_ + static_cast<uint64_t>(frames) : 0;
  const bool resting =
      silentFrames_ >= static_cast<uint64_t>(kRestSeconds * rate_) && queue_.Front() == nullptr;
  restingAfter_.store(resting ? taken_ : kNotResting, std::memory_order_release);
}

}  // namespace qv
