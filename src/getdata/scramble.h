// How the lines of the message database are stored. Every line after the index line keeps its
// first character plain, so a reader can sort lines by it before descrambling; every later
// character is shifted forward, within a cyclic range of character codes, by a running key that
// starts afresh on each line. The engine and the data compiler both use these constants.
//
// The range leaves out the control codes (CR and LF above all), so a stored line never contains
// a line end that its plain form did not have; a control character is stored as it is, and the
// key still moves on past it.
#pragma once

#include <string>
#include <string_view>

namespace qv::scramble {

inline constexpr int kKeyStart = 17;   // the key at the first character of every line
inline constexpr int kKeyStep = 5;     // added after each character, the first included
inline constexpr int kKeyBound = 101;  // a key passing this bound ...
inline constexpr int kKeyRestart = 3;  // ... starts again here
inline constexpr int kRangeLow = 32;   // the cyclic range of shifted character codes
inline constexpr int kRangeHigh = 255;
static_assert(kKeyBound + kKeyStep < kRangeHigh - kRangeLow + 1, "a shift wraps at most once");

// Shifts the characters of a line from the second on by the running key: +1 scrambles, -1
// descrambles.
inline std::string ShiftLine(std::string_view line, int direction) {
  constexpr int kSpan = kRangeHigh - kRangeLow + 1;
  std::string out(line);
  int key = kKeyStart;
  for (size_t i = 0; i < out.size(); ++i) {
    const int code = static_cast<unsigned char>(out[i]);
    if (i > 0 && code >= kRangeLow && code <= kRangeHigh) {
      // The key never exceeds the span, so one wrap either way keeps the code in its range
      // (no division: every message read passes through here).
      int offset = code - kRangeLow + direction * key;
      if (offset < 0) offset += kSpan;
      if (offset >= kSpan) offset -= kSpan;
      out[i] = static_cast<char>(kRangeLow + offset);
    }
    key += kKeyStep;
    if (key > kKeyBound) key = kKeyRestart;
  }
  return out;
}

// The stored form of a line as it reads.
inline std::string ScrambleLine(std::string_view plain) { return ShiftLine(plain, +1); }

// The line as it reads, from its stored form.
inline std::string DescrambleLine(std::string_view stored) { return ShiftLine(stored, -1); }

}  // namespace qv::scramble
