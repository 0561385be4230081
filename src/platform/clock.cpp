/*
 * Turns a count of seconds into whole BIOS ticks and derives from it the game's quantised elapsed
 * time, time of day and wake-up moments, and reads the local wall clock. WholePeriods is the base:
 * NextBoundary, Elapsed, TimeOfDay, NextTick and TickReaching all round through it, so they agree
 * on where each tick begins.
 */
#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/platform.h"

namespace qv {

namespace {
constexpr double kDaySeconds = 86400;

double WholeTicks(double seconds) { return static_cast<double>(WholePeriods(seconds, kTickSeconds)); }

// Reads the real-time clock and breaks it into local time; when a pointer is given, it also fills
// in seconds since midnight, including the nanoseconds.
std::tm LocalNow(double* secondsSinceMidnight) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  if (secondsSinceMidnight != nullptr)
    *secondsSinceMidnight =
        local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(now.tv_nsec) * 1e-9;
  return local;
}
}  // namespace

int64_t WholePeriods(double seconds, double period) {
  // Example: with period 0.5 and seconds 1.2, floor(2.4) gives 2; 3 × 0.5 = 1.5 is past 1.2 and 2
  // × 0.5 = 1.0 is not, so 2 stands.
  auto k = static_cast<int64_t>(std::floor(seconds / period));
  // The quotient may be one off either way; the boundaries themselves decide.
  while (static_cast<double>(k + 1) * period <= seconds) ++k;
  while (static_cast<double>(k) * period > seconds) --k;
  return k;
}

double NextBoundary(double seconds, double period) {
  return static_cast<double>(WholePeriods(seconds, period) + 1) * period;
}

double GameClock::Elapsed(double sinceStart) { return WholeTicks(sinceStart) * kTickSeconds; }

double GameClock::TimeOfDay(double sinceStart) const {
  // The elapsed part is already on the tick grid, but adding startOfDay moves it off, so the sum
  // is quantised again from midnight.
  const double t = WholeTicks(startOfDay + Elapsed(sinceStart)) * kTickSeconds;
  // This wraps into [0, 86400); for example 90000 becomes 3600.
  return t - std::floor(t / kDaySeconds) * kDaySeconds;
}

double GameClock::NextTick(double sinceStart, int64_t ticks) {
  // NOLINTNEXTLINE(readability-suspicious-call-argument): the tick is the period, not the time
  return static_cast<double>(WholePeriods(sinceStart, kTickSeconds) + ticks) * kTickSeconds;
}

double GameClock::TickReaching(double elapsed, double sinceStart) {
  // A positive infinity is passed back as it is (nothing is due); a negative one waits one tick.
  if (std::isinf(elapsed)) return elapsed > 0 ? elapsed : NextTick(sinceStart);
  const double tickAtOrBefore = NextTick(elapsed, 0);
  // If elapsed falls exactly on a tick, that tick is used; otherwise it is the next one. Example:
  // elapsed 0.1 gives a tick at about 0.0549, which is too early, so the result is about 0.1099.
  const double reached = tickAtOrBefore >= elapsed ? tickAtOrBefore : NextTick(elapsed);
  // A rest always lasts at least until the tick after sinceStart.
  return std::max(reached, NextTick(sinceStart));
}

double LocalSecondsSinceMidnight() {
  double seconds = 0;
  LocalNow(&seconds);
  return seconds;
}

std::string LocalDateText() {
  const std::tm local = LocalNow(nullptr);
  char text[32];
  // tm_mon counts from 0 and tm_year from 1900.
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
  return text;
}

}  // namespace qv
