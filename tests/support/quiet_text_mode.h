// How tests and fuzz targets play whole games: the text display at full width, with no music
// and no introduction.
#pragma once

#include "shell/settings.h"

namespace qv::test {

inline void UseQuietTextMode(Settings& s) {
  s.DisplayMode = display::kText;
  s.DescWidth = 79;
  s.MsgWidth = 79;
  s.MusicOn = 0;
  s.ShowIntro = 0;
}

}  // namespace qv::test
