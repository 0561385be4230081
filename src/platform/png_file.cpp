#include "platform/png_file.h"

#include <png.h>

#include <cstring>

namespace qv {

namespace {

bool WritePng(const std::string& path, png_image& image, const void* pixels, int rowBytes, const void* colormap) {
  image.version = PNG_IMAGE_VERSION;
  const bool ok = png_image_write_to_file(&image, path.c_str(), 0, pixels, rowBytes, colormap) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace

bool WriteRgbPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  return WritePng(path, image, rgb.data(), width * 3, nullptr);
}

bool WriteVgaPng(const std::string& path, const std::array<uint8_t, 320 * 200>& pixels,
                 const std::array<DacColour, 256>& dac) {
  std::array<uint8_t, 256 * 3> colormap{};
  for (size_t i = 0; i < dac.size(); ++i) {
    colormap[3 * i] = DacLevelTo8Bit(dac[i].r);
    colormap[3 * i + 1] = DacLevelTo8Bit(dac[i].g);
    colormap[3 * i + 2] = DacLevelTo8Bit(dac[i].b);
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.width = 320;
  image.height = 200;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 256;
  return WritePng(path, image, pixels.data(), 320, colormap.data());
}

}  // namespace qv
