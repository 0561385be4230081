// Runs far longer than any player sits: the virtual clock of the headless and plain front ends
// advances only while the game waits, so a long wait or a long typed script moves it to
// millions of seconds. Every idle loop waits for the next tick; the tick count must keep
// rising there, or the loop spins for ever.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/clock.h"
#include "platform/platform.h"

namespace qv::test {
namespace {

TEST(LongRuns, TheClockTicksOnPastAMillionSeconds) {
  constexpr double kFrameSeconds = 1.0 / 70.0;
  for (const double start : {0.0, 1048575.0, std::ldexp(1.0, 20), 1050000.0, std::ldexp(1.0, 30), 1e12}) {
    SCOPED_TRACE(start);
    double now = start;
    for (int step = 0; step < 50; ++step) {
      const double next = GameClock::NextTick(now);
      ASSERT_GT(next, now);
      EXPECT_EQ(WholePeriods(next, kTickSeconds), WholePeriods(now, kTickSeconds) + 1);
      EXPECT_GT(GameClock::Elapsed(next), GameClock::Elapsed(now));
      const double frame = NextBoundary(now, kFrameSeconds);
      ASSERT_GT(frame, now);
      now = next;
    }
  }
}

}  // namespace
}  // namespace qv::test
