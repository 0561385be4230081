// Numbers with the classic semantics the game's data and saved games were written with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Reads a decimal number the classic way: leading blanks are skipped, an optional sign, digits
// with an optional point and exponent; reading stops at the first character that cannot
// continue the number. Text that does not start with a number reads as 0.
double ReadNumber(std::string_view text);

// Writes a number the classic way: a non-negative number gets a leading blank, a negative
// one its minus sign; whole numbers have no point; others are written in the shortest form
// that reads back as the same single-precision value.
std::string NumberText(double value);

// The number as above but without the leading blank.
std::string NumberTextTrimmed(double value);

// Rounds half to even, as the classic conversion to a whole number does.
int32_t RoundHalfEven(double value);

// Upper- and lower-case copies of ASCII text (bytes above 127 unchanged).
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
// Copy without leading and trailing blanks (spaces only).
std::string TrimBlanks(std::string_view text);

}  // namespace qv
