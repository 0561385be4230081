#include "frontends/plain/plain_platform.h"

#include <cstdlib>
#include <string>

#include "platform/cp437.h"

namespace qv {

namespace {
// A game that polls for keys this long in virtual time without asking for a line waits for
// something line input can never give; stop rather than spin for ever.
constexpr double kStuckSeconds = 24 * 3600.0;
// Far more than any prompt of the game takes.
constexpr size_t kMaxLineBytes = 4096;
}  // namespace

PlainPlatform::PlainPlatform(std::istream& in, std::ostream& out, std::ostream& err, bool inputIsTerminal)
    : in_(in), out_(out), err_(err) {
  clock_.startOfDay = LocalSecondsSinceMidnight();
  Stream().SetEchoTyping(!inputIsTerminal);
}

std::string PlainPlatform::ReadLine() {
  Stream().FlushPending();
  out_.flush();
  lastLineAt_ = now_;
  // One line, of which only the first kMaxLineBytes are kept: no input can make it grow
  // without bound.
  std::string line;
  bool gotAny = false;
  char c = 0;
  while (in_.get(c)) {
    gotAny = true;
    if (c == '\n') break;
    if (line.size() < kMaxLineBytes) line += c;
  }
  if (!gotAny) EndProgram(0);
  return Utf8ToCp437Text(line);
}

void PlainPlatform::Idle() {
  now_ = GameClock::NextTick(now_);
  if (now_ - lastLineAt_ > kStuckSeconds) {
    SetExitMessage("quorvex: the game waits for a key press, which line input cannot give; stopping");
    EndProgram(1);
  }
}

bool PlainPlatform::SkipTicks(int64_t ticks) {
  // Nothing is heard and no key can come, so a tune or a pause is only time passing. It is
  // not the game polling for a key either, so it does not count towards being stuck.
  if (ticks <= 0) return true;
  const double before = now_;
  now_ = GameClock::NextTick(now_, ticks);
  lastLineAt_ += now_ - before;
  return true;
}

void PlainPlatform::EndProgram(int status) {
  Stream().Finish();
  out_.flush();
  if (!ExitMessage().empty()) err_ << ExitMessage() << '\n';
  err_.flush();
  std::exit(status);
}

}  // namespace qv
