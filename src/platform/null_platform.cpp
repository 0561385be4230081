/*
 * Idle moves the virtual clock on one tick and ends the program past kGiveUpSeconds; EndProgram
 * finishes the stream before throwing.
 */
#include "platform/null_platform.h"

namespace qv {

// Adds the line the writer still holds.
std::string NullPlatform::Transcript() const { return transcriptText_.str() + transcript_.Pending(); }

void NullPlatform::Idle() {
  now_ = GameClock::NextTick(now_);
  if (now_ > kGiveUpSeconds) EndProgram(0);
}

void NullPlatform::EndProgram(int status) {
  Stream().Finish();
  throw ProgramEnded{status};
}

}  // namespace qv
