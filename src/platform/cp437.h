// The PC's character set (code page 437) and its Unicode equivalents.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The Unicode code point shown for a CP437 byte (0 is a blank, 1-31 and 127 their glyphs).
char32_t Cp437ToUnicode(uint8_t ch);
// The same as UTF-8 text.
std::string Cp437ToUtf8(uint8_t ch);
// The CP437 byte for a Unicode code point, or 0 when the character set has none.
uint8_t UnicodeToCp437(char32_t cp);

// One character read from the front of UTF-8 text. `length` is the number of bytes it takes:
// 0 when the text ends in the middle of a character (more bytes may follow); 1 with
// `valid` false for a byte that cannot start or continue a character.
struct Utf8Char {
  char32_t cp = 0;
  size_t length = 0;
  bool valid = false;
};
Utf8Char NextUtf8Char(std::string_view utf8);

// Typed or scripted UTF-8 text as CP437 bytes: characters the PC's set lacks, control
// characters and broken bytes are dropped.
std::string Utf8ToCp437Text(std::string_view utf8);

}  // namespace qv
