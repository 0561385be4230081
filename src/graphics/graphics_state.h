// State of the graphics subsystem that lives for the whole run: the two text panes (their line
// buffers, scroll positions and scroll-bar thumbs).
#pragma once

#include <array>
#include <string>

#include "graphics/picture_state.h"

namespace qv {

// One scrolling text pane: pane 1 holds the room description, pane 2 the command echoes and
// responses. Lines may begin with a colour prefix (a backtick and one character).
struct TextPane {
  static constexpr int kMaxLines = 60;
  // Longest stored line, counted in shown characters (colour codes take no room).
  static constexpr int kLineWidth = 96;

  std::array<std::string, kMaxLines> lines;  // lines 1..lineCount at index 0..lineCount-1
  int lineCount = 0;
  int firstVisible = 1;
  // The scroll-bar thumb as last drawn, widened by 2 pixels each way (top - 2, bottom + 2).
  int thumbTop = 0;
  int thumbBottom = 0;
};

struct GraphicsState {
  std::array<TextPane, 2> panes;  // pane 1 and pane 2
  std::string lastResponse;       // the last text ShowMessage put in pane 2, echoes aside
  PictureState pictures;
};

}  // namespace qv
