#include "basic/classic_numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace qv {

double ReadNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
  }
  if (!digits) return 0.0;
  size_t end = i;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const size_t expDigits = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    if (j > expDigits) end = j;
  }
  std::string number(text.substr(start, end - start));
  for (char& c : number)
    if (c == 'D' || c == 'd') c = 'e';
  if (number[0] == '+') number.erase(0, 1);
  // The text is a well-formed number by now, so strtod reads all of it (in the C locale the
  // program never leaves); too large gives the signed HUGE_VAL, too small 0. Not every C++
  // library has a floating-point from_chars (the browser build's has none).
  return std::strtod(number.c_str(), nullptr);
}

std::string NumberTextTrimmed(double value) {
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    // Whole numbers are most of what the game writes (every saved record holds 80 of them):
    // written as integers, which costs a tenth of formatting a floating-point value.
    if (value == 0 && std::signbit(value)) return "-0";
    char buf[24];
    const auto written = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(value));
    return std::string(buf, written.ptr);
  }
  const auto single = static_cast<float>(value);
  char buf[64];
  for (int precision = 1; precision <= 9; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(single));
    if (static_cast<float>(std::strtod(buf, nullptr)) == single) break;
  }
  std::string text = buf;
  // The classic form drops the zero before the point: .5 and -.5.
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

std::string NumberText(double value) {
  std::string text = NumberTextTrimmed(value);
  return value >= 0 ? " " + text : text;
}

int32_t RoundHalfEven(double value) {
  if (!std::isfinite(value)) return 0;
  const double clamped = std::fmax(-2147483648.0, std::fmin(2147483647.0, value));
  return static_cast<int32_t>(std::nearbyint(clamped));
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace qv
