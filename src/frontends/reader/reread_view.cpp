/*
 * Turns the transcript into CP437 rows of at most 80 cells, wrapped at blanks, and draws them into
 * its own text screen between a title row and a status row in reversed colours. Each change of
 * top_ or note_ redraws the whole screen, so the screen stays in step with them.
 */
#include "frontends/reader/reread_view.h"

#include <algorithm>
#include <utility>

#include "platform/cp437.h"
#include "platform/platform.h"

namespace qv {

namespace {

constexpr size_t kWidth = TextScreen::kCols;

// Breaks a line at its last blank before the width; a run without blanks is cut.
void AddWrapped(std::vector<std::string>& lines, std::string line) {
  while (line.size() > kWidth) {
    size_t cut = line.rfind(' ', kWidth);
    // A blank at position 0 would give an empty row, so the line is cut hard at the width instead;
    // an 85-cell line with a blank at 70 becomes a 70-cell row and a 14-cell rest.
    if (cut == std::string::npos || cut == 0) cut = kWidth;
    lines.push_back(line.substr(0, cut));
    // The blank at the break is dropped so the next row does not start with it.
    line.erase(0, line[cut] == ' ' ? cut + 1 : cut);
  }
  lines.push_back(std::move(line));
}

void PrintRow(TextScreen& screen, int row, std::string_view cp437, int fg, int bg) {
  screen.SetColour(fg, bg);
  screen.Locate(row, 1);
  // Longer rows are cut and shorter ones padded so each print overwrites the full width.
  std::string cells(cp437.substr(0, kWidth));
  cells.resize(kWidth, ' ');
  screen.Print(cells);
}

}  // namespace

void ReReadView::Open(std::string_view transcript, std::string_view heading) {
  heading_ = heading;
  lines_.clear();
  size_t start = 0;
  // A trailing newline adds no empty last line, while an empty line inside the text still becomes
  // an empty row.
  while (start < transcript.size()) {
    size_t end = transcript.find('\n', start);
    if (end == std::string_view::npos) end = transcript.size();
    AddWrapped(lines_, Utf8ToCp437Text(transcript.substr(start, end - start)));
    start = end + 1;
  }
  open_ = true;
  top_ = std::max(0, static_cast<int>(lines_.size()) - kPageRows);
  Draw();
}

void ReReadView::Scroll(int rows) {
  // This keeps the last page full; fewer lines than a page pin top_ at 0.
  const int last = std::max(0, static_cast<int>(lines_.size()) - kPageRows);
  const int top = std::clamp(top_ + rows, 0, last);
  if (top == top_) return;  // at the end already: the page stays as it is drawn
  top_ = top;
  Draw();
}

void ReReadView::Note(std::string text) {
  note_ = std::move(text);
  Draw();
}

void ReReadView::Key(std::string_view key) {
  if (!note_.empty()) {  // any key makes a note give way to the line count
    note_.clear();
    Draw();
  }
  if (key.size() == 1 && key[0] == key::kEscape) {
    Close();
    return;
  }
  // Cursor keys arrive as two bytes, a zero and then a scan code.
  if (key.size() != 2 || key[0] != '\0') return;
  switch (static_cast<uint8_t>(key[1])) {
    case key::kScanUp:
      Scroll(-1);
      break;
    case key::kScanDown:
      Scroll(1);
      break;
    case key::kScanPageUp:
      Scroll(-(kPageRows - 1));
      break;
    case key::kScanPageDown:
      Scroll(kPageRows - 1);
      break;
    case key::kScanHome:
      // Scrolling by the whole line count always reaches an end, where clamp holds it.
      Scroll(-static_cast<int>(lines_.size()));
      break;
    case key::kScanEnd:
      Scroll(static_cast<int>(lines_.size()));
      break;
    default:
      break;
  }
}

void ReReadView::Draw() {
  screen_.SetColour(7, 0);
  screen_.Clear();
  screen_.SetCursorVisible(false);
  PrintRow(screen_, 1, heading_, 0, 7);
  const int count = static_cast<int>(lines_.size());
  for (int i = 0; i < kPageRows && top_ + i < count; ++i)
    PrintRow(screen_, i + 2, lines_[static_cast<size_t>(top_ + i)], 7, 0);
  const int shownTo = std::min(count, top_ + kPageRows);
  const std::string status = !note_.empty() ? " " + Utf8ToCp437Text(note_)
                                            : " Lines " + std::to_string(count == 0 ? 0 : top_ + 1) + " to " +
                                                  std::to_string(shownTo) + " of " + std::to_string(count) +
                                                  ". W writes them all to a text file.";
  PrintRow(screen_, TextScreen::kRows, status, 0, 7);
}

}  // namespace qv
