// The glyphs and colours the 80×25 text screen is drawn with, in the window and in pictures of
// the text screen.
#pragma once

#include <array>
#include <cstdint>

namespace qv {

extern const std::array<std::array<uint8_t, 8>, 256> kTextGlyphs;

// The sixteen text-mode colours, as 8-bit RGB.
inline constexpr std::array<uint32_t, 16> kTextColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace qv
