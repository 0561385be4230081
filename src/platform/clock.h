// The game's clocks. The game paces itself on the 18.2 Hz BIOS tick, so every front end
// hands out times quantised to it: the time of day and the elapsed time are both derived
// from one count of seconds since the clock started, and so always tick together.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

// Times are counted in whole periods (ticks, frames) as integers. A period's boundary is always
// k × period computed the same way, so the count goes up by exactly one at each boundary
// however large the time grows; a fixed slack on a quotient would stop the count once the
// quotient's rounding step outgrows the slack.
// The number of whole periods in `seconds`: the largest k with k × period ≤ seconds.
int64_t WholePeriods(double seconds, double period);
// The first boundary after `seconds`.
double NextBoundary(double seconds, double period);

struct GameClock {
  double startOfDay = 0;  // seconds since midnight when the clock started

  // Seconds since the start, quantised to the tick.
  static double Elapsed(double sinceStart);
  // Seconds since midnight, quantised to the tick, wrapping at midnight.
  double TimeOfDay(double sinceStart) const;
  // The moment (in seconds since the start) of the next tick after sinceStart, or of the
  // `ticks`-th one.
  static double NextTick(double sinceStart, int64_t ticks = 1);
  // The moment (in seconds since the start) at which a rest begun at sinceStart by
  // Platform::IdleUntil(elapsed) ends: the first tick at which the Elapsed clock reaches
  // `elapsed`, and the next tick at the earliest; infinity when `elapsed` is (nothing is due).
  static double TickReaching(double elapsed, double sinceStart);
};

// Seconds since local midnight, from the system clock.
double LocalSecondsSinceMidnight();
// Today's local date as "MM-DD-YYYY".
std::string LocalDateText();

}  // namespace qv
