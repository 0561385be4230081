#include "platform/screen_pixels.h"

#include <algorithm>
#include <cstring>

#include "platform/text_font.h"

namespace qv {

namespace {

// The sixteen text-mode colours, as 8-bit RGB.
constexpr std::array<uint32_t, 16> kTextColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

uint32_t Opaque(uint32_t r, uint32_t g, uint32_t b, PixelOrder order) {
  return order == PixelOrder::kArgb ? 0xFF000000u | r << 16 | g << 8 | b : 0xFF000000u | b << 16 | g << 8 | r;
}

uint32_t RgbPixel(uint32_t rgb, PixelOrder order) {
  return Opaque(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255, order);
}

}  // namespace

uint32_t DacPixel(const DacColor& c, PixelOrder order) {
  const auto to8 = [](uint8_t v) { return static_cast<uint32_t>((v & 63) << 2 | (v & 63) >> 4); };
  return Opaque(to8(c.r), to8(c.g), to8(c.b), order);
}

void DrawVgaRows(const std::array<uint8_t, kVgaWidth * kVgaHeight>& vga, const std::array<DacColor, 256>& dac,
                 int firstRow, int lastRow, PixelOrder order, uint32_t* out) {
  std::array<uint32_t, 256> colours{};
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = DacPixel(dac[i], order);
  for (int y = std::max(firstRow, 0); y <= lastRow && y < kVgaHeight; ++y)
    for (int x = 0; x < kVgaWidth; ++x) {
      const auto at = static_cast<size_t>(y * kVgaWidth + x);
      out[at] = colours[vga[at]];
    }
}

void DrawTextScreen(const TextScreen& text, PixelOrder order, uint32_t* out) {
  for (int r = 0; r < TextScreen::kRows; ++r)
    for (int c = 0; c < TextScreen::kCols; ++c) {
      const TextCell& cell = text.At(r + 1, c + 1);
      const uint32_t fg = RgbPixel(kTextColours[cell.attr & 15], order);
      const uint32_t bg = RgbPixel(kTextColours[(cell.attr >> 4) & 7], order);
      const bool cursor = text.CursorVisible() && text.Row() == r + 1 && text.Col() == c + 1;
      for (int y = 0; y < kTextCellHeight; ++y) {
        uint8_t bits = kTextGlyphs[cell.ch][static_cast<size_t>(y)];
        if (cursor && y == kTextCellHeight - 1) bits = 0xFF;
        uint32_t* row =
            &out[static_cast<size_t>((r * kTextCellHeight + y) * kTextPixelsWidth + c * kTextCellWidth)];
        for (int x = 0; x < kTextCellWidth; ++x) row[x] = (bits & (0x80 >> x)) != 0 ? fg : bg;
      }
    }
}

void ShownScreen::ChangedRows(bool vgaMode, const Vga& vga, const Dac& dac, const TextScreen& text,
                              int& first, int& last) const {
  first = 0;
  last = kVgaHeight - 1;
  if (forceRedraw_ || vgaMode_ != vgaMode) return;
  if (!vgaMode) {
    if (textVersion_ == text.Version()) first = kVgaHeight;
    return;
  }
  if (std::memcmp(dac_.data(), dac.data(), sizeof dac) != 0) return;
  const auto rowChanged = [&](int y) {
    const auto at = static_cast<size_t>(y * kVgaWidth);
    return std::memcmp(&vga_[at], &vga[at], kVgaWidth) != 0;
  };
  while (first < kVgaHeight && !rowChanged(first)) ++first;
  while (last > first && !rowChanged(last)) --last;
}

void ShownScreen::Remember(bool vgaMode, const Vga& vga, const Dac& dac, const TextScreen& text) {
  vga_ = vga;
  dac_ = dac;
  textVersion_ = text.Version();
  vgaMode_ = vgaMode;
  forceRedraw_ = false;
}

}  // namespace qv
