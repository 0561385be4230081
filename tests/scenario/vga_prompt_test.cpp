// The graphic command line and the graphic questions on the headless PC: typing, editing and
// history, the Enter, Quit and history buttons, hold-to-repeat on a scroll arrow, and the
// answers questions take from keys and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/graphics.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "support/test_game.h"

namespace qv {
namespace {

using Kind = ScriptStep::Kind;

std::string Up() { return key::Extended(key::kScanUp); }
std::string Down() { return key::Extended(key::kScanDown); }
std::string Left() { return key::Extended(key::kScanLeft); }
std::string Right() { return key::Extended(key::kScanRight); }

struct VgaPrompt {
  VgaPrompt() {
    Settings& s = t.g.settings;
    s.DisplayMode = display::kGraphic;
    s.DescWidth = 26;
    s.MsgWidth = 50;
    s.MousePresent = 1;
    t.pc.SetMousePresent(true);
    t.pc.SetTypistPatience(0.2);
    t.pc.SetGiveUpAfter(30);
    t.pc.SetMouse(100, 60, 0);  // over the picture frame, out of every button's way
  }
  // Runs one prompt; "(gave up)" when it never returned.
  std::string Read(int kind = 3) {
    try {
      return ReadCommand(t.g, kind);
    } catch (const ProgramEnded&) {
      return "(gave up)";
    }
  }
  void Keys(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) t.pc.PressKey(k);
  }
  uint8_t At(int x, int y) { return t.g.pc->Vga()[static_cast<size_t>(y * 320 + x)]; }
  test::TestGame t;
};

TEST(VgaCommandLine, KeysEditTheLine) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::string line;
  };
  const std::string long46(46, 'a');
  const std::vector<Case> cases = {
      {"Typed", {"g", "e", "t", " ", "c", "u", "p", "\r"}, "get cup"},
      {"EnterOnEmptyIgnored", {"\r", "z", "\r"}, "z"},
      {"BackspaceLeftAndDelete", {"a", "b", "\b", "c", "d", Left(), "e", key::Extended(key::kScanDelete), "f", "\r"}, "acf"},
      {"RightTypesABlank", {"a", Right(), "b", "\r"}, "a b"},
      {"EscapeAndHomeDoNothing", {"a", "\x1b", key::Extended(key::kScanHome), "\r"}, "a"},
  };
  for (const Case& c : cases) {
    VgaPrompt p;
    p.Keys(c.keys);
    EXPECT_EQ(p.Read(), c.line) << c.name;
  }
  VgaPrompt p;
  for (const char ch : long46) p.Keys({std::string(1, ch)});
  p.Keys({"\r"});
  EXPECT_EQ(p.Read(), std::string(45, 'a')) << "the 46th character is dropped";
}

TEST(VgaCommandLine, HistoryRecallsEarlierLinesAndReturnsToTheTypedOne) {
  VgaPrompt p;
  p.Keys({"g", "o", "\r"});
  ASSERT_EQ(p.Read(), "go");
  p.Keys({"l", "o", "o", "k", "\r"});
  ASSERT_EQ(p.Read(), "look");
  p.Keys({"L", "O", "O", "K", "\r"});
  ASSERT_EQ(p.Read(), "LOOK");
  EXPECT_EQ(p.t.g.shell.CommandHistory, (std::vector<std::string>{"go", "look"})) << "a repeat is not stored";
  p.Keys({"x", Up(), Up(), "\r"});
  EXPECT_EQ(p.Read(), "go");
  p.Keys({"x", Up(), Down(), "\r"});
  EXPECT_EQ(p.Read(), "x") << "Down past the newest entry gives back the typed line";
}

TEST(VgaCommandLine, Buttons) {
  {
    VgaPrompt p;
    p.Keys({"a", "b"});
    p.t.pc.Click(313, 6);
    EXPECT_EQ(p.Read(), "QUIT") << "Quit replaces whatever was typed";
  }
  {
    VgaPrompt p;
    p.t.pc.Click(290, 192);  // Enter with an empty line: nothing
    p.Keys({"k"});
    p.t.pc.Click(290, 192);
    EXPECT_EQ(p.Read(), "k");
  }
  {
    VgaPrompt p;
    p.t.g.shell.CommandHistory = {"first", "second"};
    p.t.pc.Click(302, 192);  // history back twice, forward once
    p.t.pc.Click(302, 192);
    p.t.pc.Click(312, 192);
    p.Keys({"\r"});
    EXPECT_EQ(p.Read(), "second");
  }
}

TEST(VgaCommandLine, FocusMovesWithTabAndToTheCommandLineWhenTyping) {
  VgaPrompt p;
  p.Keys({"\t"});
  p.t.pc.RunScript({{.kind = Kind::kShot, .text = p.t.dir + "/focus.png"}});
  p.Keys({"a", "\r"});
  EXPECT_EQ(p.Read(3), "a");
  // After the prompt every frame is back to normal; during it Tab from the command line had
  // lit pane 1, and the letter moved the focus back to the command line.
  EXPECT_EQ(p.At(147, 14), 248);
  EXPECT_EQ(p.At(0, 185), 248);
}

// Holds the button on pane 2's line-down arrow for a while; the lines it scrolled.
int ScrolledWhileHeld(double seconds) {
  VgaPrompt p;
  for (int i = 0; i < 60; ++i) WrapIntoPane(p.t.g, "line", 50, pane::kMessages, 0);
  p.t.g.gfx.panes[1].firstVisible = 1;
  p.t.pc.SetTypistPatience(0.01);  // the button is held for the wait alone
  p.t.pc.RunScript({{.kind = Kind::kMove, .x = 313, .y = 177},
                    {.kind = Kind::kPress},
                    {.kind = Kind::kWait, .seconds = seconds},
                    {.kind = Kind::kRelease},
                    {.kind = Kind::kMove, .x = 100, .y = 60}});
  p.Keys({"a", "\r"});
  p.Read();
  return p.t.g.gfx.panes[1].firstVisible - 1;
}

TEST(VgaCommandLine, HeldArrowRepeatsAfterAPauseThenQuickly) {
  EXPECT_EQ(ScrolledWhileHeld(0.2), 1) << "no repeat before 0.3 seconds";
  const int long_hold = ScrolledWhileHeld(1.0);
  // Once, again at 0.3 s, then every 0.05 s (at the clock's 18.2 Hz that is every tick).
  EXPECT_GE(long_hold, 10);
  EXPECT_LE(long_hold, 17);
}

int Ask(VgaPrompt& p, int kind) {
  try {
    return AskQuestion(p.t.g, "Sure?", kind);
  } catch (const ProgramEnded&) {
    return -99;
  }
}

TEST(VgaQuestion, KeysAndButtonsAnswer) {
  struct Case {
    int kind;
    std::vector<std::string> keys;
    int clickX;  // 0: no click
    int answer;
  };
  const std::vector<Case> cases = {
      {1, {"x", "Y"}, 0, 1},  {1, {"\x1b"}, 0, 0},    {2, {"q", "5"}, 0, 5}, {2, {"0"}, 0, 0},
      {3, {"\x1b"}, 0, 1},    {3, {"r"}, 0, 3},       {4, {"\r"}, 0, 1},     {1, {}, 290, 1},
      {1, {}, 313, 0},        {3, {}, 290, 2},        {3, {}, 313, 1},       {4, {}, 313, 1},
  };
  for (const Case& c : cases) {
    VgaPrompt p;
    p.Keys(c.keys);
    if (c.clickX == 290) p.t.pc.Click(290, 192);
    if (c.clickX == 313) p.t.pc.Click(313, 6);
    EXPECT_EQ(Ask(p, c.kind), c.answer) << "kind " << c.kind << " click " << c.clickX;
    EXPECT_EQ(p.At(0, 185), 248) << "the focus highlight is off afterwards";
  }
}

TEST(VgaQuestion, ButtonHeldFromBeforeDoesNotAnswerAtOnce) {
  VgaPrompt p;
  p.t.pc.SetMouse(290, 192, mouse_button::kLeft);
  p.t.pc.RunScript({{.kind = Kind::kRelease}, {.kind = Kind::kMove, .x = 100, .y = 60}});
  p.Keys({"n"});
  EXPECT_EQ(Ask(p, 1), 0) << "released within 0.75 seconds, the held button never acted";
}

TEST(VgaQuestion, CursorPastTheRightEdgeIsClipped) {
  VgaPrompt p;
  p.Keys({"y"});
  EXPECT_EQ(AskQuestion(p.t.g, "`%" + std::string(60, 'x'), question::kYesNo), 1);
}

}  // namespace
}  // namespace qv
