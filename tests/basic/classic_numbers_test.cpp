// The classic number helpers: the game's data, saved games and replies are written with them.
#include "basic/classic_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qv {
namespace {

TEST(ReadNumber, ReadsTheLeadingNumberAndStopsAtTheFirstOtherCharacter) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"32", 32},
      {"  32", 32},  // leading blanks are skipped
      {"32  ", 32},
      {"\t7", 7},
      {"-12", -12},
      {"+12", 12},
      {"12abc", 12},  // reading stops at the first character that cannot continue the number
      {"12 34", 12},
      {"012", 12},
      {"3.5", 3.5},
      {".5", 0.5},
      {"5.", 5},
      {"1.5.2", 1.5},
      {"1E3", 1000},
      {"1e-2", 0.01},
      {"2D2", 200},  // the double-precision exponent letter
      {"7E", 7},     // an exponent without digits is not part of the number
      {"7E+", 7},
      {"", 0},  // text that does not start with a number reads as 0
      {"abc", 0},
      {"-", 0},
      {".", 0},
      {"- 5", 0},
      {"1001998", 1001998},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadNumber, ANumberTooLargeReadsAsInfinity) {
  EXPECT_EQ(ReadNumber("1E999"), HUGE_VAL);
  EXPECT_EQ(ReadNumber("-1E999"), -HUGE_VAL);
}

TEST(NumberText, WritesTheClassicForm) {
  const struct {
    double value;
    const char* text;     // NumberText
    const char* trimmed;  // NumberTextTrimmed
  } cases[] = {
      {0, " 0", "0"},                                          // a non-negative number gets a leading blank
      {7, " 7", "7"},          {-7, "-7", "-7"},               // a negative one its minus sign
      {300, " 300", "300"},    {214365, " 214365", "214365"},  // whole numbers have no point
      {1998, " 1998", "1998"}, {0.5, " .5", ".5"},             // no zero before the point
      {-0.5, "-.5", "-.5"},    {2.25, " 2.25", "2.25"},
      {0.1, " .1", ".1"},  // the shortest form that reads back as the same single-precision value
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText(c.value), c.text) << c.value;
    EXPECT_EQ(NumberTextTrimmed(c.value), c.trimmed) << c.value;
  }
}

TEST(NumberText, ReadsBackAsTheSameNumber) {
  for (const double value : {0.0, 1.0, -1.0, 0.5, 12.75, 1001.0, 123456.0, -0.125}) {
    EXPECT_EQ(ReadNumber(NumberText(value)), value) << value;
  }
}

TEST(RoundHalfEven, RoundsToTheNearestWholeNumberWithHalvesToEven) {
  const struct {
    double value;
    int32_t rounded;
  } cases[] = {
      {0.5, 0},  {1.5, 2},   {2.5, 2},           {3.5, 4},
      {-0.5, 0}, {-1.5, -2}, {-2.5, -2},         {0.49, 0},
      {0.51, 1}, {2.4, 2},   {2.6, 3},           {-2.6, -3},
      {7, 7},    {0, 0},     {1e12, 2147483647}, {-1e12, -2147483647 - 1},  // beyond 32 bits: the nearest end
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
  EXPECT_EQ(RoundHalfEven(NAN), 0);
  EXPECT_EQ(RoundHalfEven(HUGE_VAL), 0);
}

}  // namespace
}  // namespace qv
