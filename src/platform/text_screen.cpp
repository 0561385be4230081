/*
 * Keeps the text screen's cells, cursor and colours in memory. Print walks the bytes and places
 * each glyph at the cursor. NewLine moves down a row, or on the bottom row pushes the top row into
 * a bounded scrollback and shifts the rest up. Print, Locate, Clear and a real change of cursor
 * visibility bump the version; SetColour does not.
 */
#include "platform/text_screen.h"

#include <algorithm>

namespace qv {

void TextScreen::SetColour(int foreground, int background) {
  fg_ = std::clamp(foreground, 0, 31);
  bg_ = std::clamp(background, 0, 7);
}

uint8_t TextScreen::Attr() const {
  // Foreground 16..31 sets the blink bit: foreground 18 on background 1 gives 0x80 | 0x10 | 2 =
  // 0x92.
  const int blink = fg_ >= 16 ? 0x80 : 0;
  return static_cast<uint8_t>(blink | (bg_ << 4) | (fg_ & 15));
}

void TextScreen::NewLine() {
  col_ = 1;
  if (row_ < kRows) {
    ++row_;
    return;
  }
  // On row 25 the top row is copied to scrollback, the rest shift up one row, and the bottom row
  // is blanked in the current colours.
  std::array<TextCell, kCols>& gone = scrolledOff_.emplace_back();
  std::copy(cells_.begin(), cells_.begin() + kCols, gone.begin());
  // Only the newest kScrollback lines are kept; the oldest is dropped.
  if (scrolledOff_.size() > kScrollback) scrolledOff_.pop_front();
  std::copy(cells_.begin() + kCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kCols, cells_.end(), TextCell{' ', Attr()});
}

void TextScreen::Print(std::string_view cp437) {
  printStartRow_ = row_;
  printStartCol_ = col_;
  for (const char c : cp437) {
    const auto b = static_cast<uint8_t>(c);
    if (b == 13 || b == 10) {
      NewLine();
    } else if (b == 8) {
      col_ = std::max(1, col_ - 1);
    } else if (b != 7) {
      // The wrap waits for the next glyph, so a glyph in column 80 leaves col_ at 81 without
      // scrolling.
      if (col_ > kCols) NewLine();
      // Cells are row-major: row 2, column 3 is index 1*80+2 = 82.
      cells_[static_cast<size_t>((row_ - 1) * kCols + (col_ - 1))] = {b, Attr()};
      ++col_;
    }
  }
  ++version_;
}

void TextScreen::Locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
  ++version_;
}

void TextScreen::SetCursorVisible(bool visible) {
  if (visible == cursorVisible_) return;
  cursorVisible_ = visible;
  ++version_;
}

const TextCell& TextScreen::ViewAt(int row, int col, int back) const {
  back = std::clamp(back, 0, ScrolledOffLines());
  row = std::clamp(row, 1, kRows);
  const int line = ScrolledOffLines() - back + row - 1;  // counted from the oldest line kept
  if (line >= ScrolledOffLines()) return At(line - ScrolledOffLines() + 1, col);
  return scrolledOff_[static_cast<size_t>(line)][static_cast<size_t>(std::clamp(col, 1, kCols) - 1)];
}

bool TextScreen::AnyBlinking() const {
  return std::any_of(cells_.begin(), cells_.end(), [](const TextCell& c) { return (c.attr & 0x80) != 0; });
}

const TextCell& TextScreen::At(int row, int col) const {
  row = std::clamp(row, 1, kRows);
  col = std::clamp(col, 1, kCols);
  return cells_[static_cast<size_t>((row - 1) * kCols + (col - 1))];
}

void TextScreen::Clear() {
  cells_.fill(TextCell{' ', Attr()});
  row_ = col_ = 1;
  ++version_;
}

}  // namespace qv
