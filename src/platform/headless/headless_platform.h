// The headless PC: no real devices and a virtual clock that advances only while the game
// waits. Tests and --script runs drive it with queued keys and read back the text screen.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/audio/opl_synth.h"
#include "platform/cp437.h"
#include "platform/platform.h"

namespace qv {

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();

  // ---- what the test or script feeds in ----
  // Queues typed text: each byte becomes one key ("\r" for Enter).
  void Type(std::string_view text);
  // Queues one key in the two-character form for extended keys.
  void PressKey(std::string key);
  // Makes SetVgaMode succeed (a display is present).
  void SetDisplayAvailable(bool available) { displayAvailable_ = available; }
  void SetDate(std::string mmddyyyy) { date_ = std::move(mmddyyyy); }
  void SetTimeOfDay(double seconds) { startOfDay_ = seconds; }

  // ---- what it captures ----
  // The text screen as 25 lines of text (CP437 shown as UTF-8, trailing blanks removed).
  std::string ScreenText() const;
  // Everything printed since start, as plain text (line ends as '\n').
  const std::string& Transcript() const { return transcript_; }
  // Synthesizer writes with their virtual times.
  struct OplEvent {
    double time;
    uint8_t reg, value;
  };
  const std::vector<OplEvent>& OplWrites() const { return opl_; }
  // Key clicks with their virtual times.
  const std::vector<double>& KeyClicks() const { return clicks_; }
  // Renders the synthesizer writes and key clicks, from time 0 to a second after the last
  // one, into a 16-bit stereo WAV file; false when the file cannot be written.
  bool WriteWav(const std::string& path, OplEmulator emulator = OplEmulator::kNuked) const;
  size_t KeysPending() const { return keys_.size(); }

  // ---- Platform ----
  std::string ReadKey() override;
  double TimeOfDay() override;
  double Elapsed() override;
  std::string DateText() override { return date_; }
  void Idle() override;
  void TextPrinted(std::string_view cp437) override;
  bool SetVgaMode() override;
  void SetTextMode() override;
  void WaitRetrace() override;
  void OplWrite(uint8_t reg, uint8_t value) override;
  void KeyClick() override;
  [[noreturn]] void EndProgram(int status) override;

 private:
  std::deque<std::string> keys_;
  double now_ = 0;             // virtual seconds since start
  double idleSince_ = 0;       // when the game started waiting
  bool waiting_ = false;
  bool displayAvailable_ = false;
  double startOfDay_ = 12 * 3600.0;
  std::string date_ = "06-15-2026";
  std::string transcript_;
  std::vector<OplEvent> opl_;
  std::vector<double> clicks_;
};

}  // namespace qv
