// The teleprinter: a clean transcript on standard output for screen readers, pipes and
// scripts. Each request for a typed line or a one-key answer takes exactly one line of
// input; key polls find nothing, and pauses and tunes run on a virtual clock, so they take
// no real time. End of input ends the program with status 0.
#pragma once

#include <istream>
#include <ostream>

#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/transcript.h"

namespace qv {

class PlainPlatform : public Platform {
 public:
  PlainPlatform(std::istream& in, std::ostream& out, std::ostream& err);

  std::string ReadKey() override { return {}; }
  bool LineMode() const override { return true; }
  std::string ReadLine() override;

  double TimeOfDay() override { return clock_.TimeOfDay(now_); }
  double Elapsed() override { return GameClock::Elapsed(now_); }
  double WallTimeOfDay() override { return LocalSecondsSinceMidnight(); }
  std::string DateText() override { return LocalDateText(); }
  void Idle() override;
  bool SkipTicks(int64_t ticks) override;

  void TextPrinted(std::string_view cp437) override { transcript_.TextPrinted(text_, cp437); }
  void TextCleared() override { transcript_.TextCleared(text_); }

  [[noreturn]] void EndProgram(int status) override;

 private:
  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  TranscriptWriter transcript_;
  GameClock clock_;
  double now_ = 0;         // virtual seconds since start
  double lastLineAt_ = 0;  // when the game last asked for a line
};

}  // namespace qv
