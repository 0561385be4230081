#include "platform/clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/platform.h"

namespace qv {

namespace {
constexpr double kDaySeconds = 86400;
// Times that land a hair below a tick because of rounding still count as that tick.
constexpr double kTickSlack = 1e-9;

double WholeTicks(double seconds) { return std::floor(seconds / kTickSeconds + kTickSlack); }

std::tm LocalNow(double* secondsSinceMidnight) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  if (secondsSinceMidnight != nullptr)
    *secondsSinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec * 1e-9;
  return local;
}
}  // namespace

double GameClock::Elapsed(double sinceStart) const { return WholeTicks(sinceStart) * kTickSeconds; }

double GameClock::TimeOfDay(double sinceStart) const {
  const double t = WholeTicks(startOfDay + Elapsed(sinceStart)) * kTickSeconds;
  return t - std::floor(t / kDaySeconds) * kDaySeconds;
}

double GameClock::NextTick(double sinceStart, int64_t ticks) {
  return (WholeTicks(sinceStart) + static_cast<double>(ticks)) * kTickSeconds;
}

double LocalSecondsSinceMidnight() {
  double seconds = 0;
  LocalNow(&seconds);
  return seconds;
}

std::string LocalDateText() {
  const std::tm local = LocalNow(nullptr);
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
  return text;
}

}  // namespace qv
