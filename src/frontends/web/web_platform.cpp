#include "frontends/web/web_platform.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "parser/save_game.h"
#include "platform/cp437.h"
#include "platform/screen_pixels.h"

namespace qv {

namespace {

// A key code from the page: a Unicode character, or kExtendedBase + a PC scan code.
constexpr int kExtendedBase = 0x200000;

// ---- the page's side (web/quorvex-page.js) ----
// The next key the player pressed: a character code, 256 + a scan code, or -1 for none.
EM_JS(int, qv_next_key, (), { return Module.qv.nextKey(); });
// Sleeps until an input event or the timeout; the game's stack is put aside meanwhile. idle:
// the game polls for input (not the retrace).
EM_JS(void, qv_wait, (double timeoutMs, int idle),
      { Asyncify.handleSleep(function(wakeUp) { Module.qv.wait(timeoutMs, idle, wakeUp); }); });
// Rows first..last of the screen's pixels changed.
EM_JS(void, qv_show_screen, (const uint32_t* pixels, int width, int height, int first, int last), {
  Module.qv.showScreen(HEAPU8.subarray(pixels, pixels + width * height * 4), width, height, first, last);
});
// The mouse: position in driver coordinates and buttons, packed as x | y << 10 | buttons << 20.
EM_JS(int, qv_mouse_state, (), { return Module.qv.mouseState(); });
// The buttons held now and any pressed since the last call.
EM_JS(int, qv_mouse_buttons, (), { return Module.qv.mouseButtons(); });
EM_JS(void, qv_mouse_move, (int x, int y), { Module.qv.mouseMove(x, y); });
// Notches the wheel turned over the screen since the last call, positive towards the player.
EM_JS(int, qv_mouse_wheel, (), { return Module.qv.mouseWheel(); });
// Text for the page's log (UTF-8).
EM_JS(void, qv_transcript, (const char* text), { Module.qv.transcript(UTF8ToString(text)); });
// What the game waits for: 1 a one-key answer to the question, 0 a command again.
EM_JS(void, qv_await_input, (int answer, const char* question),
      { Module.qv.awaitInput(answer, UTF8ToString(question)); });
// Bytes at `offset` of the saved-game file changed: the page stores the records they touch.
EM_JS(void, qv_save_written, (double offset, int size), { Module.qv.saveWritten(offset, size); });
// Why the browser keeps no saves for the page, or "".
EM_JS(char*, qv_saves_not_kept, (), { return allocateUTF8(Module.qv.savesNotKept()); });
EM_JS(void, qv_game_ended, (int status, const char* message),
      { Module.qv.gameEnded(status, UTF8ToString(message)); });

}  // namespace

WebPlatform::WebPlatform() : pixels_(static_cast<size_t>(kTextPixelsWidth * kTextPixelsHeight)) {
  start_ = emscripten_get_now() / 1000.0;
  clock_.startOfDay = LocalSecondsSinceMidnight();
}

double WebPlatform::SinceStart() const { return emscripten_get_now() / 1000.0 - start_; }

std::string WebPlatform::ReadKey() {
  for (int code = qv_next_key(); code >= 0; code = qv_next_key()) {
    if (code >= kExtendedBase) return key::Extended(static_cast<uint8_t>(code - kExtendedBase));
    if (code < 128) return std::string(1, static_cast<char>(code));
    // Other characters as the PC's code page has them; those it lacks are not typed.
    if (const uint8_t ch = UnicodeToCp437(static_cast<char32_t>(code)); ch != 0)
      return std::string(1, static_cast<char>(ch));
  }
  return {};
}

void WebPlatform::WaitForInput(double timeoutMs, bool idle) {
  qv_wait(std::max(0.0, timeoutMs), idle ? 1 : 0);
}

void WebPlatform::Idle() { RestUntil(GameClock::NextTick(SinceStart())); }

void WebPlatform::IdleUntil(double elapsed) { RestUntil(GameClock::TickReaching(elapsed, SinceStart())); }

void WebPlatform::AwaitInput(Awaiting what, std::string_view question) {
  SendLog();
  qv_await_input(what == Awaiting::kAnswer ? 1 : 0, std::string(question).c_str());
}

void WebPlatform::RestUntil(double wake) {
  SendLog();
  PresentIfDue();
  const bool sounding = audio_.Pump();
  const double now = SinceStart();
  // Sound under way is rendered a little ahead of what plays, once a tick.
  if (sounding) wake = std::min(wake, GameClock::NextTick(now));
  wake = frames_.Wake(wake, now, ScreenChanged(), !vgaMode_ && text_.AnyBlinking());
  WaitForInput((wake - now) * 1000.0, true);
  PresentIfDue();
}

void WebPlatform::WaitRetrace() {
  // The retrace comes at the next 70 Hz frame boundary; the frame is shown then.
  const double next = FramePacer::NextRetrace(SinceStart());
  while (SinceStart() < next) WaitForInput((next - SinceStart()) * 1000.0, false);
  PresentIfDue();
}

bool WebPlatform::SetVgaMode() {
  vgaMode_ = true;
  shown_.ForceRedraw();
  return true;
}

void WebPlatform::SetTextMode() {
  vgaMode_ = false;
  shown_.ForceRedraw();
}

void WebPlatform::ChangedRows(int& first, int& last) {
  shown_.ChangedRows(vgaMode_, Vga(), dac_, text_, BlinkShownAt(SinceStart()), first, last);
}

bool WebPlatform::ScreenChanged() {
  int first = 0, last = 0;
  ChangedRows(first, last);
  return first <= last;
}

void WebPlatform::PresentIfDue() {
  if (!frames_.Due(SinceStart()) || !ScreenChanged()) return;
  Present();
}

void WebPlatform::Present() {
  int first = 0, last = 0;
  ChangedRows(first, last);
  if (first <= last) {
    if (vgaMode_) {
      // Only the rows that changed are converted and handed over (the text cursor's blink
      // touches a few).
      DrawVgaRows(Vga(), dac_, first, last, PixelOrder::kAbgr, pixels_.data());
      qv_show_screen(pixels_.data(), kVgaWidth, kVgaHeight, first, last);
    } else {
      DrawTextScreen(text_, BlinkShownAt(SinceStart()), PixelOrder::kAbgr, pixels_.data());
      qv_show_screen(pixels_.data(), kTextPixelsWidth, kTextPixelsHeight, 0, kTextPixelsHeight - 1);
    }
  }
  shown_.Remember(vgaMode_, Vga(), dac_, text_, BlinkShownAt(SinceStart()));
  frames_.Shown(SinceStart());
}

// The files live in the module's memory; the saved-game file is also kept in the browser's
// IndexedDB, record by record, each stored the moment it is written (web/save-store.js).
FileStatus WebPlatform::WriteRecord(const std::string& path, uint64_t offset, std::string_view bytes) {
  const FileStatus status = Platform::WriteRecord(path, offset, bytes);
  if (status == FileStatus::kOk && path == SavePath(kSaveFileName))
    qv_save_written(static_cast<double>(offset), static_cast<int>(bytes.size()));
  return status;
}

std::string WebPlatform::SavesNotKept() {
  char* why = qv_saves_not_kept();
  std::string text = why;
  std::free(why);
  return text;
}

void WebPlatform::SendLog() {
  if (unsentLog_.empty()) return;
  qv_transcript(unsentLog_.c_str());
  unsentLog_.clear();
}

void WebPlatform::MouseGetPosition(int& x, int& y) {
  const int state = qv_mouse_state();
  x = state & 1023;
  y = (state >> 10) & 1023;
}

void WebPlatform::MouseSetPosition(int x, int y) {
  qv_mouse_move(std::clamp(x, 0, 639), std::clamp(y, 0, 199));
}

int WebPlatform::MouseButtons() { return qv_mouse_buttons(); }

int WebPlatform::MouseWheel() { return qv_mouse_wheel(); }

void WebPlatform::EndProgram(int status) {
  Present();
  Stream().Finish();
  SendLog();
  qv_game_ended(status, ExitMessage().c_str());
  // The page shows its "Play again" overlay; the game's stack stays put aside for good.
  for (;;) WaitForInput(1e9, false);
}

}  // namespace qv
