// Pictures written as PNG files: RGB images and the VGA screen through its DAC palette.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/screen_pixels.h"

namespace qv {

// Three bytes a pixel, row by row from the top. False when the file cannot be written.
bool WriteRgbPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

// The 320 x 200 screen, its colour indexes shown through the DAC. False when the file cannot
// be written.
bool WriteVgaPng(const std::string& path, const VgaPixels& pixels, const std::array<DacColour, 256>& dac);

// The 80 x 25 text screen in the 8 x 8 text font, each pixel row shown twice (640 x 400, the
// shape of the screen on a monitor), blinking text shown. False when the file cannot be written.
bool WriteTextScreenPng(const std::string& path, const TextScreen& text);

}  // namespace qv
