// Program-wide settings, set once at start-up from the switches and the display tests.
#pragma once

#include <cstdint>

namespace qv {

// The values of Settings::DisplayMode.
namespace display {
inline constexpr int kGraphic = 0;  // VGA 320x200: picture, panes, the mouse
inline constexpr int kText = 1;     // 80x25 colour text
}  // namespace display

struct Settings {
  int DisplayMode = display::kGraphic;
  int MonoText = 0;        // text output restricted to grey and white (switch B)
  int MusicOn = 1;         // music goes to the FM synthesizer (switch Q clears it)
  int KeyClick = 0;        // every accepted key clicks (switch C)
  int MouseWanted = 1;     // try to use a mouse (switch M clears it)
  int MousePresent = 0;    // a mouse driver was found and reset
  int UpperCaseText = 0;   // all printed text in upper case (switch U)
  int ShowIntro = 1;       // play the graphic introduction (switch Y clears it)
  int DescWidth = 26;      // wrap width of room descriptions (pane 1)
  int MsgWidth = 50;       // wrap width of responses (pane 2)
  int64_t FixedSeed = -1;  // --seed: reproducible puzzle codes and stock replies (-1: from the clock)
};

}  // namespace qv
