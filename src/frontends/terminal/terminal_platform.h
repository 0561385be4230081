// The terminal front end: the game's 80x25 text screen in the terminal it was started from,
// keys decoded to PC keys, a real clock quantised to the tick, and an idle that sleeps until
// a key or the next tick. Every signal that ends the program (Ctrl+C, Ctrl+\, SIGTERM, a lost
// terminal, a closed pipe, a crash) leaves the terminal restored, and so does Ctrl+Z while the
// program is stopped.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frontends/reader/reader_aids.h"
#include "frontends/terminal/terminal_screen.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/sound_output.h"

namespace qv {

class TerminalPlatform : public Platform {
 public:
  // Takes over the terminal; nullptr with the reason when it cannot be used.
  static std::unique_ptr<TerminalPlatform> Open(std::string& error);
  ~TerminalPlatform() override;

  std::string ReadKey() override;
  double TimeOfDay() override { return clock_.TimeOfDay(SinceStart()); }
  double Elapsed() override { return GameClock::Elapsed(SinceStart()); }
  std::string DateText() override { return LocalDateText(); }
  void Idle() override;
  [[noreturn]] void EndProgram(int status) override;
  void StreamText(std::string_view utf8) override { reader_.Heard(utf8); }
  // Speech and the re-read view.
  ReaderAids& Reader() { return reader_; }

  // Music and key clicks go to this sound output; without one the game runs silent.
  void SetAudio(std::unique_ptr<SoundOutput> audio) { audio_ = std::move(audio); }
  void OplWrite(uint8_t reg, uint8_t value) override {
    if (audio_ != nullptr) audio_->OplWrite(reg, value);
  }
  void KeyClick() override {
    if (audio_ != nullptr) audio_->KeyClick();
  }
  void Bell() override { screen_->Bell(); }

 private:
  TerminalPlatform() = default;
  double SinceStart() const;
  // Waits up to timeoutMs for input or a signal; reads what arrived.
  void Poll(int timeoutMs);
  void HandleSignals();
  // Ctrl+Z: gives the terminal back, stops the program, and takes the terminal again once the
  // program is continued.
  void Suspend();
  // Continued (SIGCONT): takes the terminal back and draws the screen afresh.
  void Resume();
  // Shows the re-read view while it is open, else the game's text screen (moved back by
  // lookingBack_ lines).
  void ShowScreen();
  // Shows the screen moved this many lines up into the lines that scrolled off (0: as it is).
  void LookBack(int lines);
  // The terminal is gone: the game closes as for a hang-up signal.
  [[noreturn]] void HungUp();

  std::unique_ptr<TerminalScreen> screen_;
  std::unique_ptr<SoundOutput> audio_;
  int signalFd_ = -1;
  // Bytes read from the terminal; those from inputAt_ on are not decoded yet.
  std::string_view Unread() const { return std::string_view(input_).substr(inputAt_); }
  std::string input_;
  size_t inputAt_ = 0;
  int lookingBack_ = 0;  // lines the view is moved up into those that scrolled off
  GameClock clock_;
  double start_ = 0;                 // monotonic seconds at start
  ReaderAids reader_{*this, false};  // standard error is the terminal the screen is drawn in
};

}  // namespace qv
