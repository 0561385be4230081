// The window front end on SDL's dummy video driver: keys arrive as PC keys, a click shorter
// than one poll is still seen, the mouse maps to the driver's 640×200 coordinates, and the
// retrace wait ends at the next 70 Hz frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/window/window_platform.h"

namespace qv {
namespace {

std::unique_ptr<WindowPlatform> OpenDummyWindow(SettingsStore* settings = nullptr) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string error;
  WindowOptions options;
  options.scale = 1;
  options.settings = settings;
  return WindowPlatform::Open(options, error);
}

// The settings a window writes back, as a list of "key = value".
struct RecordedSettings : SettingsStore {
  void Remember(std::string_view key, std::string_view value) override {
    written.push_back(std::string(key) + " = " + std::string(value));
  }
  std::vector<std::string> written;
};

void Push(SDL_Event e) { SDL_PushEvent(&e); }

void PushKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  Push(e);
}

void PushText(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
  Push(e);
}

void PushButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  Push(e);
}

TEST(VgaWindow, KeysArriveAsPcKeys) {
  auto pc = OpenDummyWindow();
  if (pc == nullptr) GTEST_SKIP() << "no SDL dummy video driver";
  PushText("a\xc3\xa9");  // a and e-acute: Latin-1 keeps its code
  PushKey(SDLK_RETURN);
  PushKey(SDLK_UP);
  PushKey(SDLK_TAB, KMOD_LSHIFT);
  PushKey(SDLK_BACKSPACE);
  PushKey(SDLK_F5);  // no PC key: nothing
  const std::string expected[] = {
      "a", "\xe9", "\r", key::Extended(key::kScanUp), key::Extended(key::kScanShiftTab), "\b"};
  for (const std::string& k : expected) EXPECT_EQ(pc->ReadKey(), k);
  EXPECT_EQ(pc->ReadKey(), "");
}

TEST(VgaWindow, QuickClickIsSeenOnceAndMapsToDriverCoordinates) {
  auto pc = OpenDummyWindow();
  if (pc == nullptr) GTEST_SKIP() << "no SDL dummy video driver";
  // At zoom 1 the window is 320×240 and the screen fills it: window y 120 is screen line 100.
  PushButton(SDL_MOUSEBUTTONDOWN, 160, 120);
  PushButton(SDL_MOUSEBUTTONUP, 160, 120);
  EXPECT_EQ(pc->MouseButtons() & mouse_button::kLeft, mouse_button::kLeft);
  EXPECT_EQ(pc->MouseButtons() & mouse_button::kLeft, 0);
  int x = 0;
  int y = 0;
  pc->MouseGetPosition(x, y);
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 100);
}

TEST(VgaWindow, RetraceWaitEndsAtTheNextFrame) {
  auto pc = OpenDummyWindow();
  if (pc == nullptr) GTEST_SKIP() << "no SDL dummy video driver";
  pc->SetVgaMode();
  pc->Vga().fill(3);
  const long before = pc->FramesPresented();
  for (int i = 0; i < 3; ++i) pc->WaitRetrace();
  EXPECT_GE(pc->FramesPresented(), before + 1) << "the changed screen was shown";
  const long shown = pc->FramesPresented();
  for (int i = 0; i < 3; ++i) pc->WaitRetrace();
  EXPECT_EQ(pc->FramesPresented(), shown) << "an unchanged screen is not shown again";
}

// In the text mode a blinking character (attribute bit 7) is shown and hidden in turns, about
// twice a second; the steady one beside it stays.
TEST(VgaWindow, BlinkingTextBlinks) {
  auto pc = OpenDummyWindow();
  if (pc == nullptr) GTEST_SKIP() << "no SDL dummy video driver";
  pc->SetTextMode();
  pc->Text().SetColour(15 + 16, 0);
  pc->Text().Print("\xdb");  // a full block: every pixel of the cell is ink
  pc->Text().SetColour(15, 0);
  pc->Text().Print("\xdb");
  const long before = pc->FramesPresented();
  while (pc->FramesPresented() == before) pc->Idle();  // the text screen shown a first time
  int shown = 0;
  int hidden = 0;
  int steadyHidden = 0;
  const uint64_t start = SDL_GetTicks64();
  while (SDL_GetTicks64() - start < 1200) {
    pc->Idle();
    (pc->ShownPixel(3, 3) == 0xFFFFFFFFu ? shown : hidden) += 1;
    steadyHidden += pc->ShownPixel(8 + 3, 3) != 0xFFFFFFFFu;
  }
  EXPECT_GT(shown, 0);
  EXPECT_GT(hidden, 0);
  EXPECT_EQ(steadyHidden, 0);
}

TEST(VgaWindow, RemembersFullscreenAndTheZoomThePlayerResizesTo) {
  RecordedSettings settings;
  auto pc = OpenDummyWindow(&settings);
  if (pc == nullptr) GTEST_SKIP() << "no SDL dummy video driver";
  PushKey(SDLK_RETURN, KMOD_LALT);
  PushKey(SDLK_RETURN, KMOD_RALT);
  EXPECT_EQ(pc->ReadKey(), "") << "Alt+Enter is the window's own key";
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_RESIZED;
  resized.window.data1 = 980;  // nearest zoom 3 (960×720)
  resized.window.data2 = 700;
  Push(resized);
  pc->Idle();
  // The store keeps the last value of each key; SDL may report the new size more than once.
  ASSERT_GE(settings.written.size(), 3U);
  EXPECT_EQ(settings.written[0], "fullscreen = yes");
  EXPECT_EQ(settings.written[1], "fullscreen = no");
  EXPECT_EQ(settings.written.back(), "scale = 3");
}

}  // namespace
}  // namespace qv
