#include "platform/sdl/audio_output.h"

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

int64_t NowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(OplEmulator emulator) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  std::unique_ptr<AudioOutput> out(new AudioOutput());
  SDL_AudioSpec want{};
  want.freq = kWantedRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = &AudioOutput::Callback;
  want.userdata = out.get();
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  out->device_ = device;
  out->rate_ = have.freq;
  out->synth_ = std::make_unique<OplSynth>(emulator, have.freq);
  out->positionNanos_.store(NowNanos());
  SDL_PauseAudioDevice(device, 0);
  return out;
}

AudioOutput::~AudioOutput() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::OplWrite(uint8_t reg, uint8_t value) { Enqueue({StampNow(), false, reg, value}); }

void AudioOutput::KeyClick() { Enqueue({StampNow(), true, 0, 0}); }

void AudioOutput::Enqueue(Event event) {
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
}

uint64_t AudioOutput::StampNow() {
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
  const uint64_t stamp = frame + static_cast<uint64_t>(elapsed * rate_ / 1'000'000'000) + kHeadroomFrames;
  // Writes keep their order even when the callback's clock and ours disagree a little.
  lastStamp_ = std::max(lastStamp_, stamp);
  return lastStamp_;
}

void AudioOutput::Callback(void* self, Uint8* stream, int length) {
  static_cast<AudioOutput*>(self)->Fill(reinterpret_cast<int16_t*>(stream), length / 4);
}

void AudioOutput::Fill(int16_t* out, int frames) {
  const uint64_t start = renderedFrames_;
  const uint32_t seq = positionSeq_.load(std::memory_order_relaxed);
  positionSeq_.store(seq + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  positionFrame_.store(start, std::memory_order_relaxed);
  positionNanos_.store(NowNanos(), std::memory_order_relaxed);
  positionSeq_.store(seq + 2, std::memory_order_release);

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
  }
  synth_->Render(out + 2 * done, frames - done);
  renderedFrames_ += static_cast<uint64_t>(frames);
}

}  // namespace qv
