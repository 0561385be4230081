// The re-read view: the whole transcript of this run on a scrollable page over the game's
// screen. It is drawn as an 80×25 text screen, which the window and the terminal show in place
// of the game's own while the view is open; the game runs on underneath.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text_screen.h"

namespace qv {

class ReReadView {
 public:
  // Opens the view on the transcript (UTF-8), showing its end.
  void Open(std::string_view transcript);
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }
  // A key while the view is open: Up, Down, PageUp, PageDown, Home and End scroll, Escape
  // closes; other keys do nothing.
  void Key(std::string_view key);
  // Shows a note in the status row in place of the line count, until the next key.
  void Note(std::string text);
  const TextScreen& Screen() const { return screen_; }

 private:
  static constexpr int kPageRows = TextScreen::kRows - 2;  // a title row and a status row
  void Scroll(int rows);
  void Draw();

  std::vector<std::string> lines_;  // CP437, at most 80 cells each
  int top_ = 0;                     // the first line shown, 0-based
  std::string note_;                // shown in the status row until the next key
  bool open_ = false;
  TextScreen screen_;
};

}  // namespace qv
