#include "frontends/window/window_platform.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <utility>
#include <vector>

#include "frontends/window/frame_scaler.h"
#include "platform/png_file.h"
#include "platform/screen_pixels.h"

namespace qv {

namespace {

constexpr double kPumpInterval = 0.001;
constexpr double kLongestRest = 1.0;
// The 200 lines of the screen fill a 4:3 picture, as on a monitor of the time.
constexpr int kCorrectedH = 240;

double MonotonicSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

int MsUntil(double seconds) { return std::max(0, static_cast<int>(std::ceil(seconds * 1000))); }

// The PC key for an SDL key that produces no text: "" when the game has none.
std::string PcKey(const SDL_Keysym& k) {
  const bool shift = (k.mod & KMOD_SHIFT) != 0;
  switch (k.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return std::string(1, key::kEnter);
    case SDLK_ESCAPE:
      return std::string(1, key::kEscape);
    case SDLK_BACKSPACE:
      return std::string(1, key::kBackspace);
    case SDLK_TAB:
      return shift ? key::Extended(key::kScanShiftTab) : std::string(1, key::kTab);
    case SDLK_UP:
      return key::Extended(key::kScanUp);
    case SDLK_DOWN:
      return key::Extended(key::kScanDown);
    case SDLK_LEFT:
      return key::Extended(key::kScanLeft);
    case SDLK_RIGHT:
      return key::Extended(key::kScanRight);
    case SDLK_PAGEUP:
      return key::Extended(key::kScanPageUp);
    case SDLK_PAGEDOWN:
      return key::Extended(key::kScanPageDown);
    case SDLK_DELETE:
      return key::Extended(key::kScanDelete);
    case SDLK_HOME:
      return key::Extended(key::kScanHome);
    case SDLK_END:
      return key::Extended(key::kScanEnd);
    default:
      // Ctrl+A to Ctrl+Z give codes 1 to 26, as on the PC.
      if ((k.mod & KMOD_CTRL) != 0 && k.sym >= SDLK_a && k.sym <= SDLK_z)
        return std::string(1, static_cast<char>(k.sym - SDLK_a + 1));
      return {};
  }
}

// A typed text as PC characters: Latin-1 letters keep their code, anything else is dropped.
std::vector<std::string> TypedKeys(const char* utf8) {
  std::vector<std::string> keys;
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  for (size_t i = 0; s[i] != 0;) {
    unsigned code = s[i];
    size_t len = 1;
    if (code >= 0xC0 && code < 0xE0 && s[i + 1] != 0) {
      code = (code & 0x1F) << 6 | (s[i + 1] & 0x3F);
      len = 2;
    } else if (code >= 0x80) {
      while (s[i + len] != 0 && (s[i + len] & 0xC0) == 0x80) ++len;
      code = 0;
    }
    if (code >= 32 && code < 256 && code != 127) keys.emplace_back(1, static_cast<char>(code));
    i += len;
  }
  return keys;
}

// The video driver SDL settled on when it draws nowhere a player can see (offscreen, dummy)
// and nobody asked for it by name in SDL_VIDEODRIVER; else nullptr. SDL falls back to such a
// driver when DISPLAY names a server that does not answer, and the game would run unseen.
const char* InvisibleDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0))
    return nullptr;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked != nullptr && SDL_strcasecmp(asked, driver) == 0 ? nullptr : driver;
}

// Whether the window manager makes windows fullscreen when asked, as EWMH managers say in the
// root window's _NET_SUPPORTED list. On X11 without one (a bare X server, a kiosk), SDL's
// request goes unanswered: the window keeps its size while SDL draws for the whole display.
// Other video drivers (Wayland) always have a compositor that does it.
bool FullscreenByWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
  if (supported == None || fullscreen == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  bool found = false;
  if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    found = std::find(atoms, atoms + count, fullscreen) != atoms + count;
  }
  if (data != nullptr) XFree(data);
  return found;
}

}  // namespace

std::unique_ptr<WindowPlatform> WindowPlatform::Open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (const char* invisible = InvisibleDriver()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    error = std::string("no display answers: SDL has only its ") + invisible + " driver, which shows nothing";
    return nullptr;
  }
  std::unique_ptr<WindowPlatform> pc(new WindowPlatform());
  pc->screen_.resize(static_cast<size_t>(kTextPixelsWidth * kTextPixelsHeight));
  pc->stretch_ = options.stretch;
  pc->settings_ = options.settings;
  int scale = options.scale;
  if (scale <= 0) {
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    scale = std::max(1, std::min((usable.w * 9 / 10) / kVgaWidth, (usable.h * 9 / 10) / kCorrectedH));
  }
  // The picture is small and changes little: the window's own surface, updated row by row,
  // shows it at a fraction of the cost and memory of a GPU renderer.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  pc->window_ = SDL_CreateWindow("Quorvex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kVgaWidth * scale,
                                 kCorrectedH * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (pc->window_ == nullptr || SDL_GetWindowSurface(pc->window_) == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  pc->SetFullscreen(options.fullscreen);
  SDL_StartTextInput();
  pc->start_ = MonotonicSeconds();
  pc->clock_.startOfDay = LocalSecondsSinceMidnight();
  pc->UpdateViewport();
  pc->Present();
  return pc;
}

WindowPlatform::~WindowPlatform() {
  audio_.reset();
  if (frameSurface_ != nullptr) SDL_FreeSurface(frameSurface_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double WindowPlatform::SinceStart() const { return MonotonicSeconds() - start_; }

std::string WindowPlatform::ReadKey() {
  if (keys_.empty()) Pump(0);
  if (keys_.empty()) return {};
  std::string k = std::move(keys_.front());
  keys_.pop_front();
  const TextScreen* view = reader_.Overlay();
  const uint64_t viewVersion = view != nullptr ? view->Version() : 0;
  if (reader_.TakeKey(k)) {
    // Drawn again only when the re-read view opened, moved or closed, not for every key.
    const TextScreen* now = reader_.Overlay();
    if (now != view || (now != nullptr && now->Version() != viewVersion)) shown_.ForceRedraw();
    return {};
  }
  return k;
}

void WindowPlatform::Idle() { RestUntil(0); }

void WindowPlatform::IdleUntil(double elapsed) { RestUntil(elapsed); }

void WindowPlatform::RestUntil(double elapsed) {
  reader_.Idle();
  PresentIfDue();
  if (audio_ != nullptr) audio_->Idle();
  if (!keys_.empty()) return;
  const double now = SinceStart();
  // The closing of a silent audio device and the speech checks above run when the game
  // idles, so a rest lasts a second at the most.
  const double rest = std::min(GameClock::TickReaching(elapsed, now), now + kLongestRest);
  const double wake = frames_.Wake(rest, now, ScreenChanged(), !vgaMode_ && text_.AnyBlinking());
  Pump(MsUntil(wake - now));
  PresentIfDue();
}

void WindowPlatform::WaitRetrace() {
  // The retrace comes at the next 70 Hz frame boundary, whatever the window's state, so the
  // wait always ends; the frame is shown then.
  const double next = FramePacer::NextRetrace(SinceStart());
  while (SinceStart() < next) Pump(MsUntil(next - SinceStart()));
  PresentIfDue();
}

bool WindowPlatform::SetVgaMode() {
  vgaMode_ = true;
  shown_.ForceRedraw();
  return true;
}

void WindowPlatform::SetTextMode() {
  vgaMode_ = false;
  shown_.ForceRedraw();
}

void WindowPlatform::Pump(int timeoutMs) {
  // The game asks for keys, buttons and the pointer many times in a row; asking the display
  // server once a millisecond is enough and keeps the prompt idle.
  const double now = SinceStart();
  if (timeoutMs == 0 && now - lastPump_ < kPumpInterval) return;
  lastPump_ = now;
  SDL_Event e;
  if (timeoutMs > 0 ? SDL_WaitEventTimeout(&e, timeoutMs) == 0 : SDL_PollEvent(&e) == 0) return;
  Handle(e);
  while (SDL_PollEvent(&e) != 0) Handle(e);
}

void WindowPlatform::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:  // the window was closed, or Ctrl+C in the terminal that started us
      Closing();
      EndProgram(0);
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_RESTORED) {
        UpdateViewport();
        shown_.ForceRedraw();
      }
      // The player resized the window: the next start opens it at the zoom nearest this size.
      if (e.window.event == SDL_WINDOWEVENT_RESIZED && !fullscreen_)
        RememberScale(e.window.data1, e.window.data2);
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& k = e.key.keysym;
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
    case SDL_MOUSEWHEEL: {
      const int away = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      wheel_ -= away;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int bit = 0;
      if (e.button.button == SDL_BUTTON_LEFT) bit = mouse_button::kLeft;
      if (e.button.button == SDL_BUTTON_RIGHT) bit = mouse_button::kRight;
      if (e.button.button == SDL_BUTTON_MIDDLE) bit = mouse_button::kMiddle;
      MoveHostPointer(e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        buttons_ |= bit;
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
  int ww = 1;
  int wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const int x = windowX * frameW_ / std::max(1, ww);
  const int y = windowY * frameH_ / std::max(1, wh);
  const bool over = x >= viewX_ && x < viewX_ + viewW_ && y >= viewY_ && y < viewY_ + viewH_;
  // The game draws its own pointer over the screen; the host's shows only in the borders.
  SDL_ShowCursor(over ? SDL_DISABLE : SDL_ENABLE);
  mouseX_ = std::clamp((x - viewX_) * 640 / std::max(1, viewW_), 0, 639);
  mouseY_ = std::clamp((y - viewY_) * kVgaHeight / std::max(1, viewH_), 0, kVgaHeight - 1);
}

void WindowPlatform::MouseGetPosition(int& x, int& y) {
  if (keys_.empty()) Pump(0);
  x = mouseX_;
  y = mouseY_;
}

void WindowPlatform::MouseSetPosition(int x, int y) {
  // The driver's position moves; the host pointer stays where the player put it until it moves.
  mouseX_ = std::clamp(x, 0, 639);
  mouseY_ = std::clamp(y, 0, kVgaHeight - 1);
}

int WindowPlatform::MouseButtons() {
  Pump(0);
  // A press and release between two reads still shows as one press.
  const int reported = buttons_ | pressedUnseen_;
  pressedUnseen_ = 0;
  return reported;
}

int WindowPlatform::MouseWheel() {
  Pump(0);
  return std::exchange(wheel_, 0);
}

void WindowPlatform::EndProgram(int status) {
  audio_.reset();
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (!ExitMessage().empty()) std::cerr << ExitMessage() << '\n';
  std::exit(status);
}

void WindowPlatform::UpdateViewport() {
  const SDL_Surface* surface = SDL_GetWindowSurface(window_);
  const int w = surface != nullptr ? surface->w : kVgaWidth;
  const int h = surface != nullptr ? surface->h : kCorrectedH;
  if (w != frameW_ || h != frameH_ || frameSurface_ == nullptr) {
    if (frameSurface_ != nullptr) SDL_FreeSurface(frameSurface_);
    frameW_ = w;
    frameH_ = h;
    frame_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFF000000u);
    frameSurface_ =
        SDL_CreateRGBSurfaceWithFormatFrom(frame_.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  }
  // Integer stretch: the largest whole-number zoom of the 320×240 picture that fits. Fit, and
  // integer below zoom 1: the largest 4:3 box that fits.
  const int scale = std::min(w / kVgaWidth, h / kCorrectedH);
  if (stretch_ == Stretch::kInteger && scale >= 1) {
    viewW_ = kVgaWidth * scale;
    viewH_ = kCorrectedH * scale;
  } else {
    viewW_ = std::min(w, h * 4 / 3);
    viewH_ = viewW_ * 3 / 4;
  }
  viewX_ = (w - viewW_) / 2;
  viewY_ = (h - viewH_) / 2;
  rowSteps_.clear();
  columnSteps_.clear();
}

bool WindowPlatform::ScreenChanged() {
  int first = 0;
  int last = 0;
  ChangedRows(first, last);
  return first <= last;
}

void WindowPlatform::PresentIfDue() {
  if (!frames_.Due(SinceStart()) || !ScreenChanged()) return;
  Present();
}

void WindowPlatform::ChangedRows(int& first, int& last) {
  shown_.ChangedRows(vgaMode_, Vga(), dac_, text_, BlinkOn(), first, last);
}

void WindowPlatform::DrawVga(int firstRow, int lastRow) {
  DrawVgaRows(Vga(), dac_, firstRow, lastRow, PixelOrder::kArgb, screen_.data());
}

bool WindowPlatform::BlinkOn() const { return BlinkShownAt(SinceStart()); }

void WindowPlatform::DrawText(const TextScreen& text) {
  DrawTextScreen(text, BlinkOn(), PixelOrder::kArgb, screen_.data());
}

SDL_Rect WindowPlatform::ScaleIntoFrame(int firstRow, int lastRow) {
  const bool smooth = stretch_ == Stretch::kFit;
  if (rowSteps_.size() != static_cast<size_t>(viewH_)) rowSteps_ = ScaleSteps(kVgaHeight, viewH_, smooth);
  if (columnSteps_.size() != static_cast<size_t>(viewW_) || columnStepsFor_ != screenW_) {
    columnSteps_ = ScaleSteps(screenW_, viewW_, smooth);
    columnStepsFor_ = screenW_;
  }
  // The window rows drawn from the changed screen rows: rows go down the screen as they go
  // down the window, so they lie between the first that uses a row from firstRow on and the
  // last that uses one up to lastRow.
  int top = viewY_ + viewH_;
  int bottom = viewY_ - 1;
  for (int y = 0; y < viewH_; ++y) {
    const ScaleStep& row = rowSteps_[static_cast<size_t>(y)];
    if (std::max(row.a, row.b) < firstRow || std::min(row.a, row.b) > lastRow) continue;
    top = std::min(top, viewY_ + y);
    bottom = viewY_ + y;
  }
  // The view lies inside the frame (see UpdateViewport).
  for (int y = top; y <= bottom; ++y)
    DrawScaledRow(
        screen_.data(), screenW_, rowSteps_[static_cast<size_t>(y - viewY_)], columnSteps_,
        &frame_[static_cast<size_t>(y) * static_cast<size_t>(frameW_) + static_cast<size_t>(viewX_)]);
  return SDL_Rect{viewX_, top, viewW_, std::max(0, bottom - top + 1)};
}

void WindowPlatform::Present() {
  // The re-read view, while open, is shown in place of the game's screen.
  const TextScreen* overlay = reader_.Overlay();
  const bool showVga = vgaMode_ && overlay == nullptr;
  screenW_ = showVga ? kVgaWidth : kTextPixelsWidth;
  int first = 0;
  int last = 0;
  ChangedRows(first, last);
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (first <= last && window != nullptr && frameSurface_ != nullptr) {
    const bool whole = first == 0 && last == kVgaHeight - 1;
    if (showVga) DrawVga(first, last);
    if (!showVga) DrawText(overlay != nullptr ? *overlay : text_);
    if (whole) std::fill(frame_.begin(), frame_.end(), 0xFF000000u);
    SDL_Rect rows = ScaleIntoFrame(first, last);
    if (whole) rows = SDL_Rect{0, 0, frameW_, frameH_};  // the letterbox too
    SDL_Rect to = rows;
    SDL_BlitSurface(frameSurface_, &rows, window, &to);
    SDL_UpdateWindowSurfaceRects(window_, &rows, 1);
  }
  shown_.Remember(vgaMode_, Vga(), dac_, text_, BlinkOn());
  frames_.Shown(SinceStart());
  ++framesPresented_;
}

void WindowPlatform::SetFullscreen(bool on) {
  if (on == fullscreen_) return;
  fullscreen_ = on;
  if (FullscreenByWindowManager(window_)) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  } else if (on) {
    // Nobody to ask: the window covers the display itself, and is put back afterwards.
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    SDL_Rect display{0, 0, windowedW_, windowedH_};
    SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
  } else {
    SDL_SetWindowSize(window_, windowedW_, windowedH_);
    SDL_SetWindowPosition(window_, windowedX_, windowedY_);
  }
  UpdateViewport();
  shown_.ForceRedraw();
}

void WindowPlatform::ToggleFullscreen() {
  SetFullscreen(!fullscreen_);
  if (settings_ != nullptr) settings_->Remember("fullscreen", fullscreen_ ? "yes" : "no");
}

void WindowPlatform::RememberScale(int width, int height) {
  if (settings_ == nullptr) return;
  const double zoom =
      std::min(static_cast<double>(width) / kVgaWidth, static_cast<double>(height) / kCorrectedH);
  settings_->Remember("scale", std::to_string(std::clamp(static_cast<int>(std::lround(zoom)), 1, 16)));
}

void WindowPlatform::Screenshot() {
  Present();
  std::vector<uint8_t> rgb;
  rgb.reserve(frame_.size() * 3);
  for (const uint32_t pixel : frame_)
    for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>(pixel >> shift));
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::strftime(stamp, sizeof stamp, "quorvex-%Y%m%d-%H%M%S", std::localtime(&now));
  // Several shots within one second are numbered rather than written over each other.
  std::string path = SavePath(std::string(stamp) + ".png");
  for (int n = 2; std::filesystem::exists(path); ++n)
    path = SavePath(std::string(stamp) + "-" + std::to_string(n) + ".png");
  if (!WriteRgbPng(path, frameW_, frameH_, rgb)) std::cerr << "quorvex: cannot write " << path << '\n';
}

}  // namespace qv
