// The PC's character set (code page 437) and its Unicode equivalents.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

// The Unicode code point shown for a CP437 byte (0 is a blank, 1-31 and 127 their glyphs).
char32_t Cp437ToUnicode(uint8_t ch);
// The same as UTF-8 text.
std::string Cp437ToUtf8(uint8_t ch);
// The CP437 byte for a Unicode code point, or 0 when the character set has none.
uint8_t UnicodeToCp437(char32_t cp);

}  // namespace qv
