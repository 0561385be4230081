// The game's screens as colour pixels, for the front ends that show them as a picture (the
// window and the browser): the VGA screen through the DAC palette, the 80×25 text screen with
// the 8×8 glyphs. Pixels are 32-bit words in the byte order the front end's display takes.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace qv {

inline constexpr int kVgaWidth = 320, kVgaHeight = 200;
// The text screen drawn with 8×8 cells.
inline constexpr int kTextCellWidth = 8, kTextCellHeight = 8;
inline constexpr int kTextPixelsWidth = TextScreen::kCols * kTextCellWidth;    // 640
inline constexpr int kTextPixelsHeight = TextScreen::kRows * kTextCellHeight;  // 200

// kArgb: 0xAARRGGBB (SDL's ARGB8888); kAbgr: 0xAABBGGRR, which is R, G, B, A in memory on a
// little-endian machine (a canvas's ImageData).
enum class PixelOrder { kArgb, kAbgr };

// A DAC entry as an opaque pixel: each 6-bit level v becomes the 8-bit v<<2 | v>>4.
uint32_t DacPixel(const DacColor& c, PixelOrder order);

// Rows firstRow..lastRow of the VGA screen through the palette into out (320×200 pixels).
void DrawVgaRows(const std::array<uint8_t, kVgaWidth * kVgaHeight>& vga, const std::array<DacColor, 256>& dac,
                 int firstRow, int lastRow, PixelOrder order, uint32_t* out);

// The whole text screen with its cursor (an underline) into out (640×200 pixels).
void DrawTextScreen(const TextScreen& text, PixelOrder order, uint32_t* out);

// What a front end last showed, to tell which rows of the screen changed since.
class ShownScreen {
 public:
  using Vga = std::array<uint8_t, kVgaWidth * kVgaHeight>;
  using Dac = std::array<DacColor, 256>;

  // The rows changed since Remember, as first..last (first > last: none): all of them after
  // ForceRedraw, a change of mode or palette, or any change of the text screen (its cursor
  // included); otherwise the VGA rows that differ.
  void ChangedRows(bool vgaMode, const Vga& vga, const Dac& dac, const TextScreen& text, int& first,
                   int& last) const;
  void Remember(bool vgaMode, const Vga& vga, const Dac& dac, const TextScreen& text);
  void ForceRedraw() { forceRedraw_ = true; }

 private:
  Vga vga_{};
  Dac dac_{};
  uint64_t textVersion_ = ~0ULL;
  bool vgaMode_ = false;
  bool forceRedraw_ = true;
};

}  // namespace qv
