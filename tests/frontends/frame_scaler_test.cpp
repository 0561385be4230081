// Enlarging the screen into the window: nearest pixels for whole-number stretching, sharp
// scaling (blocks of equal size, blended only where one pixel passes to the next) for fit.
#include "frontends/window/frame_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv {
namespace {

TEST(FrameScaler, WholeNumberZoomsDrawEachPixelAsABlock) {
  for (const bool smooth : {false, true}) {
    const std::vector<ScaleStep> steps = ScaleSteps(320, 960, smooth);
    ASSERT_EQ(steps.size(), 960U);
    for (int x = 0; x < 960; ++x) {
      EXPECT_EQ(steps[static_cast<size_t>(x)].a, x / 3) << x;
      EXPECT_EQ(steps[static_cast<size_t>(x)].weightB, 0) << x;
    }
  }
}

TEST(FrameScaler, FitBlendsOnlyWherePixelsMeet) {
  // 200 screen rows into 1080 window rows: blocks of 5 (the whole zoom), then 1000 to 1080.
  const std::vector<ScaleStep> steps = ScaleSteps(200, 1080, true);
  int blended = 0;
  int previous = 0;
  for (const ScaleStep& s : steps) {
    EXPECT_GE(std::min(s.a, s.b), previous) << "rows go down the screen";
    EXPECT_LE(std::max(s.a, s.b), 199);
    if (s.weightB != 0) {
      ++blended;
      EXPECT_EQ(s.b, s.a + 1) << "only neighbours are blended";
    }
    previous = std::min(s.a, s.b);
  }
  // Where two screen rows meet, the blend is as wide as one enlarged pixel (1.08 window rows):
  // one or two window rows; every other row is one screen row's colour.
  EXPECT_GE(blended, 150);
  EXPECT_LE(blended, 2 * 199);
  EXPECT_EQ(steps.front().a, 0);
  EXPECT_EQ(steps.back().a, 199);
}

TEST(FrameScaler, NearestPixelsSkipOrRepeatWithoutBlending) {
  const std::vector<ScaleStep> steps = ScaleSteps(200, 240, false);
  for (const ScaleStep& s : steps) EXPECT_EQ(s.weightB, 0);
  EXPECT_EQ(steps[239].a, 199);
  EXPECT_EQ(steps[6].a, 5);  // 6 × 200 / 240
}

TEST(FrameScaler, BlendsColourByColour) {
  EXPECT_EQ(Blend(0xFF000000u, 0xFFFFFFFFu, 128), 0xFF7F7F7Fu);
  EXPECT_EQ(Blend(0xFF102030u, 0xFF302010u, 0), 0xFF102030u);
  const uint32_t screen[] = {0xFFFF0000u, 0xFF0000FFu,   // row 0: red, blue
                             0xFF00FF00u, 0xFF00FF00u};  // row 1: green
  const std::vector<ScaleStep> columns = {{0, 0, 0}, {0, 1, 128}, {1, 1, 0}};
  uint32_t row[3];
  DrawScaledRow(screen, 2, {0, 1, 128}, columns, row);
  EXPECT_EQ(row[0], 0xFF7F7F00u);  // red and green
  EXPECT_EQ(row[2], 0xFF007F7Fu);  // blue and green
  EXPECT_EQ(row[1], Blend(0xFF7F007Fu, 0xFF00FF00u, 128));
}

}  // namespace
}  // namespace qv
