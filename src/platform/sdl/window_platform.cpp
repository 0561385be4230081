/*
 * Shows the game in an SDL window. The VGA and text screens are drawn into two streaming textures
 * and scaled into a centred, letterboxed 4:3 picture. Keyboard, typed text and mouse events become
 * PC keys, a pointer position and button bits. Events are read only through Pump, which the key
 * and mouse queries, Idle and WaitRetrace call. Present records what was shown (screen copies,
 * mode, text version and time), so ScreenChanged and Render's row scan compare against the last
 * presented frame, and PresentIfDue keeps presents to one per 1/70 s frame.
 */
#include "platform/sdl/window_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <vector>

#include "platform/png_file.h"
#include "platform/sdl/text_font.h"

namespace qv {

namespace {

constexpr double kFrameSeconds = 1.0 / 70.0;
// The shortest gap between two event polls that do not wait.
constexpr double kPumpInterval = 0.001;
constexpr int kVgaW = 320, kVgaH = 200;
constexpr int kCellW = 8, kCellH = 8;
// The text texture is 640 × 200, one pixel per glyph dot.
constexpr int kTextW = TextScreen::kCols * kCellW, kTextH = TextScreen::kRows * kCellH;
// The 200 lines of the screen fill a 4:3 picture, as on a monitor of the time.
constexpr int kCorrectedH = 240;

// The sixteen text-mode colours, as 8-bit RGB.
constexpr std::array<uint32_t, 16> kTextColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Seconds from SDL's performance counter, which never runs backwards.
double MonotonicSeconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

uint32_t Rgb(const DacColor& c) {
  // The same widening as DacLevelTo8Bit, packed as opaque ARGB8888 for the textures.
  const auto to8 = [](uint8_t v) { return static_cast<uint32_t>((v & 63) << 2 | (v & 63) >> 4); };
  return 0xFF000000u | to8(c.r) << 16 | to8(c.g) << 8 | to8(c.b);
}

// Rounds up so a wait never ends early; a time already past gives 0, which polls without waiting.
int MsUntil(double seconds) { return std::max(0, static_cast<int>(std::ceil(seconds * 1000))); }

// The PC key for an SDL key that produces no text: "" when the game has none.
std::string PcKey(const SDL_Keysym& k) {
  // Shift matters only for Tab, where Shift+Tab becomes an extended key.
  const bool shift = (k.mod & KMOD_SHIFT) != 0;
  switch (k.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return std::string(1, key::kEnter);
    case SDLK_ESCAPE: return std::string(1, key::kEscape);
    case SDLK_BACKSPACE: return std::string(1, key::kBackspace);
    case SDLK_TAB: return shift ? key::Extended(key::kScanShiftTab) : std::string(1, key::kTab);
    case SDLK_UP: return key::Extended(key::kScanUp);
    case SDLK_DOWN: return key::Extended(key::kScanDown);
    case SDLK_LEFT: return key::Extended(key::kScanLeft);
    case SDLK_RIGHT: return key::Extended(key::kScanRight);
    case SDLK_PAGEUP: return key::Extended(key::kScanPageUp);
    case SDLK_PAGEDOWN: return key::Extended(key::kScanPageDown);
    case SDLK_DELETE: return key::Extended(key::kScanDelete);
    case SDLK_HOME: return key::Extended(key::kScanHome);
    case SDLK_END: return key::Extended(key::kScanEnd);
    // Printable keys are not listed: they arrive as SDL_TEXTINPUT and go through TypedKeys.
    default: return {};
  }
}

// A typed text as PC characters: Latin-1 letters keep their code, anything else is dropped.
std::vector<std::string> TypedKeys(const char* utf8) {
  std::vector<std::string> keys;
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  for (size_t i = 0; s[i] != 0;) {
    unsigned code = s[i];
    size_t len = 1;
    // A two-byte UTF-8 sequence gives a code up to 0x7FF: "é", bytes C3 A9, gives (3 << 6) | 0x29
    // = 0xE9.
    if (code >= 0xC0 && code < 0xE0 && s[i + 1] != 0) {
      code = (code & 0x1F) << 6 | (s[i + 1] & 0x3F);
      len = 2;
    } else if (code >= 0x80) {
      while (s[i + len] != 0 && (s[i + len] & 0xC0) == 0x80) ++len;
      code = 0;
    }
    // Control codes, DEL and anything above 255 are dropped.
    if (code >= 32 && code < 256 && code != 127) keys.emplace_back(1, static_cast<char>(code));
    i += len;
  }
  return keys;
}

}  // namespace

std::unique_ptr<WindowPlatform> WindowPlatform::Open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Returned early on failure, pc's destructor tears down whatever was created so far.
  std::unique_ptr<WindowPlatform> pc(new WindowPlatform());
  int scale = options.scale;
  // Zero or less means automatic: the largest whole zoom of 320 × 240 within 90% of display 0's
  // usable area, at least 1. For 1920 × 1040 that is min(1728 / 320, 936 / 240) = min(5, 3) = 3.
  if (scale <= 0) {
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    scale = std::max(1, std::min((usable.w * 9 / 10) / kVgaW, (usable.h * 9 / 10) / kCorrectedH));
  }
  // The picture is small and changes little: SDL's own software renderer shows it at a fraction
  // of the memory of a GPU driver. SDL_RENDER_DRIVER in the environment still chooses another.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  // Also a default only, so the environment can still override it.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  pc->window_ = SDL_CreateWindow("Quorvex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kVgaW * scale,
                                 kCorrectedH * scale, flags);
  // With no window the renderer stays null, and the error path below reports it.
  if (pc->window_ != nullptr) pc->renderer_ = SDL_CreateRenderer(pc->window_, -1, 0);
  if (pc->renderer_ == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  // Set before the textures exist, since SDL reads this hint when a texture is created, so the
  // zoom keeps hard pixel edges.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  pc->vgaTexture_ =
      SDL_CreateTexture(pc->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kVgaW, kVgaH);
  pc->textTexture_ =
      SDL_CreateTexture(pc->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kTextW, kTextH);
  if (pc->vgaTexture_ == nullptr || pc->textTexture_ == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  // Without text input SDL sends no SDL_TEXTINPUT, and no printable key would reach the game.
  SDL_StartTextInput();
  pc->start_ = MonotonicSeconds();
  pc->clock_.startOfDay = LocalSecondsSinceMidnight();
  pc->UpdateViewport();
  // A first frame is shown at once, before the game draws anything.
  pc->Present();
  return pc;
}

WindowPlatform::~WindowPlatform() {
  // Sound is stopped first, before SDL's video is torn down.
  audio_.reset();
  if (vgaTexture_ != nullptr) SDL_DestroyTexture(vgaTexture_);
  if (textTexture_ != nullptr) SDL_DestroyTexture(textTexture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double WindowPlatform::SinceStart() const { return MonotonicSeconds() - start_; }

std::string WindowPlatform::ReadKey() {
  // One poll when nothing is queued; an empty string means no key.
  if (keys_.empty()) Pump(0);
  if (keys_.empty()) return {};
  std::string k = std::move(keys_.front());
  keys_.pop_front();
  return k;
}

void WindowPlatform::Idle() {
  PresentIfDue();
  // A waiting key ends the idle at once.
  if (!keys_.empty()) return;
  const double now = SinceStart();
  double wake = GameClock::NextTick(now);
  // A change not shown yet is shown at the next frame boundary.
  if (ScreenChanged()) wake = std::min(wake, lastPresent_ + kFrameSeconds);
  // Sleeps in the event wait, so any event (a key, the pointer) ends the idle early.
  Pump(MsUntil(wake - now));
  PresentIfDue();
}

void WindowPlatform::WaitRetrace() {
  // The retrace comes at the next 70 Hz frame boundary, whatever the window's state, so the
  // wait always ends; the frame is shown then.
  const double now = SinceStart();
  // For example now = 0.02 s gives the boundary 2/70 ≈ 0.0286 s.
  const double next = (std::floor(now / kFrameSeconds) + 1) * kFrameSeconds;
  while (SinceStart() < next) Pump(MsUntil(next - SinceStart()));
  PresentIfDue();
}

bool WindowPlatform::SetVgaMode() {
  vgaMode_ = true;
  // The other texture holds an old picture, so the next present redraws it whole.
  forceRedraw_ = true;
  return true;
}

void WindowPlatform::SetTextMode() {
  vgaMode_ = false;
  forceRedraw_ = true;
}

void WindowPlatform::Pump(int timeoutMs) {
  // The game asks for keys, buttons and the pointer many times in a row; asking the display
  // server once a millisecond is enough and keeps the prompt idle.
  const double now = SinceStart();
  // Only a poll that does not wait is held back; a wait always asks SDL.
  if (timeoutMs == 0 && now - lastPump_ < kPumpInterval) return;
  lastPump_ = now;
  SDL_Event e;
  // Waits for the first event up to the timeout, then drains whatever else is queued without
  // waiting.
  if (timeoutMs > 0 ? SDL_WaitEventTimeout(&e, timeoutMs) == 0 : SDL_PollEvent(&e) == 0) return;
  Handle(e);
  while (SDL_PollEvent(&e) != 0) Handle(e);
}

void WindowPlatform::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:  // the window was closed, or Ctrl+C in the terminal that started us
      EndProgram(0);
      return;
    case SDL_WINDOWEVENT:
      // After a resize, an expose or a restore the viewport is worked out again and the frame
      // drawn whole.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_RESTORED) {
        UpdateViewport();
        forceRedraw_ = true;
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& k = e.key.keysym;
      // Alt+Enter switches fullscreen and is not passed to the game.
      if ((k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER) && (k.mod & KMOD_ALT) != 0) {
        ToggleFullscreen();
      } else if (k.sym == SDLK_F12) {
        Screenshot();
      } else if (std::string pc = PcKey(k); !pc.empty()) {
        keys_.push_back(std::move(pc));
      }
      break;
    }
    case SDL_TEXTINPUT:
      for (std::string& k : TypedKeys(e.text.text)) keys_.push_back(std::move(k));
      break;
    case SDL_MOUSEMOTION:
      MoveHostPointer(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Buttons other than these three leave bit 0, so only the pointer moves.
      int bit = 0;
      if (e.button.button == SDL_BUTTON_LEFT) bit = mouse_button::kLeft;
      if (e.button.button == SDL_BUTTON_RIGHT) bit = mouse_button::kRight;
      if (e.button.button == SDL_BUTTON_MIDDLE) bit = mouse_button::kMiddle;
      MoveHostPointer(e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        buttons_ |= bit;
        // The press is kept until MouseButtons reports it, even if the release comes first.
        pressedUnseen_ |= bit;
      } else {
        buttons_ &= ~bit;
      }
      break;
    }
    default:
      break;
  }
}

void WindowPlatform::MoveHostPointer(int windowX, int windowY) {
  // Window coordinates may be in points on high-density displays; the viewport is in pixels.
  int ww = 1, wh = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  // For example a window 640 points wide drawn in 1280 pixels maps x = 100 to 200.
  const int x = windowX * pw / std::max(1, ww), y = windowY * ph / std::max(1, wh);
  const bool over = x >= viewX_ && x < viewX_ + viewW_ && y >= viewY_ && y < viewY_ + viewH_;
  // The game draws its own pointer over the screen; the host's shows only in the borders.
  SDL_ShowCursor(over ? SDL_DISABLE : SDL_ENABLE);
  // x covers 0..639 and y 0..199 across the picture: with viewW_ = 960, 480 pixels in gives 480 *
  // 640 / 960 = 320.
  mouseX_ = std::clamp((x - viewX_) * 640 / std::max(1, viewW_), 0, 639);
  mouseY_ = std::clamp((y - viewY_) * kVgaH / std::max(1, viewH_), 0, kVgaH - 1);
}

void WindowPlatform::MouseGetPosition(int& x, int& y) {
  // Polls only when no key is queued.
  if (keys_.empty()) Pump(0);
  x = mouseX_;
  y = mouseY_;
}

void WindowPlatform::MouseSetPosition(int x, int y) {
  // The driver's position moves; the host pointer stays where the player put it until it moves.
  mouseX_ = std::clamp(x, 0, 639);
  mouseY_ = std::clamp(y, 0, kVgaH - 1);
}

int WindowPlatform::MouseButtons() {
  Pump(0);
  // A press and release between two reads still shows as one press.
  const int reported = buttons_ | pressedUnseen_;
  pressedUnseen_ = 0;
  return reported;
}

void WindowPlatform::EndProgram(int status) {
  // std::exit does not run this object's destructor, so sound and window are closed here first.
  audio_.reset();
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (!ExitMessage().empty()) std::cerr << ExitMessage() << '\n';
  std::exit(status);
}

void WindowPlatform::UpdateViewport() {
  int w = kVgaW, h = kCorrectedH;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // The largest whole-number zoom of the 320×240 picture that fits; below zoom 1 the largest
  // 4:3 box that fits.
  const int scale = std::min(w / kVgaW, h / kCorrectedH);
  if (scale >= 1) {
    viewW_ = kVgaW * scale;
    viewH_ = kCorrectedH * scale;
  } else {
    viewW_ = std::min(w, h * 4 / 3);
    viewH_ = viewW_ * 3 / 4;
  }
  viewX_ = (w - viewW_) / 2;
  viewY_ = (h - viewH_) / 2;
}

bool WindowPlatform::ScreenChanged() const {
  // A forced redraw or a mode switch always counts as a change.
  if (forceRedraw_ || shownVgaMode_ != vgaMode_) return true;
  // The text screen is compared by its version number only.
  if (!vgaMode_) return shownTextVersion_ != text_.Version();
  return std::memcmp(shownVga_.data(), vga_.data(), vga_.size()) != 0 ||
         std::memcmp(shownDac_.data(), dac_.data(), sizeof dac_) != 0;
}

void WindowPlatform::PresentIfDue() {
  // The 0.1 ms allowance keeps a frame that comes in a little early from waiting a whole extra
  // frame.
  if (SinceStart() - lastPresent_ < kFrameSeconds - 1e-4 || !ScreenChanged()) return;
  Present();
}

void WindowPlatform::DrawVga(uint32_t* pixels, int pitch, int firstRow, int lastRow) const {
  std::array<uint32_t, 256> colours{};
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = Rgb(dac_[i]);
  for (int y = firstRow; y <= lastRow; ++y) {
    // pixels points at the first locked row, so rows count from firstRow; pitch is in bytes, four
    // per pixel.
    uint32_t* row = pixels + static_cast<ptrdiff_t>(y - firstRow) * (pitch / 4);
    for (int x = 0; x < kVgaW; ++x) row[x] = colours[vga_[static_cast<size_t>(y * kVgaW + x)]];
  }
}

void WindowPlatform::DrawText(uint32_t* pixels, int pitch) const {
  for (int r = 0; r < TextScreen::kRows; ++r)
    for (int c = 0; c < TextScreen::kCols; ++c) {
      const TextCell& cell = text_.At(r + 1, c + 1);
      // The blink bit 7 is not looked at and the background takes only bits 4-6, so blinking cells
      // always show their text.
      const uint32_t fg = 0xFF000000u | kTextColours[cell.attr & 15];
      const uint32_t bg = 0xFF000000u | kTextColours[(cell.attr >> 4) & 7];
      const bool cursor = text_.CursorVisible() && text_.Row() == r + 1 && text_.Col() == c + 1;
      for (int y = 0; y < kCellH; ++y) {
        uint8_t bits = kTextGlyphs[cell.ch][static_cast<size_t>(y)];
        // The cursor is drawn as a full last pixel row in the ink colour.
        if (cursor && y == kCellH - 1) bits = 0xFF;
        uint32_t* row = pixels + static_cast<ptrdiff_t>(r * kCellH + y) * (pitch / 4) + c * kCellW;
        for (int x = 0; x < kCellW; ++x) row[x] = (bits & (0x80 >> x)) != 0 ? fg : bg;
      }
    }
}

void WindowPlatform::Render() {
  SDL_Texture* texture = vgaMode_ ? vgaTexture_ : textTexture_;
  void* pixels = nullptr;
  int pitch = 0;
  if (vgaMode_) {
    // Only the rows that changed are converted and sent, unless the palette or the mode did.
    int first = 0, last = kVgaH - 1;
    // Redrawn whole when forced, when coming from text mode, or when the palette changed.
    const bool whole = forceRedraw_ || !shownVgaMode_ || std::memcmp(shownDac_.data(), dac_.data(), sizeof dac_) != 0;
    if (!whole) {
      const auto rowChanged = [&](int y) {
        return std::memcmp(&shownVga_[static_cast<size_t>(y * kVgaW)], &vga_[static_cast<size_t>(y * kVgaW)], kVgaW) != 0;
      };
      while (first < kVgaH && !rowChanged(first)) ++first;
      while (last > first && !rowChanged(last)) --last;
    }
    const SDL_Rect rows{0, first, kVgaW, last - first + 1};
    // With no row changed, first is kVgaH, nothing is locked, and the texture keeps the last
    // frame, which is copied again below.
    if (first < kVgaH && SDL_LockTexture(texture, &rows, &pixels, &pitch) == 0) {
      DrawVga(static_cast<uint32_t*>(pixels), pitch, first, last);
      SDL_UnlockTexture(texture);
    }
  } else if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
    DrawText(static_cast<uint32_t*>(pixels), pitch);
    SDL_UnlockTexture(texture);
  }
  // Clears to black, which fills the borders around the picture.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect view{viewX_, viewY_, viewW_, viewH_};
  SDL_RenderCopy(renderer_, texture, nullptr, &view);
}

void WindowPlatform::Present() {
  Render();
  SDL_RenderPresent(renderer_);
  // Recorded only after presenting, so later comparisons run against what is on screen.
  shownVga_ = vga_;
  shownDac_ = dac_;
  shownTextVersion_ = text_.Version();
  shownVgaMode_ = vgaMode_;
  forceRedraw_ = false;
  lastPresent_ = SinceStart();
  ++framesPresented_;
}

void WindowPlatform::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  UpdateViewport();
  // The viewport changes with the window size, so the whole frame is redrawn.
  forceRedraw_ = true;
}

void WindowPlatform::Screenshot() {
  int w = 0, h = 0;
  // The shot is taken at the renderer's full output size, borders included, not at 320 × 200.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  Render();
  std::vector<uint8_t> rgb(static_cast<size_t>(w * h * 3));
  // Read back before presenting, from the frame just rendered; Present then shows it and records
  // it as shown.
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), w * 3) == 0;
  Present();
  if (!read) return;
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::strftime(stamp, sizeof stamp, "quorvex-%Y%m%d-%H%M%S", std::localtime(&now));
  // Several shots within one second are numbered rather than written over each other.
  std::string path = SavePath(std::string(stamp) + ".png");
  // A name already taken gets -2, -3 and so on until a free one is found.
  for (int n = 2; std::filesystem::exists(path); ++n) path = SavePath(std::string(stamp) + "-" + std::to_string(n) + ".png");
  // A failure is only reported on stderr; the game goes on.
  if (!WriteRgbPng(path, w, h, rgb)) std::cerr << "quorvex: cannot write " << path << '\n';
}

}  // namespace qv
