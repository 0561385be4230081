// The colour printer over arbitrary text: colour codes, ANSI sequences, control characters and
// any byte at all. The first byte chooses monochrome and upper-case text. The cursor must stay
// on the 80x25 screen, and nothing printed may reach a teleprinter as an escape sequence.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_game.h"
#include "textlib/textlib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  qv::fuzz::FuzzGame f;
  f.g.settings.MonoText = data[0] & 1;
  f.g.settings.UpperCaseText = (data[0] >> 1) & 1;
  qv::InitAnsiColors(f.g);
  // Printed once whole and once split in two, since escape and code state may span calls.
  qv::PrintColored(f.g, text);
  qv::PrintColored(f.g, text.substr(0, text.size() / 2));
  qv::PrintColored(f.g, text.substr(text.size() / 2));

  const qv::TextScreen& screen = f.pc.Text();
  // 1-based; a glyph in the last column leaves the cursor just past the edge.
  if (screen.Row() < 1 || screen.Row() > 25 || screen.Col() < 1 || screen.Col() > 81) __builtin_trap();
  for (char c : f.pc.Transcript())
    if (c == '\x1b' || (static_cast<unsigned char>(c) < 32 && c != '\n')) __builtin_trap();
  const std::string plain = qv::StripColorCodes(text);
  if (plain.size() > text.size()) __builtin_trap();
  return 0;
}
