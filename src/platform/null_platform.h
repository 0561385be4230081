// A PC with no devices, for tools that run the game's own code on a scratch game (the data
// compiler's checks): nobody types, the clock is virtual and moves one tick per wait, and
// what the game prints is kept as a teleprinter transcript. Once the game has waited a minute
// of virtual time in all, with nobody to answer, it ends with status 0.
#pragma once

#include <sstream>
#include <string>

#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/transcript.h"

namespace qv {

class NullPlatform : public Platform {
 public:
  // Everything printed since start as a teleprinter would show it (line ends as '\n').
  std::string Transcript() const;

  std::string ReadKey() override { return {}; }
  double TimeOfDay() override { return clock_.TimeOfDay(now_); }
  double Elapsed() override { return GameClock::Elapsed(now_); }
  std::string DateText() override { return "06-15-2026"; }
  void Idle() override;
  [[noreturn]] void EndProgram(int status) override;

 protected:
  void OnTextPrinted(std::string_view cp437) override { transcript_.TextPrinted(text_, cp437); }
  void OnTextCleared() override { transcript_.TextCleared(text_); }

 private:
  static constexpr double kGiveUpSeconds = 60;
  GameClock clock_{12 * 3600.0};
  double now_ = 0;  // virtual seconds since start
  std::ostringstream transcriptText_;
  TranscriptWriter transcript_{transcriptText_};
};

}  // namespace qv
