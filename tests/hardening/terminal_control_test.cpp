// The terminal front end in a pseudo-terminal: Ctrl+Z gives the terminal back to the shell
// while the game is stopped (settings, normal screen, no mouse reports) and takes it again on
// continue; and a paste into the re-read view costs one drawing, not one per key.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>

#include <csignal>
#include <string>

#include "session.h"

namespace qv::test {
namespace {

constexpr char kMouseReportsOn[] = "\x1b[?1000h";
constexpr char kMouseReportsOff[] = "\x1b[?1000l";
constexpr char kNormalScreen[] = "\x1b[?1049l";
constexpr char kViewTitle[] = "Everything said so far";

ProgramOptions InTerminal() {
  return {.args = {"--frontend=terminal", "--data", Program::BuildDir(), "--seed", "1", "TQY"},
          .inTerminal = true};
}

size_t Count(const std::string& text, std::string_view what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// Reads until the program has written nothing for a second (at most a minute).
void ReadUntilQuiet(Program& p) {
  for (int i = 0; i < 60; ++i) {
    const size_t before = p.Output().size();
    p.ReadUntil([](const std::string&) { return false; }, 1.0);
    if (p.Output().size() == before) return;
  }
}

// The line editing and echo the shell needs, on the terminal the program runs in.
bool ShellSettings(const Program& p) {
  termios t{};
  return p.TerminalSettings(t) && (t.c_lflag & ICANON) != 0 && (t.c_lflag & ECHO) != 0;
}

TEST(TerminalControl, CtrlZGivesTheTerminalBackAndContinueTakesItAgain) {
  Session s;
  Program p(s.t.dir, InTerminal());
  ASSERT_TRUE(p.ReadUntilSeen(kMouseReportsOn, 60)) << p.Output();
  ReadUntilQuiet(p);
  ASSERT_FALSE(ShellSettings(p)) << "the game has the terminal";

  size_t mark = p.Output().size();
  p.Type("\x1a");  // Ctrl+Z
  ASSERT_TRUE(p.Wait(30, true)) << "the game did not stop";
  ASSERT_TRUE(WIFSTOPPED(p.Status()));
  ReadUntilQuiet(p);
  const std::string suspended = p.Output().substr(mark);
  EXPECT_NE(suspended.find(kMouseReportsOff), std::string::npos) << "mouse reports stay on";
  EXPECT_NE(suspended.find(kNormalScreen), std::string::npos) << "the game's screen stays";
  EXPECT_TRUE(ShellSettings(p)) << "the shell gets a raw terminal";

  mark = p.Output().size();
  p.Signal(SIGCONT);
  ASSERT_TRUE(p.ReadUntil(
      [&](const std::string& out) { return out.find(kMouseReportsOn, mark) != std::string::npos; }, 30))
      << p.Output().substr(mark);
  ReadUntilQuiet(p);
  EXPECT_FALSE(ShellSettings(p)) << "the game did not take the terminal back";
  p.Signal(SIGTERM);
  ASSERT_TRUE(p.Wait(30));
  EXPECT_TRUE(ShellSettings(p));
}

TEST(TerminalControl, APasteIntoTheReReadViewIsDrawnOnce) {
  Session s;
  Program p(s.t.dir, InTerminal());
  ASSERT_TRUE(p.ReadUntilSeen(kMouseReportsOn, 60)) << p.Output();
  ReadUntilQuiet(p);
  p.Type("\x0c");  // Ctrl+L opens the view
  ASSERT_TRUE(p.ReadUntilSeen(kViewTitle, 30)) << p.Output();
  ReadUntilQuiet(p);
  const size_t mark = p.Output().size();
  // Keys the view does nothing with, as a paste brings them (fewer than the terminal's input
  // buffer holds), then Ctrl+L closes the view.
  p.Type(std::string(3000, 'x') + "\x0c");
  ReadUntilQuiet(p);
  const std::string drawn = p.Output().substr(mark);
  EXPECT_EQ(Count(drawn, kViewTitle), 0u) << "the view was drawn again for keys that change nothing";
  EXPECT_LT(drawn.size(), 20000u) << "the paste cost a drawing per key";
}

}  // namespace
}  // namespace qv::test
