#include "platform/headless/vga_png.h"

#include <png.h>

#include <cstring>

namespace qv {

bool WriteVgaPng(const std::string& path, const std::array<uint8_t, 320 * 200>& pixels,
                 const std::array<DacColor, 256>& dac) {
  std::array<uint8_t, 256 * 3> colormap{};
  for (size_t i = 0; i < dac.size(); ++i) {
    colormap[3 * i] = DacLevelTo8Bit(dac[i].r);
    colormap[3 * i + 1] = DacLevelTo8Bit(dac[i].g);
    colormap[3 * i + 2] = DacLevelTo8Bit(dac[i].b);
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = 320;
  image.height = 200;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 256;
  const bool ok = png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 320, colormap.data()) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace qv
