// The PC speaker's key click, mixed into the synthesizer's output: the speaker tune "note D
// of octave 1, a 63rd note at tempo 255", a square wave of about 73 Hz lasting 15 milliseconds.
// Needs no sound library, so every renderer (AdPlug's chips, the browser's) shares it.
#pragma once

#include <algorithm>

namespace qv {

class KeyClickWave {
 public:
  explicit KeyClickWave(int sampleRate)
      : halfPeriod_(std::max(1, static_cast<int>(sampleRate / (2 * kHz)))),
        length_(static_cast<int>(kSeconds * sampleRate)) {}

  void Start() {
    left_ = length_;
    phase_ = 0;
  }
  bool Sounding() const { return left_ > 0; }
  // The next sample of the click; 0 once it is over.
  int Next() {
    if (left_ <= 0) return 0;
    --left_;
    return (phase_++ / halfPeriod_) % 2 == 0 ? kLevel : -kLevel;
  }

 private:
  static constexpr double kHz = 73.42;
  static constexpr double kSeconds = 0.0149;
  static constexpr int kLevel = 5000;

  int halfPeriod_;
  int length_;
  int left_ = 0;
  int phase_ = 0;
};

}  // namespace qv
