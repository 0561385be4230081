// The window front end: the PC's screen in an SDL2 window. The 320×200 VGA screen (or the
// 80×25 text screen) is shown through the DAC palette with 4:3 aspect correction, as large as
// fits with sharp scaling (stretch fit) or at a whole-number zoom (stretch integer),
// letterboxed. The host mouse drives the
// mouse driver in its 640×200 coordinates; keys arrive as PC key codes. Presentation happens
// at most once per 70 Hz frame and only when the screen or the palette changed, and only the
// window rows that show changed screen rows are redrawn and sent to the display; a loop that
// finds nothing to do sleeps until the next event or tick, so the window idles at almost no
// cost. Alt+Enter toggles fullscreen; F12 saves the window's picture as a PNG file. Fullscreen,
// the zoom the player resizes to and speech are remembered in the settings.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "frontends/reader/reader_aids.h"
#include "frontends/sdl_module.h"
#include "frontends/settings_file.h"
#include "frontends/window/frame_scaler.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/screen_pixels.h"
#include "platform/sound_output.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;
struct SDL_Rect;

namespace qv {

class WindowPlatform : public Platform {
 public:
  // Opens the window; nullptr with the reason when there is no display.
  static std::unique_ptr<WindowPlatform> Open(const WindowOptions& options, std::string& error);
  ~WindowPlatform() override;
  WindowPlatform(const WindowPlatform&) = delete;
  WindowPlatform& operator=(const WindowPlatform&) = delete;

  void SetAudio(std::unique_ptr<SoundOutput> audio) { audio_ = std::move(audio); }

  std::string ReadKey() override;
  void StreamText(std::string_view utf8) override { reader_.Heard(utf8); }
  // Speech and the re-read view.
  ReaderAids& Reader() { return reader_; }
  double TimeOfDay() override { return clock_.TimeOfDay(SinceStart()); }
  double Elapsed() override { return GameClock::Elapsed(SinceStart()); }
  std::string DateText() override { return LocalDateText(); }
  void Idle() override;
  void IdleUntil(double elapsed) override;
  bool SetVgaMode() override;
  void SetTextMode() override;
  void WaitRetrace() override;
  void OplWrite(uint8_t reg, uint8_t value) override {
    if (audio_ != nullptr) audio_->OplWrite(reg, value);
  }
  void KeyClick() override {
    if (audio_ != nullptr) audio_->KeyClick();
  }
  bool MouseDriverPresent() override { return true; }
  int MouseReset() override { return 3; }
  void MouseGetPosition(int& x, int& y) override;
  void MouseSetPosition(int x, int y) override;
  int MouseButtons() override;
  int MouseWheel() override;
  [[noreturn]] void EndProgram(int status) override;

  // How many frames have been shown since the window opened (for the benchmarks).
  long FramesPresented() const { return framesPresented_; }
  // The colour last shown at pixel (x, y) of the screen at its own size (320×200 in VGA mode,
  // 640×200 in text mode), for the tests.
  uint32_t ShownPixel(int x, int y) const { return screen_[static_cast<size_t>(y * screenW_ + x)]; }

 private:
  WindowPlatform() = default;
  double SinceStart() const;
  // Shows what changed and sleeps until an event, the frame a change not yet shown is due in,
  // or the first tick at which the Elapsed clock reaches `elapsed` (the next one at the
  // earliest: Idle passes 0).
  void RestUntil(double elapsed);
  // Handles every waiting event, waiting up to timeoutMs for the first one.
  void Pump(int timeoutMs);
  void Handle(const SDL_Event& e);
  // Shows the screen when it changed and a frame has passed since the last showing.
  void PresentIfDue();
  // Draws what changed into the frame and sends those window rows to the display.
  void Present();
  bool ScreenChanged();
  // The screen rows that changed since the last showing, as first..last (first > last: none).
  void ChangedRows(int& first, int& last);
  // Converts rows firstRow..lastRow of the VGA screen through the palette into screen_.
  void DrawVga(int firstRow, int lastRow);
  void DrawText(const TextScreen& text);
  // Whether blinking text is in its shown half of the blink now.
  bool BlinkOn() const;
  // Scales screen rows firstRow..lastRow into the frame; answers the window rows drawn.
  SDL_Rect ScaleIntoFrame(int firstRow, int lastRow);
  void Screenshot();
  void SetFullscreen(bool on);
  void ToggleFullscreen();
  // Remembers the zoom nearest a window of this size (in window coordinates) for the next start.
  void RememberScale(int width, int height);
  void UpdateViewport();
  void MoveHostPointer(int windowX, int windowY);

  SDL_Window* window_ = nullptr;
  // The screen at its own size: 320×200 in VGA mode, 640×200 (80×25 cells of 8×8) in text mode.
  std::vector<uint32_t> screen_;
  int screenW_ = kVgaWidth;
  // The window's picture, letterbox included, and a surface over it to copy from.
  std::vector<uint32_t> frame_;
  SDL_Surface* frameSurface_ = nullptr;
  int frameW_ = 0, frameH_ = 0;
  std::unique_ptr<SoundOutput> audio_;

  GameClock clock_;
  double start_ = 0;
  std::deque<std::string> keys_;
  ReaderAids reader_{*this};

  // What was last shown, to tell whether anything changed.
  ShownScreen shown_;
  FramePacer frames_;
  double lastPump_ = -1;  // when the display server was last asked for events
  long framesPresented_ = 0;

  // The screen's place in the window (letterbox), in window pixels, and how it fills it.
  int viewX_ = 0, viewY_ = 0, viewW_ = 320, viewH_ = 240;
  Stretch stretch_ = Stretch::kFit;
  // Which screen rows and columns each row and column of the view is drawn from (made again
  // when the view or the screen's width changes).
  std::vector<ScaleStep> rowSteps_, columnSteps_;
  int columnStepsFor_ = 0;             // the screen width columnSteps_ was made for
  SettingsStore* settings_ = nullptr;  // where the player's changes are remembered; may be none
  bool fullscreen_ = false;
  // Where the window was before it covered the display itself (no window manager to ask).
  int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;

  int mouseX_ = 0, mouseY_ = 0;  // driver coordinates, x 0..639 and y 0..199
  int buttons_ = 0;              // held now
  int pressedUnseen_ = 0;        // pressed since the game last read the buttons
  int wheel_ = 0;                // notches turned since the game last asked, towards the player
};

}  // namespace qv
