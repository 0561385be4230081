/*
 * Converts lines between UTF-8 source text and CP437 bytes. ASCII passes through unchanged, and
 * every other character maps to a single byte of the code page.
 */
#include "text_encoding.h"

#include <cstdio>

#include "platform/cp437.h"

namespace qv::pack {

namespace {

std::string CodePointName(char32_t cp) {
  char name[16];
  // Formats the code point with at least four hex digits, as is usual for Unicode names.
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
  return name;
}

}  // namespace

bool SourceLineToCp437(std::string_view utf8, std::string& cp437, std::string& error) {
  cp437.clear();
  size_t i = 0;
  while (i < utf8.size()) {
    const Utf8Char c = NextUtf8Char(utf8.substr(i));
    if (!c.valid) {
      // The reported position is 1-based and counts bytes, not characters.
      error = "malformed UTF-8 at byte " + std::to_string(i + 1) + " of the line";
      return false;
    }
    // Advances by the length of the decoded character, so a multibyte character becomes one output
    // byte.
    i += c.length;
    const uint8_t byte = c.cp < 0x80 ? static_cast<uint8_t>(c.cp) : UnicodeToCp437(c.cp);
    // A result of 0 from the lookup means the character has no mapping. Only a real U+0000 may
    // legitimately become byte 0.
    if (byte == 0 && c.cp != 0) {
      error = "character " + CodePointName(c.cp) + " has no form in the PC character set";
      return false;
    }
    cp437 += static_cast<char>(byte);
  }
  return true;
}

std::string Cp437LineToSource(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    const auto byte = static_cast<uint8_t>(c);
    // Bytes below 0x80 are ASCII and are already valid UTF-8.
    if (byte < 0x80)
      out += c;
    else
      out += Cp437ToUtf8(byte);
  }
  return out;
}

}  // namespace qv::pack
