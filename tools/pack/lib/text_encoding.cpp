#include "text_encoding.h"

#include <cstdio>

#include "platform/cp437.h"

namespace qv::pack {

namespace {

std::string CodePointName(char32_t cp) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
  return name;
}

// Decodes the UTF-8 sequence that starts at text[i] and moves i past it; false when the bytes
// there are not a well-formed sequence (overlong forms and surrogates included).
bool DecodeUtf8(std::string_view text, size_t& i, char32_t& cp) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = 0;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, cp = lead & 0x1F, smallest = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, cp = lead & 0x0F, smallest = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, cp = lead & 0x07, smallest = 0x10000;
  else return false;
  if (i + length > text.size()) return false;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  i += length;
  return true;
}

}  // namespace

bool SourceLineToCp437(std::string_view utf8, std::string& cp437, std::string& error) {
  cp437.clear();
  size_t i = 0;
  while (i < utf8.size()) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      cp437 += utf8[i++];
      continue;
    }
    const size_t at = i;
    char32_t cp = 0;
    if (!DecodeUtf8(utf8, i, cp)) {
      error = "malformed UTF-8 at byte " + std::to_string(at + 1) + " of the line";
      return false;
    }
    const uint8_t byte = UnicodeToCp437(cp);
    if (byte == 0) {
      error = "character " + CodePointName(cp) + " has no form in the PC character set";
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
    if (byte < 0x80) out += c;
    else out += Cp437ToUtf8(byte);
  }
  return out;
}

}  // namespace qv::pack
