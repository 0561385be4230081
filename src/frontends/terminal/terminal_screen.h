// The 80x25 text screen drawn in a real terminal with ncursesw: CP437 glyphs as Unicode,
// the 16 PC colours (the VGA shades where the terminal has 256 colours; bold for the bright
// ones where it has only 8), blinking, and the game's cursor. A terminal smaller than 80x25
// shows a message asking for a bigger one instead of a garbled screen; a larger one shows the
// screen in its middle.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/text_screen.h"

struct screen;  // ncurses' SCREEN

namespace qv {

class TerminalScreen {
 public:
  // Takes over the terminal on standard input and output; nullptr with the reason when it
  // cannot be used.
  static std::unique_ptr<TerminalScreen> Open(std::string& error);
  ~TerminalScreen();
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  // Shows the text screen if it changed since it was last shown (or another screen was shown
  // last), moved `back` lines up into the lines that scrolled off (0: as it is; the cursor is
  // hidden while looking back). Only the cells that changed are drawn.
  void Show(const TextScreen& text, int back = 0);
  // The terminal changed size: lay everything out again at the next Show.
  void Resized();
  // Rings the terminal's bell, or flashes it where it has none.
  void Bell();
  // Gives the terminal back as it was. Safe to call more than once.
  void Close();
  // Gives the terminal back while the program is stopped (Ctrl+Z)...
  void Suspend();
  // ...and takes it again once the program continues, whatever was done with it meanwhile:
  // the game's terminal settings and mouse reports, and the whole screen drawn at the next Show.
  void Resume();

 private:
  enum class Colours { kNone, kEight, kSixteen, kVga256 };

  TerminalScreen() = default;
  void SetUpColours();
  void DrawCell(int row, int col, TextCell cell) const;
  void ShowTooSmall();

  screen* screen_ = nullptr;
  Colours colours_ = Colours::kNone;
  bool unicode_ = true;  // the locale can show the CP437 glyphs
  bool tooSmall_ = false;
  int top_ = 0, left_ = 0;  // where the 80x25 screen starts in a larger terminal
  bool stale_ = true;       // the terminal no longer shows `shown_`
  int cursor_ = -1;         // the cursor visibility last set
  const TextScreen* shownScreen_ = nullptr;
  uint64_t shownVersion_ = 0;
  int shownBack_ = 0;
  std::array<TextCell, TextScreen::kRows * TextScreen::kCols> shown_{};
};

}  // namespace qv
