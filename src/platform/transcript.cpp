/*
 * Rebuilds the line being printed as a row of CP437 cells and sends it through the sink as UTF-8
 * when it ends. emitted_ marks how much of the row FlushPending has already sent, or SkipPending
 * has passed over. EndLine sends only the rest, trimmed of trailing blanks. The screen hooks
 * compare the screen's cursor with where it was after the last hook, to tell whether a print goes
 * on with the line or starts another.
 */
#include "platform/transcript.h"

#include <algorithm>

#include "platform/cp437.h"

namespace qv {

namespace {
// The end of cells without trailing blanks, never below from: "ab  " from 0 gives 2.
size_t TrimmedLength(std::string_view cells, size_t from) {
  size_t end = cells.size();
  while (end > from && cells[end - 1] == ' ') --end;
  return end;
}
}  // namespace

void TranscriptWriter::TextPrinted(const TextScreen& screen, std::string_view cp437) {
  // A print starts where the last one ended unless the cursor was placed in between.
  const int row = cp437.empty() ? screen.Row() : screen.PrintStartRow();
  const int col = cp437.empty() ? screen.Col() : screen.PrintStartCol();
  // On the same row the line goes on from the new 0-based column; on another row the unfinished
  // line ends.
  if (row != screenRow_ || col != screenCol_) MoveTo(row == screenRow_, col - 1);
  Print(cp437);
  screenRow_ = screen.Row();
  screenCol_ = screen.Col();
}

void TranscriptWriter::TextCleared(const TextScreen& screen) {
  Clear();
  screenRow_ = screen.Row();
  screenCol_ = screen.Col();
}

void TranscriptWriter::Emit(std::string_view cp437, bool lineEnds) {
  std::string utf8;
  for (const char c : cp437) utf8 += Cp437ToUtf8(static_cast<uint8_t>(c));
  if (lineEnds) utf8 += '\n';
  // An empty piece without a line end makes no sink call.
  if (!utf8.empty()) sink_(utf8);
}

bool TranscriptWriter::RowHasText() const { return emitted_ > 0 || TrimmedLength(row_, 0) > 0; }

void TranscriptWriter::EndLine() {
  const size_t end = TrimmedLength(row_, emitted_);
  Emit(std::string_view(row_).substr(emitted_, end - emitted_), true);
  // Read before the row is cleared, so a row of only blanks that sent nothing counts as blank for
  // Clear's one-blank-line rule.
  lastLineBlank_ = !RowHasText();
  row_.clear();
  col_ = emitted_ = 0;
}

void TranscriptWriter::Print(std::string_view cp437) {
  for (const char c : cp437) {
    const auto b = static_cast<uint8_t>(c);
    if (b == 13 || b == 10) {
      EndLine();
    } else if (b == 8) {
      if (col_ > 0) --col_;
    } else if (b != 7) {
      // After "Name? " is flushed (emitted_ 6), a backspace to column 5 and a glyph end the line;
      // the glyph goes on a new row at column 5.
      if (col_ < emitted_) {
        // Overwriting text that has already gone out: finish that line, go on below.
        const size_t col = col_;
        EndLine();
        col_ = col;
      }
      if (row_.size() <= col_) row_.resize(col_ + 1, ' ');
      row_[col_++] = c;
    }
  }
}

void TranscriptWriter::MoveTo(bool sameRow, int col) {
  const size_t target = col > 0 ? static_cast<size_t>(col) : 0;
  if (!sameRow) {
    if (RowHasText()) EndLine();
    row_.clear();
    emitted_ = 0;
  }
  col_ = target;
}

void TranscriptWriter::Clear() {
  if (RowHasText()) EndLine();
  row_.clear();
  col_ = emitted_ = 0;
  if (!lastLineBlank_) {
    sink_("\n");
    lastLineBlank_ = true;
  }
}

void TranscriptWriter::FlushPending() {
  size_t end = TrimmedLength(row_, emitted_);
  // For the row "Name? " with col_ 6, the trimmed end is 5, so end becomes 6.
  if (col_ > end) end = std::min(col_, row_.size());  // keep the blank after a prompt
  Emit(std::string_view(row_).substr(emitted_, end - emitted_), false);
  emitted_ = end;
  if (flush_) flush_();
}

// emitted_ never moves back. The typed cells are neither sent now nor sent later by EndLine.
void TranscriptWriter::SkipPending() { emitted_ = std::max(emitted_, row_.size()); }

void TranscriptWriter::Finish() {
  if (RowHasText()) EndLine();
  row_.clear();
  col_ = emitted_ = 0;
  if (flush_) flush_();
}

std::string TranscriptWriter::Pending() const {
  std::string utf8;
  const size_t end = TrimmedLength(row_, emitted_);
  for (size_t i = emitted_; i < end; ++i) utf8 += Cp437ToUtf8(static_cast<uint8_t>(row_[i]));
  return utf8;
}

}  // namespace qv
