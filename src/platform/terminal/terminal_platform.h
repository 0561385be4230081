// The terminal front end: the game's 80x25 text screen in the terminal it was started from,
// keys decoded to PC keys, a real clock quantised to the tick, and an idle that sleeps until
// a key or the next tick. Ctrl+C, SIGTERM and a lost terminal (SIGHUP) end the program
// cleanly with the terminal restored.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_output.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/reader/reader_aids.h"
#include "platform/terminal/terminal_screen.h"

namespace qv {

class TerminalPlatform : public Platform {
 public:
  // Takes over the terminal; nullptr with the reason when it cannot be used.
  static std::unique_ptr<TerminalPlatform> Open(std::string& error);
  ~TerminalPlatform() override;

  std::string ReadKey() override;
  double TimeOfDay() override { return clock_.TimeOfDay(SinceStart()); }
  double Elapsed() override { return clock_.Elapsed(SinceStart()); }
  std::string DateText() override { return LocalDateText(); }
  void Idle() override;
  [[noreturn]] void EndProgram(int status) override;
  void StreamText(std::string_view utf8) override { reader_.Heard(utf8); }
  // Speech and the re-read view.
  ReaderAids& Reader() { return reader_; }

  // Music and key clicks go to this sound output; without one the game runs silent.
  void SetAudio(std::unique_ptr<AudioOutput> audio) { audio_ = std::move(audio); }
  void OplWrite(uint8_t reg, uint8_t value) override {
    if (audio_ != nullptr) audio_->OplWrite(reg, value);
  }
  void KeyClick() override {
    if (audio_ != nullptr) audio_->KeyClick();
  }

 private:
  TerminalPlatform() = default;
  double SinceStart() const;
  // Waits up to timeoutMs for input or a signal; reads what arrived.
  void Poll(int timeoutMs);
  void HandleSignals();
  // The game's text screen, or the re-read view while it is open.
  const TextScreen& Shown() const { return reader_.Overlay() != nullptr ? *reader_.Overlay() : text_; }

  std::unique_ptr<TerminalScreen> screen_;
  std::unique_ptr<AudioOutput> audio_;
  int signalFd_ = -1;
  std::string input_;  // bytes read but not yet decoded
  GameClock clock_;
  double start_ = 0;  // monotonic seconds at start
  ReaderAids reader_;
};

}  // namespace qv
