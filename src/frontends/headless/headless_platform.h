// The headless PC: no real devices and a virtual clock that advances only while the game
// waits. Tests and --script runs drive it with a scripted typist and mouse and read back
// the text screen, the VGA screen and the synthesizer writes.
#pragma once

#include <deque>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frontends/audio/opl_synth.h"
#include "frontends/headless/script.h"
#include "frontends/reader/narrator.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "platform/transcript.h"

namespace qv {

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();

  // ---- what the test or script feeds in ----
  // Each step is carried out once the game has waited for input for the typist's patience
  // (see SetTypistPatience), one step per wait, in order.
  // Queues typed text: each byte becomes one key ("\r" for Enter).
  void Type(std::string_view text);
  // Queues one key in the two-character form for extended keys.
  void PressKey(std::string key);
  // Queues script steps. Mouse steps switch the mouse driver on.
  void RunScript(const std::vector<ScriptStep>& steps);
  // Queues a left click at pixel (x, y): the button goes down and comes up again once the
  // game has seen it down. Switches the mouse driver on.
  void Click(int x, int y);
  // How long the game must have waited before the next step is carried out. The default is
  // longer than the game's pauses and short tunes, which a key would cut short (and use up).
  void SetTypistPatience(double seconds) { patience_ = seconds; }
  // With nothing left to do, a game that waits this long in virtual time ends with status 0.
  void SetGiveUpAfter(double seconds) { giveUpSeconds_ = seconds; }
  // Makes SetVgaMode succeed (a display is present).
  void SetDisplayAvailable(bool available) { displayAvailable_ = available; }
  // Installs or removes the mouse driver.
  void SetMousePresent(bool present) { mousePresent_ = present; }
  // Puts the mouse at pixel (x, y) with these buttons held (mouse_button bits), at once.
  void SetMouse(int x, int y, int buttons);
  void SetDate(std::string mmddyyyy) { date_ = std::move(mmddyyyy); }
  void SetTimeOfDay(double seconds) { clock_.startOfDay = seconds; }

  // ---- what it captures ----
  // The text screen as 25 lines of text (CP437 shown as UTF-8, trailing blanks removed).
  std::string ScreenText() const;
  // Everything printed since start as a teleprinter would show it (line ends as '\n').
  std::string Transcript() const;
  // The text stream as it went out since start (see text_stream.h).
  const std::string& Streamed() const { return streamed_; }
  // Turns speech on, written into the file instead of spoken (the script's speech step).
  void CaptureSpeech(const std::string& path);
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
  // Steps (keys, clicks, ...) not carried out yet.
  size_t KeysPending() const { return steps_.size(); }

  // ---- Platform ----
  std::string ReadKey() override;
  double TimeOfDay() override { return clock_.TimeOfDay(now_); }
  double Elapsed() override { return GameClock::Elapsed(now_); }
  std::string DateText() override { return date_; }
  void Idle() override;
  void StreamText(std::string_view utf8) override {
    streamed_ += utf8;
    narrator_.Heard(utf8);
  }
  bool SetVgaMode() override;
  void SetTextMode() override;
  void WaitRetrace() override;
  void OplWrite(uint8_t reg, uint8_t value) override;
  void KeyClick() override;
  bool MouseDriverPresent() override { return mousePresent_; }
  int MouseReset() override { return mousePresent_ ? 3 : 0; }
  void MouseGetPosition(int& x, int& y) override;
  void MouseSetPosition(int x, int y) override;
  int MouseButtons() override;
  int MouseWheel() override { return std::exchange(wheel_, 0); }
  [[noreturn]] void EndProgram(int status) override;

 protected:
  void OnTextPrinted(std::string_view cp437) override { transcript_.TextPrinted(text_, cp437); }
  void OnTextCleared() override { transcript_.TextCleared(text_); }

 private:
  bool StepDue() const;
  void CarryOut(const ScriptStep& step);
  void WriteScreenFile(const std::string& path) const;

  std::deque<ScriptStep> steps_;
  GameClock clock_{12 * 3600.0};
  double now_ = 0;        // virtual seconds since start
  double idleSince_ = 0;  // when the game started waiting
  double notBefore_ = 0;  // a wait step holds the next step back until then
  bool waiting_ = false;  // the game has waited since the last step
  double patience_ = 5.0;
  double giveUpSeconds_ = 3600;
  bool displayAvailable_ = false;
  std::string date_ = "06-15-2026";
  std::ostringstream transcriptText_;
  TranscriptWriter transcript_{transcriptText_};
  std::string streamed_;
  std::string speechFile_;
  Narrator narrator_;
  std::vector<OplEvent> opl_;
  std::vector<double> clicks_;

  bool mousePresent_ = false;
  int mouseX_ = 0, mouseY_ = 0;  // driver coordinates: x 0..639, y 0..199
  int buttons_ = 0;
  int wheel_ = 0;           // notches turned and not asked for yet
  bool clickHeld_ = false;  // a click's button is down ...
  bool clickSeen_ = false;  // ... and the game has read it
};

}  // namespace qv
