// Reading back what landed on the headless text screen.
#pragma once

#include <string>

#include "platform/text_screen.h"

namespace qv::test {

// The characters of one screen row (CP437 bytes), trailing blanks removed.
inline std::string RowText(const TextScreen& screen, int row) {
  std::string s;
  for (int c = 1; c <= TextScreen::kCols; ++c) s += static_cast<char>(screen.At(row, c).ch);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

inline int CellFg(const TextScreen& screen, int row, int col) { return screen.At(row, col).attr & 15; }
inline int CellBg(const TextScreen& screen, int row, int col) { return (screen.At(row, col).attr >> 4) & 7; }
inline bool CellBlinks(const TextScreen& screen, int row, int col) {
  return (screen.At(row, col).attr & 0x80) != 0;
}

}  // namespace qv::test
