// The glyphs the window and the browser draw the 80×25 text screen with.
#pragma once

#include <array>
#include <cstdint>

namespace qv {

extern const std::array<std::array<uint8_t, 8>, 256> kTextGlyphs;

}  // namespace qv
