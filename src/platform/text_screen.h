// The 80×25 colour text screen as the game sees it: cells of a CP437 character and an
// attribute, a cursor, and the current colours. Printing handles line ends, backspace and
// scrolling the way the PC's text output does; nothing here touches a real device.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

namespace qv {

struct TextCell {
  uint8_t ch = ' ';
  // Bits 0-3 foreground, bit 4 unused, bits 4-6 background, bit 7 blink: the VGA attribute.
  uint8_t attr = 0x07;
};

class TextScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  // Foreground 0..31 (16 and up blink, as the PC's COLOR statement takes it), background 0..7.
  void SetColour(int foreground, int background);
  int Foreground() const { return fg_; }
  int Background() const { return bg_; }

  // Prints CP437 bytes at the cursor in the current colours. 13 and 10 end the line (column 1
  // of the next row, scrolling at the bottom), 8 moves back one column (not past column 1),
  // 7 is ignored; every other byte is a glyph. A glyph in column 80 leaves the cursor just
  // past the edge (Col() 81); the next glyph wraps to the next row, so writing the bottom
  // right cell does not scroll the screen.
  void Print(std::string_view cp437);
  // Where the last Print started: a front end that follows the printed bytes (the
  // teleprinter) compares it with where the print before ended to see cursor moves.
  int PrintStartRow() const { return printStartRow_; }
  int PrintStartCol() const { return printStartCol_; }
  // 1-based row and column, clipped to the screen.
  void Locate(int row, int col);
  int Row() const { return row_; }
  int Col() const { return col_; }
  void SetCursorVisible(bool visible);
  bool CursorVisible() const { return cursorVisible_; }
  // Fills the screen with blanks in the current background and homes the cursor.
  void Clear();

  // The cell at a 1-based position, clipped to the screen.
  const TextCell& At(int row, int col) const;
  // The lines that scrolled off the top, oldest first, at most kScrollback of them: a front end
  // can let the player look back at them.
  static constexpr size_t kScrollback = 200;
  int ScrolledOffLines() const { return static_cast<int>(scrolledOff_.size()); }
  // The cell shown at a 1-based position when the view is moved `back` lines up into the lines
  // that scrolled off (0: the screen as it is).
  const TextCell& ViewAt(int row, int col, int back) const;
  // Whether any cell blinks (attribute bit 7).
  bool AnyBlinking() const;
  // Bumped on every change, so a front end can tell whether it must redraw.
  uint64_t Version() const { return version_; }

 private:
  void NewLine();
  uint8_t Attr() const;

  std::array<TextCell, kRows * kCols> cells_{};
  std::deque<std::array<TextCell, kCols>> scrolledOff_;
  int row_ = 1, col_ = 1;
  int printStartRow_ = 1, printStartCol_ = 1;
  int fg_ = 7, bg_ = 0;
  bool cursorVisible_ = true;
  uint64_t version_ = 0;
};

}  // namespace qv
