// What the picture code keeps for the whole run: the panel font and the palette saved by the
// last fade-out.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace qv {

struct PictureState {
  static constexpr int kGlyphBytes = 35;  // 7 rows of 5 pixels
  std::array<uint8_t, 256 * kGlyphBytes> font{};
  std::array<DacColour, 256> savedPalette{};
};

}  // namespace qv
