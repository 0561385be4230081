/*
 * Tests for TextStream. StreamedScreen sends every print or clear to a TextScreen first and then
 * tells the stream, so the stream always sees the screen as it stands after the change. The tests
 * check what the stream's callback collects into out around typing, decorative screens and said
 * texts.
 */
#include "platform/text_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

// A text screen followed by a stream, as the platform does it.
struct StreamedScreen {
  std::string out;
  TextStream stream{[this](std::string_view utf8) { out += utf8; }};
  TextScreen screen;

  // The screen takes the bytes before TextPrinted runs, so the stream reads the line with these
  // bytes already applied.
  void Print(std::string_view bytes) {
    screen.Print(bytes);
    stream.TextPrinted(screen, bytes);
  }
  void Clear() {
    screen.Clear();
    stream.TextCleared(screen);
  }
};

TEST(TextStream, WhatThePlayerTypesIsLeftOutUnlessNobodySawItTyped) {
  for (const bool echo : {false, true}) {
    StreamedScreen s;
    s.stream.SetEchoTyping(echo);
    s.Print("Your Command: ");
    s.stream.TypingBegins();
    EXPECT_EQ(s.out, "Your Command: ") << "the prompt goes out before the game waits";
    // Traced on the screen, "lok", then backspace, blank, backspace, then "ok" leaves "look", and
    // the trailing \b \b wipes the glyph again.
    s.Print("lok\b \bok\xf9\b \b");  // typing, a correction and the editor's cursor glyph
    s.stream.TypingEnds();
    s.Print("\r");
    s.Print("A room.\r");
    EXPECT_EQ(s.out, echo ? "Your Command: look\nA room.\n" : "Your Command: \nA room.\n");
  }
}

TEST(TextStream, ADecorativeScreenIsOneLineAndSaidTextsHaveLinesOfTheirOwn) {
  StreamedScreen s;
  s.Print("Loading....\r");
  s.Clear();
  s.stream.BeginDecoration("Title. Press a key.");
  s.Print("\xdb\xdb\xb0\r  \xdf\xdf\r");
  s.Clear();
  s.stream.EndDecoration(s.screen);
  s.Print("Notice: ");
  s.stream.Say("You pick up the cup.\rIt is cold.");
  s.stream.Say("");
  s.stream.Finish();
  // The empty Say adds nothing to the expected output.
  EXPECT_EQ(s.out, "Loading....\n\nTitle. Press a key.\n\nNotice:\nYou pick up the cup.\nIt is cold.\n");
}

}  // namespace
}  // namespace qv
