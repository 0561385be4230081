// The teleprinter: a clean transcript on standard output for screen readers, pipes and
// scripts: the platform's text stream, as it goes out. Each request for a typed line or a one-key answer
// takes exactly one line of input; key polls find nothing, and pauses and tunes run on a virtual clock, so
// they take no real time. End of input ends the program with status 0.
#pragma once

#include <istream>
#include <ostream>

#include "platform/clock.h"
#include "platform/platform.h"

namespace qv {

class PlainPlatform : public Platform {
 public:
  // inputIsTerminal: the terminal echoes what the player types, so the transcript leaves it
  // out; from a file or a pipe the typed line is shown after its prompt instead.
  PlainPlatform(std::istream& in, std::ostream& out, std::ostream& err, bool inputIsTerminal = false);

  std::string ReadKey() override { return {}; }
  bool LineMode() const override { return true; }
  std::string ReadLine() override;

  double TimeOfDay() override { return clock_.TimeOfDay(now_); }
  double Elapsed() override { return GameClock::Elapsed(now_); }
  double WallTimeOfDay() override { return LocalSecondsSinceMidnight(); }
  std::string DateText() override { return LocalDateText(); }
  void Idle() override;
  bool SkipTicks(int64_t ticks) override;

  // The transcript on standard output is the text stream.
  void StreamText(std::string_view utf8) override { out_ << utf8; }

  [[noreturn]] void EndProgram(int status) override;

 private:
  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  GameClock clock_;
  double now_ = 0;         // virtual seconds since start
  double lastLineAt_ = 0;  // when the game last asked for a line
};

}  // namespace qv
