// The end of a rest asked for with IdleUntil: a loop that waits for its Elapsed clock to reach a
// moment must find it reached when the rest ends, and must not have been kept asleep past it.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/platform.h"

namespace qv::test {
namespace {

TEST(Clock, ARestEndsAtTheFirstTickThatReachesTheMoment) {
  const double tick = kTickSeconds;
  struct Case {
    const char* what;
    double elapsed, since;
  };
  const Case cases[] = {
      {"a moment on a tick", 40 * tick, 3.3 * tick},
      {"a moment between ticks", 40.5 * tick, 3.3 * tick},
      {"the cursor's turn, 0.1 s after a tick", 12 * tick + 0.1, 12.2 * tick},
      {"a moment just past", 3 * tick, 3.3 * tick},
      {"a moment long past", 1.0, 700.2 * tick},
      {"far into a long run", 1e9 + 0.37, 1e9 - 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double end = GameClock::TickReaching(c.elapsed, c.since);
    EXPECT_GT(end, c.since);
    EXPECT_EQ(end, GameClock::NextTick(std::nextafter(end, 0.0)));  // a tick
    EXPECT_GE(GameClock::Elapsed(end), c.elapsed);
    // No earlier tick after the rest began would have done.
    const double before = GameClock::NextTick(end, -1);
    EXPECT_TRUE(before <= c.since || GameClock::Elapsed(before) < c.elapsed);
  }
}

TEST(Clock, NothingDueMeansNoEndToTheRest) {
  const double never = std::numeric_limits<double>::infinity();
  EXPECT_EQ(GameClock::TickReaching(never, 5.0), never);
  EXPECT_EQ(GameClock::TickReaching(-never, 5.0), GameClock::NextTick(5.0));
}

}  // namespace
}  // namespace qv::test
