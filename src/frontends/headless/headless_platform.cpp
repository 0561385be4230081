/*
 * Simulates the PC for tests and scripts. Queued script steps are released one at a time while the
 * game waits, on a virtual clock that only Idle and WaitRetrace advance. ReadKey hands out key
 * steps, and Idle carries out all other kinds through CarryOut; both go through StepDue, which
 * holds a step back until the game has waited patience_ seconds and any wait step has expired.
 * Mouse state, OPL writes and key clicks are recorded for the caller to read. Speech goes through
 * the narrator into a file, and EndProgram ends a run by throwing ProgramEnded.
 */
#include "frontends/headless/headless_platform.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/output_file.h"
#include "platform/png_file.h"

namespace qv {

namespace {
// The frame period that WaitRetrace hands to NextBoundary: 1/70 s, about 14.3 ms.
constexpr double kFrameSeconds = 1.0 / 70.0;

// Any step of these kinds switches the mouse driver on when the step is queued.
bool IsMouseStep(ScriptStep::Kind kind) {
  using Kind = ScriptStep::Kind;
  return kind == Kind::kClick || kind == Kind::kMove || kind == Kind::kPress || kind == Kind::kRelease ||
         kind == Kind::kWheel;
}

// Speech written into a file: each piece as it would be spoken, ending with a line end. A
// write that fails is reported once, and the speech goes on unwritten.
class SpeechFile : public SpeechOutput {
 public:
  bool Open(const std::string& path) { return out_.Open(path); }
  const std::string& Error() const { return out_.Error(); }
  void Say(std::string_view utf8) override {
    if (failed_) return;
    std::string piece(utf8);
    if (!piece.ends_with('\n')) piece += '\n';
    if (!out_.Write(piece)) {
      failed_ = true;
      std::cerr << "quorvex: " << out_.Error() << '\n';
    }
  }
  void Stop() override {}

 private:
  OutputFile out_;
  bool failed_ = false;
};
}  // namespace

// When the narrator needs an output, this factory opens speechFile_. A failed open returns null
// and leaves the reason in `why`, and the second callback prints that reason as "speech is off".
HeadlessPlatform::HeadlessPlatform()
    : narrator_(
          [this](std::string& why) -> std::unique_ptr<SpeechOutput> {
            auto file = std::make_unique<SpeechFile>();
            if (file->Open(speechFile_)) return file;
            why = file->Error();
            return nullptr;
          },
          [](const std::string& why) { std::cerr << "quorvex: speech is off: " << why << '\n'; }) {}

// The path is stored before speech is switched on, because the factory reads speechFile_.
void HeadlessPlatform::CaptureSpeech(const std::string& path) {
  speechFile_ = path;
  narrator_.SetSpeech(true);
}

void HeadlessPlatform::Type(std::string_view text) {
  // Every byte becomes its own key step; '\n' is sent as '\r', the Enter key.
  for (const char c : text)
    steps_.push_back({.kind = ScriptStep::Kind::kKey, .text = std::string(1, c == '\n' ? '\r' : c)});
}

void HeadlessPlatform::PressKey(std::string key) {
  steps_.push_back({.kind = ScriptStep::Kind::kKey, .text = std::move(key)});
}

void HeadlessPlatform::RunScript(const std::vector<ScriptStep>& steps) {
  for (const ScriptStep& step : steps) {
    if (IsMouseStep(step.kind)) mousePresent_ = true;
    // Speech steps take effect as soon as they are read and never enter the queue, so a speech
    // line anywhere in the script covers the whole run.
    if (step.kind == ScriptStep::Kind::kSpeech) {
      CaptureSpeech(step.text);
    } else {
      steps_.push_back(step);
    }
  }
}

void HeadlessPlatform::Click(int x, int y) {
  RunScript({{.kind = ScriptStep::Kind::kClick, .x = x, .y = y}});
}

void HeadlessPlatform::SetMouse(int x, int y, int buttons) {
  // Pixel x is doubled into driver coordinates: pixel 160 becomes 320, within 0..639.
  MouseSetPosition(2 * x, y);
  buttons_ = buttons;
}

bool HeadlessPlatform::StepDue() const {
  // With patience 5 and a wait that began at 10, a step becomes due at virtual time 15, or later
  // if a wait step set notBefore_ further ahead.
  return !steps_.empty() && waiting_ && now_ - idleSince_ >= patience_ && now_ >= notBefore_;
}

std::string HeadlessPlatform::ReadKey() {
  // A non-key step at the front blocks key reading until Idle carries it out.
  if (!StepDue() || steps_.front().kind != ScriptStep::Kind::kKey) return {};
  std::string k = std::move(steps_.front().text);
  steps_.pop_front();
  // Clearing waiting_ makes the next step wait out a fresh spell of patience.
  waiting_ = false;
  // A key the narrator claims is used up, but the game sees no key.
  if (narrator_.TakeKey(k)) return {};
  return k;
}

void HeadlessPlatform::Idle() {
  // The click's button is released only after MouseButtons has reported it down once, so the game
  // sees both the press and the release.
  if (clickHeld_ && clickSeen_) {
    buttons_ &= ~mouse_button::kLeft;
    clickHeld_ = clickSeen_ = false;
  }
  // Only the first Idle after a step marks the start of the wait.
  if (!waiting_) {
    waiting_ = true;
    idleSince_ = now_;
  }
  narrator_.Idle();
  now_ = GameClock::NextTick(now_);
  if (StepDue() && steps_.front().kind != ScriptStep::Kind::kKey) {
    const ScriptStep step = std::move(steps_.front());
    steps_.pop_front();
    waiting_ = false;
    CarryOut(step);
  }
  // Once the queue is empty and the game has waited longer than giveUpSeconds_ (3600 by default),
  // the run ends with status 0.
  if (steps_.empty() && waiting_ && now_ - idleSince_ > giveUpSeconds_) EndProgram(0);
}

void HeadlessPlatform::CarryOut(const ScriptStep& step) {
  using Kind = ScriptStep::Kind;
  switch (step.kind) {
    case Kind::kKey:
      break;  // handed over by ReadKey
    case Kind::kClick:
      MouseSetPosition(2 * step.x, step.y);
      buttons_ |= mouse_button::kLeft;
      clickHeld_ = true;
      clickSeen_ = false;
      break;
    case Kind::kMove:
      MouseSetPosition(2 * step.x, step.y);
      break;
    case Kind::kPress:
      buttons_ |= mouse_button::kLeft;
      break;
    case Kind::kRelease:
      buttons_ &= ~mouse_button::kLeft;
      break;
    case Kind::kWheel:
      wheel_ += step.x;
      break;
    case Kind::kWait:
      // A wait only delays the next step; its time is counted from now.
      notBefore_ = now_ + step.seconds;
      break;
    case Kind::kScreen:
      WriteScreenFile(step.text);
      break;
    case Kind::kShot:
      // In VGA mode the picture is the 320x200 screen with its palette; otherwise it is the text
      // screen.
      if (!(vgaMode_ ? WriteVgaPng(step.text, Vga(), dac_) : WriteTextScreenPng(step.text, text_)))
        std::cerr << "quorvex: cannot write " << step.text << '\n';
      break;
    case Kind::kSpeech:  // taken when the script is read
      break;
    case Kind::kClose:
      Closing();
      // The game's closing step runs first, then the program ends as for quit.
      [[fallthrough]];
    case Kind::kQuit:
      EndProgram(0);
  }
}

void HeadlessPlatform::WriteScreenFile(const std::string& path) const {
  std::string why;
  if (!WriteOutputFile(path, ScreenText(), why)) std::cerr << "quorvex: " << why << '\n';
}

bool HeadlessPlatform::SetVgaMode() {
  // VGA mode is granted only when a display was declared; false tells the game that the switch
  // failed.
  vgaMode_ = displayAvailable_;
  return vgaMode_;
}

void HeadlessPlatform::SetTextMode() { vgaMode_ = false; }

void HeadlessPlatform::WaitRetrace() { now_ = NextBoundary(now_, kFrameSeconds); }

void HeadlessPlatform::OplWrite(uint8_t reg, uint8_t value) { opl_.push_back({Elapsed(), reg, value}); }

void HeadlessPlatform::KeyClick() { clicks_.push_back(Elapsed()); }

void HeadlessPlatform::MouseGetPosition(int& x, int& y) {
  // Without a mouse driver the position always reads 0,0.
  x = mousePresent_ ? mouseX_ : 0;
  y = mousePresent_ ? mouseY_ : 0;
}

void HeadlessPlatform::MouseSetPosition(int x, int y) {
  mouseX_ = std::clamp(x, 0, 639);
  mouseY_ = std::clamp(y, 0, 199);
}

int HeadlessPlatform::MouseButtons() {
  if (!mousePresent_) return 0;
  // Reading the buttons while a click is held marks the click as seen, which lets the next Idle
  // release it.
  if (clickHeld_) clickSeen_ = true;
  return buttons_;
}

void HeadlessPlatform::EndProgram(int status) {
  // Finish flushes the text stream before the exception unwinds to whoever catches ProgramEnded.
  Stream().Finish();
  narrator_.Idle();  // what was said last is still spoken
  throw ProgramEnded{status};
}

std::string HeadlessPlatform::ScreenText() const {
  std::string out;
  for (int r = 1; r <= TextScreen::kRows; ++r) {
    std::string line;
    // Rows and columns count from 1. Each cell's CP437 character becomes UTF-8, and trailing
    // blanks are removed below.
    for (int c = 1; c <= TextScreen::kCols; ++c) line += Cp437ToUtf8(text_.At(r, c).ch);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + '\n';
  }
  return out;
}

// Text the transcript writer still holds is appended, so the result includes the last unfinished
// line.
std::string HeadlessPlatform::Transcript() const { return transcriptText_.str() + transcript_.Pending(); }

}  // namespace qv
