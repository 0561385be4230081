/*
 * Simulates the PC on a virtual clock, now_, which only Idle and WaitRetrace move forward. Keys
 * queued by Type and PressKey are handed out by ReadKey only after the game has waited
 * kTypistPatience since it began its current wait. Printed bytes build a plain transcript.
 * Synthesizer writes and key clicks are stamped with Elapsed() and later rendered by WriteWav.
 * Idle ends the program by throwing ProgramEnded once nothing is queued and the game has waited
 * more than kGiveUpSeconds.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth_recording.h"

namespace qv {

namespace {
// The scripted typist presses a key only after the game has waited this many ticks, so the
// input loops' discarding of type-ahead keys never swallows a scripted key.
constexpr double kTypistPatience = 2 * kTickSeconds;
// A game that waits this long in virtual time with nothing left to type is stuck: end it.
constexpr double kGiveUpSeconds = 3600;
// The 70 Hz retrace period that WaitRetrace steps by.
constexpr double kFrameSeconds = 1.0 / 70.0;

// The next multiple of step after t.
double NextBoundary(double t, double step) { return (std::floor(t / step + 1e-9) + 1) * step; }
}  // namespace

HeadlessPlatform::HeadlessPlatform() = default;

void HeadlessPlatform::Type(std::string_view text) {
  // Each byte becomes a one-character key; '\n' becomes '\r', the Enter code.
  for (const char c : text) keys_.emplace_back(1, c == '\n' ? '\r' : c);
}

void HeadlessPlatform::PressKey(std::string key) { keys_.push_back(std::move(key)); }

std::string HeadlessPlatform::ReadKey() {
  // Example: after a wait begins at 0, two Idle calls bring now_ to two ticks, and the first key
  // is released. Clearing waiting_ means each further key needs a fresh wait.
  if (keys_.empty() || !waiting_ || now_ - idleSince_ < kTypistPatience) return {};
  std::string k = std::move(keys_.front());
  keys_.pop_front();
  waiting_ = false;
  return k;
}

void HeadlessPlatform::Idle() {
  // idleSince_ is set only on the first Idle of a wait, so the patience counts from when the wait
  // began.
  if (!waiting_) {
    waiting_ = true;
    idleSince_ = now_;
  }
  now_ = NextBoundary(now_, kTickSeconds);
  // The program ends only when the queue is empty and more than an hour has passed since the wait
  // began.
  if (keys_.empty() && now_ - idleSince_ > kGiveUpSeconds) EndProgram(0);
}

// The 1e-9 slack lets a time that NextBoundary placed on a tick count that tick despite rounding
// in the division.
double HeadlessPlatform::Elapsed() { return std::floor(now_ / kTickSeconds + 1e-9) * kTickSeconds; }

double HeadlessPlatform::TimeOfDay() {
  const double t = startOfDay_ + Elapsed();
  return std::floor(std::fmod(t, 86400.0) / kTickSeconds) * kTickSeconds;
}

void HeadlessPlatform::TextPrinted(std::string_view cp437) {
  for (const char c : cp437) {
    const auto b = static_cast<uint8_t>(c);
    // CR and LF each give one newline. A backspace removes one byte, but not a line end. Other
    // bytes below 32 are dropped.
    if (b == 13 || b == 10) {
      transcript_ += '\n';
    } else if (b == 8) {
      if (!transcript_.empty() && transcript_.back() != '\n') transcript_.pop_back();
    } else if (b >= 32) {
      transcript_ += Cp437ToUtf8(b);
    }
  }
}

bool HeadlessPlatform::SetVgaMode() {
  // VGA mode succeeds only after SetDisplayAvailable(true).
  vgaMode_ = displayAvailable_;
  return vgaMode_;
}

void HeadlessPlatform::SetTextMode() { vgaMode_ = false; }

void HeadlessPlatform::WaitRetrace() {
  now_ = NextBoundary(now_, kFrameSeconds);
}

void HeadlessPlatform::OplWrite(uint8_t reg, uint8_t value) { opl_.push_back({Elapsed(), reg, value}); }

void HeadlessPlatform::KeyClick() { clicks_.push_back(Elapsed()); }

bool HeadlessPlatform::WriteWav(const std::string& path, OplEmulator emulator) const {
  constexpr int kRate = 44100;
  constexpr double kTailSeconds = 1.0;
  std::vector<SynthEvent> events;
  double last = 0;
  // OPL writes and key clicks are merged into one event list; the rendering runs one second past
  // the latest of them, at 44100 Hz.
  for (const OplEvent& e : opl_) {
    events.push_back({e.time, false, e.reg, e.value});
    last = std::max(last, e.time);
  }
  for (const double t : clicks_) {
    events.push_back({t, true, 0, 0});
    last = std::max(last, t);
  }
  return WriteWavFile(path, RenderSynthEvents(events, last + kTailSeconds, kRate, emulator), kRate);
}

// Throws instead of exiting, so a test harness can catch the status and inspect the state.
void HeadlessPlatform::EndProgram(int status) { throw ProgramEnded{status}; }

std::string HeadlessPlatform::ScreenText() const {
  std::string out;
  for (int r = 1; r <= TextScreen::kRows; ++r) {
    std::string line;
    // Rows and columns are counted from 1.
    for (int c = 1; c <= TextScreen::kCols; ++c) line += Cp437ToUtf8(text_.At(r, c).ch);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + '\n';
  }
  return out;
}

}  // namespace qv
