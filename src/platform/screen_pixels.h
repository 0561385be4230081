// The game's screens as colour pixels, for the front ends that show them as a picture (the
// window and the browser): the VGA screen through the DAC palette, the 80×25 text screen with
// the 8×8 glyphs. Pixels are 32-bit words in the byte order the front end's display takes.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace qv {

// The text screen drawn with 8×8 cells.
inline constexpr int kTextCellWidth = 8, kTextCellHeight = 8;
inline constexpr int kTextPixelsWidth = TextScreen::kCols * kTextCellWidth;    // 640
inline constexpr int kTextPixelsHeight = TextScreen::kRows * kTextCellHeight;  // 200

// kArgb: 0xAARRGGBB (SDL's ARGB8888); kAbgr: 0xAABBGGRR, which is R, G, B, A in memory on a
// little-endian machine (a canvas's ImageData).
enum class PixelOrder { kArgb, kAbgr };

// 6-bit DAC level to 8 bits: v<<2 | v>>4, so 63 becomes 255.
inline uint8_t DacLevelTo8Bit(uint8_t level) {
  return static_cast<uint8_t>((level & 63) << 2 | (level & 63) >> 4);
}

// A DAC entry as an opaque pixel.
uint32_t DacPixel(const DacColour& c, PixelOrder order);

// Rows firstRow..lastRow of the VGA screen through the palette into out (320×200 pixels).
void DrawVgaRows(const VgaPixels& vga, const std::array<DacColour, 256>& dac, int firstRow, int lastRow,
                 PixelOrder order, uint32_t* out);

// Blinking text (attribute bit 7) is shown and hidden in turns of this long: about 2 Hz.
inline constexpr double kBlinkSeconds = 0.25;
// Whether blinking text is in its shown half of the blink at this time.
bool BlinkShownAt(double seconds);
// The next time after `seconds` at which blinking text shows or hides.
double NextBlinkTurnAfter(double seconds);

// The whole text screen with its cursor (an underline) into out (640×200 pixels); blinking
// cells show only their background unless blinkShown.
void DrawTextScreen(const TextScreen& text, bool blinkShown, PixelOrder order, uint32_t* out);

// The 70 Hz frames in which the window and the page show the screen: a change goes out once a
// frame has passed since the last one shown, and a wait for the retrace ends at the next frame
// boundary.
class FramePacer {
 public:
  static constexpr double kFrameSeconds = 1.0 / 70.0;

  // Whether a frame may be shown at `now` (seconds, on the front end's clock).
  bool Due(double now) const { return now - lastShown_ >= kFrameSeconds - 1e-4; }
  void Shown(double now) { lastShown_ = now; }
  // When an idle wait meant to end at `wake` must end instead: at the frame that shows a change
  // not shown yet, or at the next turn of blinking text on the text screen.
  double Wake(double wake, double now, bool changed, bool textBlinks) const;
  // The next vertical retrace after `now`.
  static double NextRetrace(double now);

 private:
  double lastShown_ = -1;
};

// What a front end last showed, to tell which rows of the screen changed since.
class ShownScreen {
 public:
  using Dac = std::array<DacColour, 256>;

  // The rows changed since Remember, as first..last (first > last: none): all of them after
  // ForceRedraw, a change of mode or palette, or any change of the text screen (its cursor
  // included, and its blinking text due to show or hide); otherwise the VGA rows that differ.
  void ChangedRows(bool vgaMode, const VgaPixels& vga, const Dac& dac, const TextScreen& text,
                   bool blinkShown, int& first, int& last) const;
  void Remember(bool vgaMode, const VgaPixels& vga, const Dac& dac, const TextScreen& text, bool blinkShown);
  void ForceRedraw() { forceRedraw_ = true; }

 private:
  VgaPixels vga_{};
  Dac dac_{};
  uint64_t textVersion_ = ~0ULL;
  bool vgaMode_ = false;
  bool blinkShown_ = true;
  bool forceRedraw_ = true;
};

}  // namespace qv
