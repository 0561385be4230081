#include "frontends/terminal/key_decoder.h"

#include <array>
#include <charconv>

#include "frontends/reader/narrator.h"
#include "platform/cp437.h"
#include "platform/platform.h"

namespace qv {

namespace {

constexpr char kEsc = 27;

struct SequenceKey {
  int code;  // the final letter, or the number before "~"
  uint8_t scan;
};

// Final letters of CSI ("ESC [") and SS3 ("ESC O") sequences.
constexpr std::array<SequenceKey, 7> kLetterKeys = {{
    {'A', key::kScanUp},
    {'B', key::kScanDown},
    {'C', key::kScanRight},
    {'D', key::kScanLeft},
    {'H', key::kScanHome},
    {'F', key::kScanEnd},
    {'Z', key::kScanShiftTab},
}};

// The VT220 editing keys "ESC [ n ~".
constexpr std::array<SequenceKey, 7> kTildeKeys = {{
    {1, key::kScanHome},
    {7, key::kScanHome},
    {4, key::kScanEnd},
    {8, key::kScanEnd},
    {3, key::kScanDelete},
    {5, key::kScanPageUp},
    {6, key::kScanPageDown},
}};

uint8_t Lookup(const std::array<SequenceKey, 7>& table, int code) {
  for (const SequenceKey& k : table)
    if (k.code == code) return k.scan;
  return 0;
}

uint8_t ScanForLetter(char final) { return Lookup(kLetterKeys, final); }

// The number before "~", modifiers after ";" ignored.
uint8_t ScanForTilde(std::string_view params) {
  int n = 0;
  const auto [end, ec] = std::from_chars(params.data(), params.data() + params.size(), n);
  if (ec != std::errc() || (end != params.data() + params.size() && *end != ';')) return 0;
  return Lookup(kTildeKeys, n);
}

DecodedKey Extended(uint8_t scan, size_t length) {
  return {scan != 0 ? key::Extended(scan) : std::string(), length};
}

// An SGR mouse report: "b;x;y" and M for a press, m for a release. Buttons 64 and 65 are the
// wheel turned away and towards the player; anything else (clicks, motion) is dropped.
DecodedKey MouseReport(std::string_view params, char final, size_t length) {
  constexpr int kWheelFlag = 64;
  constexpr int kWheelDown = 1;
  constexpr int kMotionFlag = 32;
  int b = 0;
  const auto [end, ec] = std::from_chars(params.data(), params.data() + params.size(), b);
  DecodedKey k{{}, length};
  if (ec == std::errc() && end != params.data() && final == 'M' && (b & kWheelFlag) != 0 &&
      (b & kMotionFlag) == 0)
    k.wheel = (b & 3) == kWheelDown ? 1 : -1;
  return k;
}

// bytes starts with ESC and holds at least two bytes.
DecodedKey DecodeEscape(std::string_view bytes, bool complete) {
  const char intro = bytes[1];
  if (intro == 'O') {  // SS3: application cursor keys, ESC O A
    if (bytes.size() < 3) return {complete ? std::string(1, kEsc) : std::string(), complete ? 1u : 0u};
    return Extended(ScanForLetter(bytes[2]), 3);
  }
  if (intro != '[') return {std::string(1, kEsc), 1};  // Escape, then the next key on its own
  // CSI: parameter bytes 0x30-0x3F, intermediate bytes 0x20-0x2F, one final byte 0x40-0x7E.
  size_t i = 2;
  while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x3F) ++i;
  if (i == bytes.size()) {
    if (!complete) return {{}, 0};
    return {std::string(1, kEsc), 1};  // a lone ESC followed by typed "[" and digits
  }
  const char final = bytes[i];
  if (final < 0x40 || final > 0x7E) return {std::string(1, kEsc), 1};
  const std::string_view params = bytes.substr(2, i - 2);
  // A bracket right after "[" is the Linux console's function keys (ESC [ [ A): dropped.
  if (final == '[') return {{}, bytes.size() > i + 1 ? i + 2 : (complete ? i + 1 : 0)};
  if (final == '~') return Extended(ScanForTilde(params), i + 1);
  if (!params.empty() && params[0] == '<') return MouseReport(params.substr(1), final, i + 1);
  return Extended(ScanForLetter(final), i + 1);
}

}  // namespace

DecodedKey DecodeTerminalKey(std::string_view bytes, bool complete) {
  if (bytes.empty()) return {};
  const auto b = static_cast<uint8_t>(bytes[0]);
  if (b == kEsc) {
    if (bytes.size() == 1) return {complete ? std::string(1, kEsc) : std::string(), complete ? 1u : 0u};
    return DecodeEscape(bytes, complete);
  }
  if (b == '\r' || b == '\n') return {std::string(1, key::kEnter), 1};
  if (b == 127 || b == 8) return {std::string(1, key::kBackspace), 1};
  if (b == '\t') return {std::string(1, key::kTab), 1};
  // The reader's keys (Ctrl+L, Ctrl+R, Ctrl+T) are taken by the front end; other control
  // characters are dropped.
  if (b == reader_key::kReRead || b == reader_key::kRepeatReply || b == reader_key::kToggleSpeech)
    return {std::string(1, static_cast<char>(b)), 1};
  if (b < 32) return {{}, 1};
  if (b < 127) return {std::string(1, static_cast<char>(b)), 1};
  const Utf8Char c = NextUtf8Char(bytes);
  if (c.length == 0) return {{}, complete ? bytes.size() : 0};
  const uint8_t cp437 = c.valid ? UnicodeToCp437(c.cp) : 0;
  return {cp437 != 0 ? std::string(1, static_cast<char>(cp437)) : std::string(), c.length};
}

}  // namespace qv
