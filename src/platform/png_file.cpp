/*
 * Turns pictures into PNG bytes in memory with libpng's simplified writer and hands those bytes to
 * WriteOutputFile. WriteRgbPng writes packed RGB rows. WriteTextScreenPng first draws the text
 * screen into such an RGB buffer, doubling every glyph row, then passes it on. WriteVgaPng writes
 * the VGA colour indexes unchanged, with the DAC turned into an 8-bit colormap. All three go
 * through WritePng, which frees the png_image on success and on failure alike.
 */
#include "platform/png_file.h"

#include <png.h>

#include <cstring>
#include <string>

#include "platform/output_file.h"
#include "platform/text_font.h"

namespace qv {

namespace {

// Encodes the picture in memory and writes it as an output file, which never waits on a FIFO
// and reports a write that failed.
bool WritePng(const std::string& path, png_image& image, const void* pixels, int rowBytes,
              const void* colormap) {
  // libpng refuses an image whose version field is not set.
  image.version = PNG_IMAGE_VERSION;
  png_alloc_size_t size = 0;
  std::string bytes;
  // With a null buffer this call only works out how many bytes the PNG needs.
  bool ok = png_image_write_to_memory(&image, nullptr, &size, 0, pixels, rowBytes, colormap) != 0;
  if (ok) {
    bytes.resize(size);
    ok = png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, rowBytes, colormap) != 0;
    // The second call reports the size it actually wrote, so the string is cut to that.
    bytes.resize(size);
  }
  // Freed on both paths; WriteOutputFile's reason for a failure is dropped and only the bool
  // returned.
  png_image_free(&image);
  std::string why;
  return ok && WriteOutputFile(path, bytes, why);
}

}  // namespace

bool WriteRgbPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // Rows are width * 3 bytes apart, so rgb must hold width * height * 3 bytes.
  return WritePng(path, image, rgb.data(), width * 3, nullptr);
}

bool WriteTextScreenPng(const std::string& path, const TextScreen& text) {
  constexpr int kCell = 8;
  constexpr int kWidth = TextScreen::kCols * kCell;
  constexpr int kHeight = TextScreen::kRows * kCell * 2;
  std::vector<uint8_t> rgb(static_cast<size_t>(kWidth * kHeight * 3));
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Each text row covers 16 pixel rows: for y = 17, row is 1 (screen row 2) and the glyph row
      // is 17 / 2 % 8 = 0.
      const int row = y / (2 * kCell);
      const int col = x / kCell;
      const TextCell& cell = text.At(row + 1, col + 1);
      const uint8_t bits = kTextGlyphs[cell.ch][static_cast<size_t>(y / 2 % kCell)];
      const bool ink = (bits & (0x80 >> (x % kCell))) != 0;
      // Ink uses attribute bits 0-3 and paper bits 4-6; bit 7 is not looked at, so blinking text
      // always shows.
      const uint32_t colour = kTextColours[ink ? cell.attr & 15 : (cell.attr >> 4) & 7];
      uint8_t* pixel = &rgb[static_cast<size_t>((y * kWidth + x) * 3)];
      // Red, green and blue bytes in turn from a 0xRRGGBB colour.
      for (const int shift : {16, 8, 0}) *pixel++ = static_cast<uint8_t>(colour >> shift);
    }
  return WriteRgbPng(path, kWidth, kHeight, rgb);
}

bool WriteVgaPng(const std::string& path, const VgaPixels& pixels, const std::array<DacColour, 256>& dac) {
  std::array<uint8_t, 256 * 3> colormap{};
  for (size_t i = 0; i < dac.size(); ++i) {
    colormap[3 * i] = DacLevelTo8Bit(dac[i].r);
    colormap[3 * i + 1] = DacLevelTo8Bit(dac[i].g);
    colormap[3 * i + 2] = DacLevelTo8Bit(dac[i].b);
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.width = kVgaWidth;
  image.height = kVgaHeight;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 256;
  // One index byte per pixel, so a row is kVgaWidth bytes.
  return WritePng(path, image, pixels.data(), kVgaWidth, colormap.data());
}

}  // namespace qv
