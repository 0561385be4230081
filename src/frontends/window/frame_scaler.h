// Enlarging the screen into the window's picture. Each column (and each row) of the picture is
// drawn from one pixel of the screen, or from two neighbours blended where the picture passes
// from one to the next.
//
// Sharp scaling first enlarges by the largest whole number that fits, each pixel a block, then
// scales that smoothly to the final size: edges stay crisp, and the blocks come out the same
// size, where nearest-pixel scaling would make some a pixel wider than others.
#pragma once

#include <cstdint>
#include <vector>

namespace qv {

struct ScaleStep {
  int a = 0, b = 0;  // the screen's pixels (columns or rows) drawn from
  int weightB = 0;   // b's share out of 256; 0: a alone
};

// One step for each of `shown` picture pixels drawn from `source` screen pixels: the nearest
// pixel when `smooth` is false, sharp scaling when it is true.
std::vector<ScaleStep> ScaleSteps(int source, int shown, bool smooth);

// Blends two ARGB colours: b's share out of 256.
inline uint32_t Blend(uint32_t a, uint32_t b, int weightB) {
  const auto w = static_cast<uint32_t>(weightB);
  const uint32_t rb = ((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w) >> 8;
  const uint32_t g = ((a & 0x00FF00u) * (256 - w) + (b & 0x00FF00u) * w) >> 8;
  return 0xFF000000u | (rb & 0xFF00FFu) | (g & 0x00FF00u);
}

// Draws one row of the picture into `to`: the screen rows `row` names (the screen is `screenW`
// pixels wide), one colour per column step.
void DrawScaledRow(const uint32_t* screen, int screenW, const ScaleStep& row,
                   const std::vector<ScaleStep>& columns, uint32_t* to);

}  // namespace qv
