// The one text stream: the game's words as a reader wants them, whatever the screen shows.
//
// It holds what the plain teleprinter prints: room titles, descriptions, floor lists, replies,
// questions and the death menu, as UTF-8 lines. What the player types is not echoed back (they
// have seen or heard it as they typed it), and a decorative screen such as the title's block
// art is one short line. In text mode it follows every print and clear of the text screen; in
// VGA mode, where the game draws its words as pixels, the game hands each text over with Say.
// The platform owns one stream and delivers it to its front end (Platform::StreamText).
#pragma once

#include <string_view>

#include "platform/text_screen.h"
#include "platform/transcript.h"

namespace qv {

class TextStream {
 public:
  explicit TextStream(TranscriptWriter::Sink sink) : writer_(std::move(sink)) {}

  // The text screen's hooks: the game printed these bytes (empty when it only moved the
  // cursor), or cleared the screen.
  void TextPrinted(const TextScreen& screen, std::string_view cp437);
  void TextCleared(const TextScreen& screen);

  // A text the game shows only as pixels, in CP437 without colour codes: it goes out on lines
  // of its own (13 or 10 end a line).
  void Say(std::string_view cp437);

  // The player is about to type a line or a one-key answer: the prompt goes out now, and what
  // is printed until TypingEnds is the typing itself, which is left out ...
  void TypingBegins();
  void TypingEnds();
  // ... unless the typing is echoed: on a teleprinter whose input is a file or a pipe nobody
  // sees the line as it is typed, so the stream shows it after its prompt.
  void SetEchoTyping(bool echo) { echoTyping_ = echo; }

  // A decorative screen begins: this line stands for everything printed until EndDecoration,
  // which is called once the screen has been cleared again.
  void BeginDecoration(std::string_view line);
  void EndDecoration(const TextScreen& screen);

  // Sends the unfinished line as far as it goes (before the program waits for input).
  void FlushPending() { writer_.FlushPending(); }
  // Ends the stream: the unfinished line goes out with a line end (without what was being
  // typed when the program ended).
  void Finish();

 private:
  // A whole text on lines of its own, after whatever line was unfinished.
  void SayLines(std::string_view cp437);

  TranscriptWriter writer_;
  bool typing_ = false;
  bool echoTyping_ = false;
  bool decorating_ = false;
};

}  // namespace qv
