// The browser front end: the PC under the game in a web page, compiled to WebAssembly. The
// game's polling loops keep their shape; Idle() hands control back to the browser (Asyncify)
// until the next input event or tick, IdleUntil() until input or the moment the loop next has
// something to change, so a game waiting for the player wakes once per visible change. The page
// (web/quorvex-page.js) owns the canvas, the keyboard, mouse and touch, the audio graph and the stored saves;
// this class talks to it through a few calls on the page's `Module.qv` object.
//
// The screen is converted to pixels only when it changed, at most once per 70 Hz frame, and
// the page puts it on the canvas at most once per animation frame.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "frontends/web/web_audio.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/screen_pixels.h"

namespace qv {

class WebPlatform : public Platform {
 public:
  WebPlatform();

  std::string ReadKey() override;
  double TimeOfDay() override { return clock_.TimeOfDay(SinceStart()); }
  double Elapsed() override { return clock_.Elapsed(SinceStart()); }
  std::string DateText() override { return LocalDateText(); }
  void Idle() override;
  void IdleUntil(double elapsed) override;
  // Each change on a page costs the browser a compositor frame; a game left alone at its
  // prompt stops blinking after a while, as desktop text carets do.
  double BlinkingRestsAfter() const override { return 10.0; }
  void AwaitInput(Awaiting what, std::string_view question) override;
  // The text stream goes to the page's log, one entry each time the game waits.
  void StreamText(std::string_view utf8) override { unsentLog_ += utf8; }
  bool SetVgaMode() override;
  void SetTextMode() override;
  void WaitRetrace() override;
  void OplWrite(uint8_t reg, uint8_t value) override { audio_.OplWrite(reg, value); }
  void KeyClick() override { audio_.KeyClick(); }
  bool MouseDriverPresent() override { return true; }
  int MouseReset() override { return 3; }
  void MouseGetPosition(int& x, int& y) override;
  void MouseSetPosition(int x, int y) override;
  int MouseButtons() override;
  int MouseWheel() override;
  [[noreturn]] void EndProgram(int status) override;
  FileStatus WriteRecord(const std::string& path, uint64_t offset, std::string_view bytes) override;
  std::string SavesNotKept() override;

 private:
  double SinceStart() const;
  // Sleeps until an input event arrives or timeoutMs pass, giving the browser the time. idle:
  // the game is polling for input (the page tells its tests when the game waits for them).
  void WaitForInput(double timeoutMs, bool idle);
  // The game polls for input and has nothing to change before `wake` (seconds since the
  // start): the screen, the log and the sound are brought up to date, and the game sleeps until
  // then, until input, or until something the platform shows itself changes.
  void RestUntil(double wake);
  // The screen rows that changed since the last showing, as first..last (first > last: none).
  void ChangedRows(int& first, int& last);
  bool ScreenChanged();
  void PresentIfDue();
  void Present();
  // Hands what the stream said since the last time to the page's log.
  void SendLog();

  GameClock clock_;
  double start_ = 0;
  WebAudio audio_;

  // The screen as canvas pixels: 320×200 in VGA mode, 640×200 in text mode.
  std::vector<uint32_t> pixels_;
  ShownScreen shown_;
  FramePacer frames_;
  std::string unsentLog_;  // UTF-8
};

}  // namespace qv
