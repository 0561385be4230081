/*
 * Turns a source length and a shown length into one ScaleStep per shown pixel; DrawScaledRow then
 * fills an output row from those steps, blending at most two columns in each of two screen rows.
 */
#include "frontends/window/frame_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace qv {

std::vector<ScaleStep> ScaleSteps(int source, int shown, bool smooth) {
  std::vector<ScaleStep> steps(static_cast<size_t>(std::max(shown, 0)));
  if (source <= 0 || shown <= 0) return steps;
  // At least 1, so when shown is smaller than source the enlarged picture is the source itself.
  const int whole = std::max(1, shown / source);  // the whole-number enlargement
  const int enlarged = source * whole;
  for (int x = 0; x < shown; ++x) {
    ScaleStep& step = steps[static_cast<size_t>(x)];
    if (!smooth) {
      // The 64-bit product keeps x*source from overflowing; source 320, shown 1000, x 999 gives
      // column 319.
      step.a = step.b = static_cast<int>(static_cast<int64_t>(x) * source / shown);
      continue;
    }
    // The centre of picture pixel x in the enlarged picture's pixels, and the two enlarged
    // pixels either side of it.
    const double at = (x + 0.5) * enlarged / shown - 0.5;
    const double left = std::floor(at);
    // Keeps the edges in range: source 320, shown 1000 gives whole 3, and x 0 has at -0.02, so e0
    // is 0.
    const int e0 = std::clamp(static_cast<int>(left), 0, enlarged - 1);
    const int e1 = std::min(e0 + 1, enlarged - 1);
    step.a = e0 / whole;
    step.b = e1 / whole;
    // Both neighbours inside one block name the same screen pixel, so only block edges blend.
    step.weightB = step.a == step.b || at < 0 ? 0 : static_cast<int>(std::lround((at - left) * 256));
    // A fraction that rounds up to 256 means b alone.
    if (step.weightB >= 256) {
      step.a = step.b;
      step.weightB = 0;
    }
  }
  return steps;
}

void DrawScaledRow(const uint32_t* screen, int screenW, const ScaleStep& row,
                   const std::vector<ScaleStep>& columns, uint32_t* to) {
  const uint32_t* upper = screen + static_cast<std::ptrdiff_t>(row.a) * screenW;
  const uint32_t* lower = screen + static_cast<std::ptrdiff_t>(row.b) * screenW;
  for (const ScaleStep& c : columns) {
    // Blends along the upper row first; the lower row is read only when the row step has a weight.
    uint32_t colour = c.weightB == 0 ? upper[c.a] : Blend(upper[c.a], upper[c.b], c.weightB);
    if (row.weightB != 0)
      colour =
          Blend(colour, c.weightB == 0 ? lower[c.a] : Blend(lower[c.a], lower[c.b], c.weightB), row.weightB);
    *to++ = colour;
  }
}

}  // namespace qv
