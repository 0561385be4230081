/*
 * Passes the screen hooks to the transcript writer except while a decoration is shown. It brackets
 * typing so that a line typed without echo counts as sent without going out.
 */
#include "platform/text_stream.h"

namespace qv {

void TextStream::TextPrinted(const TextScreen& screen, std::string_view cp437) {
  if (!decorating_) writer_.TextPrinted(screen, cp437);
}

void TextStream::TextCleared(const TextScreen& screen) {
  if (!decorating_) writer_.TextCleared(screen);
}

void TextStream::SayLines(std::string_view cp437) {
  // Ends any unfinished line first; the trailing 13 ends the text's own last line.
  writer_.MoveTo(false, 0);
  writer_.Print(cp437);
  writer_.Print("\r");
}

void TextStream::Say(std::string_view cp437) {
  if (!cp437.empty() && !decorating_) SayLines(cp437);
}

void TextStream::TypingBegins() {
  writer_.FlushPending();
  typing_ = true;
}

void TextStream::TypingEnds() {
  if (typing_ && !echoTyping_) writer_.SkipPending();
  typing_ = false;
}

void TextStream::Finish() {
  TypingEnds();
  writer_.Finish();
}

void TextStream::BeginDecoration(std::string_view line) {
  if (decorating_) return;
  SayLines(line);
  decorating_ = true;
}

void TextStream::EndDecoration(const TextScreen& screen) {
  if (!decorating_) return;
  decorating_ = false;
  // Hands over the cleared screen so the writer's remembered cursor matches it, and the next print
  // is not taken as a cursor move.
  writer_.TextCleared(screen);
}

}  // namespace qv
