#include "frontends/web/web_audio.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "dbopl.h"

namespace qv {

namespace {

// How far ahead of the playing position samples are rendered and writes are stamped: more
// than the longest the game waits between two looks at the clock (one 55 ms tick).
constexpr double kLeadSeconds = 0.1;
constexpr int kChunkFrames = 512;  // the most the emulator renders at once
// After this long without a sound the chip is left alone until the next write.
constexpr double kSilenceSeconds = 1.0;
// The emulator's mono output, doubled as the emulator's own wrapper does, to 16-bit level.
constexpr int kChipShift = 1;

// The sample rate of the page's audio graph.
EM_JS(int, qv_audio_rate, (), { return Module.qv.audioRate(); });
// The sample position the page is playing now; -1 while the audio has not started (the
// browser waits for the first key or click) or rests after a silence. wake: a sound is
// coming, so a resting audio graph starts again.
EM_JS(double, qv_audio_frame, (int wake), { return Module.qv.audioFrame(wake); });
// Hands over mono samples (floats from -1 to 1).
EM_JS(void, qv_audio_samples, (const float* samples, int frames),
      { Module.qv.audioSamples(HEAPF32.subarray(samples >> 2, (samples >> 2) + frames)); });

// Takes the emulator's output into our buffer.
class ChipOutput : public MixerChannel {
 public:
  explicit ChipOutput(int32_t* out) : out_(out) {}
  void AddSamples_m32(Bitu samples, Bit32s* buffer) override { std::copy(buffer, buffer + samples, out_); }
  void AddSamples_s32(Bitu samples, Bit32s* buffer) override {
    for (Bitu i = 0; i < samples; ++i) out_[i] = buffer[2 * i];
  }

 private:
  int32_t* out_;
};

}  // namespace

WebAudio::WebAudio() : rate_(qv_audio_rate()), click_(rate_), chipOut_(kChunkFrames), out_(kChunkFrames) {
  silentFrames_ = kSilenceSeconds * rate_;
}

WebAudio::~WebAudio() = default;

void WebAudio::OplWrite(uint8_t reg, uint8_t value) { Enqueue({0, false, reg, value}); }

void WebAudio::KeyClick() { Enqueue({0, true, 0, 0}); }

void WebAudio::Enqueue(Event event) {
  const double playing = qv_audio_frame(1);
  if (playing < 0) {
    // No sound yet, or the audio graph is waking: the chip (or its registers) still follows
    // every write, so music that is under way when the sound starts plays on from where it is.
    Apply(event);
    silentFrames_ = 0;
    return;
  }
  if (silentFrames_ >= kSilenceSeconds * rate_) rendered_ = std::max(rendered_, playing);
  silentFrames_ = 0;
  event.frame = std::max({lastStamp_, rendered_, playing + kLeadSeconds * rate_});
  lastStamp_ = event.frame;
  queue_.push_back(event);
}

void WebAudio::Apply(const Event& event) {
  if (event.click) {
    click_.Start();
  } else if (chip_) {
    chip_->WriteReg(event.reg, event.value);
  } else {
    registers_[event.reg] = event.value;
  }
}

// The emulator takes over the registers written so far; the notes that were keyed on start
// last, once their voices are set.
void WebAudio::StartChip() {
  chip_ = std::make_unique<DBOPL::Handler>();
  chip_->Init(static_cast<Bitu>(rate_));
  const auto keyOn = [](unsigned reg) { return (reg >= 0xB0 && reg <= 0xB8) || reg == 0xBD; };
  for (const bool keys : {false, true}) {
    for (unsigned reg = 0; reg < registers_.size(); ++reg) {
      if (keyOn(reg) == keys && registers_[reg] != 0) chip_->WriteReg(reg, registers_[reg]);
    }
  }
}

bool WebAudio::Pump() {
  const double playing = qv_audio_frame(0);
  if (playing < 0 || (queue_.empty() && silentFrames_ >= kSilenceSeconds * rate_)) return false;
  if (!chip_) StartChip();
  // A page in the background gets the time rarely: what could not be played on time is skipped.
  rendered_ = std::max(rendered_, playing);
  const double until = playing + kLeadSeconds * rate_;
  while (rendered_ < until) {
    const int frames = static_cast<int>(std::min<double>(kChunkFrames, std::ceil(until - rendered_)));
    Render(frames);
  }
  return true;
}

void WebAudio::Render(int frames) {
  int done = 0;
  bool heard = false;
  const auto renderTo = [&](int end) {
    if (end <= done) return;
    ChipOutput into(chipOut_.data() + done);
    chip_->Generate(&into, static_cast<Bitu>(end - done));
    for (int i = done; i < end; ++i) {
      const int sample =
          std::clamp((chipOut_[static_cast<size_t>(i)] << kChipShift) + click_.Next(), -32768, 32767);
      heard = heard || sample != 0;
      out_[static_cast<size_t>(i)] = static_cast<float>(sample) / 32768.0f;
    }
    done = end;
  };
  while (!queue_.empty() && queue_.front().frame < rendered_ + frames) {
    renderTo(std::max(done, static_cast<int>(queue_.front().frame - rendered_)));
    Apply(queue_.front());
    queue_.pop_front();
  }
  renderTo(frames);
  rendered_ += frames;
  silentFrames_ = heard ? 0 : silentFrames_ + frames;
  qv_audio_samples(out_.data(), frames);
}

}  // namespace qv
