// Writes the VGA screen as a PNG picture, its 256 colours shown through the DAC palette.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace qv {

// 6-bit DAC level to 8 bits: v<<2 | v>>4, so 63 becomes 255.
inline uint8_t DacLevelTo8Bit(uint8_t level) {
  return static_cast<uint8_t>((level & 63) << 2 | (level & 63) >> 4);
}

// False when the file cannot be written.
bool WriteVgaPng(const std::string& path, const std::array<uint8_t, 320 * 200>& pixels,
                 const std::array<DacColor, 256>& dac);

}  // namespace qv
