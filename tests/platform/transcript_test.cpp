#include "platform/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <sstream>

#include "frontends/plain/plain_platform.h"

namespace qv {
namespace {

// Prints through a screen and follows it, as the plain front end does.
struct Teleprinter {
  std::ostringstream out;
  TranscriptWriter writer{out};
  TextScreen screen;

  void Print(std::string_view bytes) {
    screen.Print(bytes);
    writer.TextPrinted(screen, bytes);
  }
  void Locate(int row, int col) {
    screen.Locate(row, col);
    writer.TextPrinted(screen, {});
  }
  void Clear() {
    screen.Clear();
    writer.TextCleared(screen);
  }
  std::string Text() {
    writer.Finish();
    return out.str();
  }
};

TEST(Transcript, LinesGoOutAsUtf8WithTheirLineEnds) {
  Teleprinter t;
  t.Print("Caf\x82 \xc4\xc4 \x01\r");
  t.Print("two\nthree\a  \r\r");
  EXPECT_EQ(t.Text(), "Café ── ☺\ntwo\nthree\n\n");
}

TEST(Transcript, BackspacesEditTheUnfinishedLine) {
  struct Case {
    std::string printed, transcript;
  };
  const Case cases[] = {
      {"ab\bc\r", "ac\n"},
      {"ab\b\r", "ab\n"},  // a backspace only moves: the b stays, as on the screen
      {"\b\bx\r", "x\n"},
      // The line editor's cursor glyph and its removal.
      {"look\xf9\b \b\r", "look\n"},
      // Erasing the line: backspaces, blanks, backspaces leave nothing behind.
      {"Said" + std::string(9, '\b') + std::string(8, ' ') + std::string(9, '\b') + "Next\r", "Next\n"},
  };
  for (const Case& c : cases) {
    Teleprinter t;
    t.Print(c.printed);
    EXPECT_EQ(t.Text(), c.transcript) << testing::PrintToString(c.printed);
  }
}

TEST(Transcript, APromptSentBeforeInputIsKeptWhenTheLineIsErased) {
  Teleprinter t;
  t.Print("Really quit? ");
  t.writer.FlushPending();
  EXPECT_EQ(t.out.str(), "Really quit? ");
  // The answer is echoed, then the question line is wiped as on the screen.
  t.Print("y \b" + std::string(79, '\b') + std::string(78, ' ') + std::string(79, '\b'));
  t.Print("Bye.\r");
  EXPECT_EQ(t.Text(), "Really quit? y\nBye.\n");
}

TEST(Transcript, CursorMovesAndClearsPrintNoEscapeCodes) {
  Teleprinter t;
  t.Print("Loading....\r");
  t.Clear();
  t.Locate(5, 5);
  t.Print("Notice");
  t.Locate(7, 5);
  t.Print("Reason: ");
  t.Print("none");
  t.Locate(7, 13);  // back along the same row: printing overwrites, as on the screen
  t.Print("done");
  t.Clear();
  t.Clear();  // never two blank lines for clears in a row
  t.Print("Room\r");
  EXPECT_EQ(t.Text(), "Loading....\n\n    Notice\n    Reason: done\n\nRoom\n");
}

TEST(PlainPlatform, EachLineRequestTakesOneLineOfInput) {
  std::istringstream in("look\r\nget caf\xc3\xa9 \xe2\x82\xac\x01\n" + std::string(100000, 'x') + "\nlast");
  std::ostringstream out;
  std::ostringstream err;
  PlainPlatform pc(in, out, err);
  EXPECT_TRUE(pc.LineMode());
  pc.PrintText("> ");
  EXPECT_EQ(pc.ReadLine(), "look");
  EXPECT_EQ(out.str(), "> ");  // the prompt was out before the line was read
  EXPECT_EQ(pc.ReadLine(), "get caf\x82 ");
  EXPECT_EQ(pc.ReadLine().size(), 4096u);  // a huge line is cut, not kept whole
  EXPECT_EQ(pc.ReadLine(), "last");        // a last line without its line end still counts
  EXPECT_EQ(pc.ReadKey(), "");
}

TEST(PlainPlatform, PausesTakeNoRealTimeAndTheClocksTickTogether) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  PlainPlatform pc(in, out, err);
  const double day = pc.TimeOfDay();
  for (int i = 0; i < 182; ++i) pc.Idle();  // ten seconds of ticks
  EXPECT_NEAR(pc.Elapsed(), 182 * kTickSeconds, 1e-9);
  EXPECT_NEAR(std::fmod(pc.TimeOfDay() - day + 86400, 86400), 182 * kTickSeconds, 1e-6);
}

// Time stamps a player reads later come from the wall clock, not from the virtual one that
// every tune and pause moves ahead.
TEST(PlainPlatform, TheWallClockIsNotMovedByPauses) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  PlainPlatform pc(in, out, err);
  for (int i = 0; i < 2 * 3600 * 18; ++i) pc.Idle();  // about two hours of ticks
  const auto apart = [](double a, double b) { return std::fmod(std::fabs(a - b) + 43200, 86400) - 43200; };
  EXPECT_NEAR(apart(pc.WallTimeOfDay(), LocalSecondsSinceMidnight()), 0, 60);
  EXPECT_GT(std::fabs(apart(pc.TimeOfDay(), LocalSecondsSinceMidnight())), 3600);
}

TEST(PlainPlatformDeathTest, EndOfInputEndsTheProgramCleanly) {
  EXPECT_EXIT(
      {
        std::istringstream in("");
        PlainPlatform pc(in, std::cout, std::cerr);
        pc.PrintText("Your Command: ");
        pc.ReadLine();
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        std::istringstream in;
        PlainPlatform pc(in, std::cout, std::cerr);
        pc.SetExitMessage("quorvex: cannot find the message database");
        pc.EndProgram(1);
      },
      testing::ExitedWithCode(1), "cannot find the message database");
}

}  // namespace
}  // namespace qv
