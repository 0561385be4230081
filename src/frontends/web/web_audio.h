// FM music and the key click in the browser: DOSBox's OPL2 emulator compiled into the module
// renders on the page's thread, and the page's audio graph (an AudioWorklet, or a
// ScriptProcessor where there is none) plays the samples. Each synthesizer write and key click
// is stamped with the sample position it belongs to in the audio clock, a little ahead of
// what is playing, and applied exactly there, so notes keep their timing whatever the game's
// pace. Nothing is rendered while the chip has been silent for a second, so the prompt costs
// nothing. The emulator is set up only when the page first plays sound (its tables take a
// while to build, and the page cannot play before the player's first key or click); until
// then the writes are kept as the chip's registers.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "frontends/audio/key_click.h"

namespace DBOPL {
struct Handler;
}

namespace qv {

class WebAudio {
 public:
  WebAudio();
  ~WebAudio();
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  void OplWrite(uint8_t reg, uint8_t value);
  void KeyClick();
  // Renders up to a little past what the page is playing and hands the samples over; called
  // whenever the game waits. True while there is sound to render: the next call should come
  // within a tick.
  bool Pump();

 private:
  struct Event {
    double frame = 0;  // sample position in the audio clock
    bool click = false;
    uint8_t reg = 0, value = 0;
  };

  void Enqueue(Event event);
  void Apply(const Event& event);
  void StartChip();
  void Render(int frames);

  int rate_;
  std::unique_ptr<DBOPL::Handler> chip_;  // none until the page first plays sound
  std::array<uint8_t, 256> registers_{};  // what was written before there was a chip
  KeyClickWave click_;
  std::deque<Event> queue_;
  double rendered_ = 0;      // the audio clock's sample position rendered so far
  double lastStamp_ = 0;     // writes keep their order
  double silentFrames_ = 0;  // rendered in a row with nothing to hear
  std::vector<int32_t> chipOut_;
  std::vector<float> out_;
};

}  // namespace qv
