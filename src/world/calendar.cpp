/*
 * Reads the platform's date text with the month in the first two characters, the day at positions
 * 3 and 4 and the year in the last four, and answers 1 only inside the window the header names.
 * Text shorter than ten characters answers 0.
 */
#include "world/calendar.h"

#include <string>

#include "basic/classic_numbers.h"

namespace qv {

int InDateWindow(Game& g) {
  const std::string date = g.platform->DateText();
  if (date.size() < 10) return 0;
  const int year = static_cast<int>(ReadNumber(date.substr(date.size() - 4)));
  const int month = static_cast<int>(ReadNumber(date.substr(0, 2)));
  const int day = static_cast<int>(ReadNumber(date.substr(3, 2)));
  if (year != 1999) return 0;
  if (month == 10) return 1;
  return month == 11 && day <= 15 ? 1 : 0;
}

}  // namespace qv
