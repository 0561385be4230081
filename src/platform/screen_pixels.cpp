/*
 * Converts the VGA and text screens into opaque 32-bit pixels in the byte order a front end asks
 * for, and keeps the timing and change bookkeeping that decides when it redraws. VGA colours come
 * from the DAC, each 6-bit level widened by DacLevelTo8Bit, and text colours from a 0xRRGGBB
 * table. FramePacer and the blink helpers share one clock in seconds. ShownScreen holds a copy of
 * what was last drawn: ChangedRows compares against it, and Remember replaces it after each draw.
 */
#include "platform/screen_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/text_font.h"

namespace qv {

namespace {

uint32_t Opaque(uint32_t r, uint32_t g, uint32_t b, PixelOrder order) {
  // Alpha is always 0xFF; kAbgr only swaps where red and blue go.
  return order == PixelOrder::kArgb ? 0xFF000000u | r << 16 | g << 8 | b : 0xFF000000u | b << 16 | g << 8 | r;
}

uint32_t RgbPixel(uint32_t rgb, PixelOrder order) {
  return Opaque(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255, order);
}

}  // namespace

uint32_t DacPixel(const DacColour& c, PixelOrder order) {
  return Opaque(DacLevelTo8Bit(c.r), DacLevelTo8Bit(c.g), DacLevelTo8Bit(c.b), order);
}

void DrawVgaRows(const std::array<uint8_t, kVgaWidth * kVgaHeight>& vga,
                 const std::array<DacColour, 256>& dac, int firstRow, int lastRow, PixelOrder order,
                 uint32_t* out) {
  std::array<uint32_t, 256> colours{};
  // The 256 palette entries are converted once per call, so each pixel is one table lookup.
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = DacPixel(dac[i], order);
  // Rows outside 0..kVgaHeight-1 are skipped; firstRow > lastRow draws nothing.
  for (int y = std::max(firstRow, 0); y <= lastRow && y < kVgaHeight; ++y)
    for (int x = 0; x < kVgaWidth; ++x) {
      const auto at = static_cast<size_t>(y * kVgaWidth + x);
      out[at] = colours[vga[at]];
    }
}

// For example 0.6 s gives floor(2.4) = 2, an even turn, so shown; 0.8 s gives 3, so hidden.
bool BlinkShownAt(double seconds) { return static_cast<long>(std::floor(seconds / kBlinkSeconds)) % 2 == 0; }

double NextBlinkTurnAfter(double seconds) {
  // For example 0.6 s gives (2 + 1) * 0.25 = 0.75 s.
  return (std::floor(seconds / kBlinkSeconds) + 1) * kBlinkSeconds;
}

void DrawTextScreen(const TextScreen& text, bool blinkShown, PixelOrder order, uint32_t* out) {
  for (int r = 0; r < TextScreen::kRows; ++r)
    for (int c = 0; c < TextScreen::kCols; ++c) {
      const TextCell& cell = text.At(r + 1, c + 1);
      const uint32_t bg = RgbPixel(kTextColours[(cell.attr >> 4) & 7], order);
      // A hidden blinking cell draws its ink in the background colour, so only the background
      // shows.
      const bool hidden = (cell.attr & 0x80) != 0 && !blinkShown;
      const uint32_t fg = hidden ? bg : RgbPixel(kTextColours[cell.attr & 15], order);
      const bool cursor = text.CursorVisible() && text.Row() == r + 1 && text.Col() == c + 1;
      for (int y = 0; y < kTextCellHeight; ++y) {
        uint8_t bits = kTextGlyphs[cell.ch][static_cast<size_t>(y)];
        // The cursor is the cell's last pixel row, fully lit in the ink colour.
        if (cursor && y == kTextCellHeight - 1) bits = 0xFF;
        uint32_t* row =
            &out[static_cast<size_t>((r * kTextCellHeight + y) * kTextPixelsWidth + c * kTextCellWidth)];
        for (int x = 0; x < kTextCellWidth; ++x) row[x] = (bits & (0x80 >> x)) != 0 ? fg : bg;
      }
    }
}

double FramePacer::Wake(double wake, double now, bool changed, bool textBlinks) const {
  // Wake only ever brings the wake time earlier, never later.
  if (changed) wake = std::min(wake, lastShown_ + kFrameSeconds);
  if (textBlinks) wake = std::min(wake, NextBlinkTurnAfter(now));
  return wake;
}

// For example now = 0.02 s gives floor(1.4) + 1 = 2, so 2/70 ≈ 0.0286 s.
double FramePacer::NextRetrace(double now) { return (std::floor(now / kFrameSeconds) + 1) * kFrameSeconds; }

void ShownScreen::ChangedRows(bool vgaMode, const VgaPixels& vga, const Dac& dac, const TextScreen& text,
                              bool blinkShown, int& first, int& last) const {
  first = 0;
  last = kVgaHeight - 1;
  // first = 0 and last = kVgaHeight - 1 mean the whole screen is redrawn.
  if (forceRedraw_ || vgaMode_ != vgaMode) return;
  if (!vgaMode) {
    // A turn of the blink counts only when some cell is blinking.
    const bool blinkTurned = blinkShown != blinkShown_ && text.AnyBlinking();
    // first = kVgaHeight with last = kVgaHeight - 1 means no rows changed.
    if (textVersion_ == text.Version() && !blinkTurned) first = kVgaHeight;
    return;
  }
  // A palette change recolours every row, so the full range stands.
  if (std::memcmp(dac_.data(), dac.data(), sizeof dac) != 0) return;
  const auto rowChanged = [&](int y) {
    const auto at = static_cast<size_t>(y * kVgaWidth);
    return std::memcmp(&vga_[at], &vga[at], kVgaWidth) != 0;
  };
  while (first < kVgaHeight && !rowChanged(first)) ++first;
  while (last > first && !rowChanged(last)) --last;
}

void ShownScreen::Remember(bool vgaMode, const VgaPixels& vga, const Dac& dac, const TextScreen& text,
                           bool blinkShown) {
  vga_ = vga;
  dac_ = dac;
  textVersion_ = text.Version();
  vgaMode_ = vgaMode;
  blinkShown_ = blinkShown;
  // Later calls compare row by row until ForceRedraw is called again.
  forceRedraw_ = false;
}

}  // namespace qv
