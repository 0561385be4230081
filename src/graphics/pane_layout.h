// Where the two text panes sit on the 320×200 game screen and how they are coloured.
#pragma once

#include "game.h"
#include "graphics/graphics.h"

namespace qv {

struct PaneLayout {
  int visible;                             // lines shown at once
  int textX;                               // x of the first character of each line
  int firstY, lastY;                       // y of the first and the last visible line
  int clearX1, clearY1, clearX2, clearY2;  // area cleared before a full redraw
  int background;                          // palette colour behind the text
  int defaultColour;                       // colour of lines before any colour prefix
  int trackTop, trackBottom;               // scroll-bar track (x 310 to 316)
};

inline constexpr int kLineHeight = 7;
inline constexpr int kScrollBarLeft = 310;
inline constexpr int kScrollBarRight = 316;

// Panes 1 and 2.
inline constexpr PaneLayout kPaneLayouts[2] = {
    {13, 152, 19, 103, 150, 17, 308, 112, 1, 8, 25, 104},
    {8, 5, 122, 171, 3, 120, 308, 180, 0, 247, 128, 172},
};

// The outer frame of each screen area: pane 1, pane 2 and the command line (area 3).
struct AreaFrame {
  int x1, y1, x2, y2;
};
inline constexpr AreaFrame kAreaFrames[3] = {{147, 14, 319, 115}, {0, 117, 319, 183}, {0, 185, 319, 199}};

inline bool IsTextPane(int pane) { return pane == pane::kDescription || pane == pane::kMessages; }
// Only for panes for which IsTextPane holds.
inline TextPane& Pane(Game& g, int pane) { return g.gfx.panes[static_cast<size_t>(pane - 1)]; }
inline const PaneLayout& Layout(int pane) { return kPaneLayouts[pane - 1]; }

// The wrap width of a pane's texts.
inline int PaneWidth(const Game& g, int pane) {
  return pane == pane::kDescription ? g.settings.DescWidth : g.settings.MsgWidth;
}

}  // namespace qv
