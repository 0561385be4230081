// A teleprinter's view of the text screen: what the game prints becomes plain UTF-8 lines
// with no escape codes and no cursor tricks. The line being printed is kept as a row of
// cells, so backspaces and blanks edit it the way they edit the screen (the line editor's
// erase-the-line trick leaves nothing behind); a line goes out when it ends.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/text_screen.h"

namespace qv {

class TranscriptWriter {
 public:
  // Where the transcript goes: each call hands on UTF-8 text that has gone out (whole lines
  // with their line end, or the start of a line sent before the program waits for input).
  using Sink = std::function<void(std::string_view utf8)>;
  explicit TranscriptWriter(Sink sink) : sink_(std::move(sink)) {}
  explicit TranscriptWriter(std::ostream& out)
      : sink_([&out](std::string_view utf8) { out << utf8; }), flush_([&out] { out.flush(); }) {}

  // The front end's hooks: the game printed these bytes on the screen (empty when it only
  // moved the cursor), or cleared it. Cursor moves are read off the screen.
  void TextPrinted(const TextScreen& screen, std::string_view cp437);
  void TextCleared(const TextScreen& screen);

  // CP437 bytes as printed at the cursor: 13 and 10 end the line, 8 moves back one cell,
  // 7 is ignored, every other byte is a glyph.
  void Print(std::string_view cp437);
  // The cursor was placed at a 0-based column, on the row being printed or on another row.
  void MoveTo(bool sameRow, int col);
  // The screen was cleared: the unfinished line ends and one blank line separates what
  // follows (never two in a row).
  void Clear();
  // Sends the unfinished line as far as it goes (a prompt, before the program waits for a
  // typed line). Cells already sent cannot be taken back: printing over them starts a new
  // line instead.
  void FlushPending();
  // The cells printed so far on the unfinished line count as sent without going out: what the
  // player typed, which a reader has already seen or heard as they typed it.
  void SkipPending();
  // Ends the transcript: the unfinished line goes out with a line end.
  void Finish();
  // The unfinished line not yet sent, trailing blanks removed.
  std::string Pending() const;

 private:
  void EndLine();
  void Emit(std::string_view cp437, bool lineEnds);
  bool RowHasText() const;

  Sink sink_;
  std::function<void()> flush_;        // pushes sent text on to its reader (an output stream's flush)
  std::string row_;                    // the cells of the line being printed (CP437)
  size_t col_ = 0;                     // the cursor within it
  size_t emitted_ = 0;                 // cells of row_ already sent
  bool lastLineBlank_ = true;          // the last line sent was blank (or nothing was sent yet)
  int screenRow_ = 1, screenCol_ = 1;  // where the screen's cursor was after the last hook
};

}  // namespace qv
