// The graphic command line and the graphic questions on the headless PC: typing, editing and
// history, the Enter, Quit and history buttons, hold-to-repeat on a scroll arrow, and the
// answers questions take from keys and buttons.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "graphics/graphics.h"
#include "platform/platform.h"
#include "prompt/prompt.h"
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
  uint8_t At(int x, int y) const { return t.g.platform->Vga()[static_cast<size_t>(y * 320 + x)]; }
  test::TestGame t;
};

TEST(VgaCommandLine, KeysEditTheLine) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"Typed", {"g", "e", "t", " ", "c", "u", "p", "\r"}, "get cup"},
      {"EnterOnEmptyIgnored", {"\r", "z", "\r"}, "z"},
      {"BackspaceLeftAndDelete",
       {"a", "b", "\b", "c", "d", Left(), "e", key::Extended(key::kScanDelete), "f", "\r"},
       "acf"},
      {"RightTypesABlank", {"a", Right(), "b", "\r"}, "a b"},
      {"EscapeAndHomeDoNothing", {"a", "\x1b", key::Extended(key::kScanHome), "\r"}, "a"},
  };
  for (const Case& c : cases) {
    VgaPrompt p;
    p.Keys(c.keys);
    EXPECT_EQ(p.Read(), c.line) << c.name;
  }
}

// The command line shows 45 characters but takes 255, scrolling sideways to keep the end of the
// line in view; a key past 255 is refused with the click and is not taken.
TEST(VgaCommandLine, ALongLineScrollsSidewaysUpTo255Characters) {
  VgaPrompt p;
  std::string typed;
  for (int i = 0; i < 300; ++i) typed += static_cast<char>('a' + i % 26);
  for (const char ch : typed) p.Keys({std::string(1, ch)});
  p.Keys({"\b", "\r"});
  EXPECT_EQ(p.Read(), typed.substr(0, 254));
  EXPECT_EQ(p.t.pc.KeyClicks().size(), 45u);
  int drawn = 0;
  for (int y = 186; y <= 198; ++y)
    for (int x = 283; x <= 319; ++x) drawn += p.At(x, y) == 255;
  EXPECT_EQ(drawn, 0) << "nothing drawn over the buttons";
}

TEST(VgaCommandLine, TheEndOfALongLineStaysInView) {
  VgaPrompt p;
  // Glyphs of one lit pixel each, in different places for "a" and "b".
  std::array<uint8_t, 256 * 35>& font = p.t.g.gfx.pictures.font;
  font[static_cast<size_t>('a') * 35] = 1;
  font[static_cast<size_t>('b') * 35 + 34] = 1;
  for (const char ch : std::string(60, 'a') + "b") p.Keys({std::string(1, ch)});
  EXPECT_EQ(p.Read(), "(gave up)");  // no Enter: the line stays as drawn
  // The cells of the line as 5x7 pixel patterns: the last 45 characters are shown.
  const auto cell = [&p](int i) {
    std::string pixels;
    for (int y = 189; y <= 195; ++y)
      for (int x = 5 + 6 * i; x <= 9 + 6 * i; ++x) pixels += p.At(x, y) == 255 ? '#' : '.';
    return pixels;
  };
  EXPECT_EQ(cell(0), cell(43)) << "an a in the first and the 44th cell";
  EXPECT_NE(cell(43), cell(44)) << "the b in the 45th cell";
}

TEST(VgaCommandLine, HistoryRecallsEarlierLinesAndReturnsToTheTypedOne) {
  VgaPrompt p;
  p.Keys({"g", "o", "\r"});
  ASSERT_EQ(p.Read(), "go");
  p.Keys({"l", "o", "o", "k", "\r"});
  ASSERT_EQ(p.Read(), "look");
  p.Keys({"L", "O", "O", "K", "\r"});
  ASSERT_EQ(p.Read(), "LOOK");
  EXPECT_EQ(p.t.g.text.history.lines, (std::vector<std::string>{"go", "look"})) << "a repeat is not stored";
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
    p.t.g.text.history.lines = {"first", "second"};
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
      {1, {"x", "Y"}, 0, 1}, {1, {"\x1b"}, 0, 0}, {2, {"q", "5"}, 0, 5}, {2, {"0"}, 0, 0},
      {3, {"\x1b"}, 0, 1},   {3, {"r"}, 0, 3},    {4, {"\r"}, 0, 1},     {1, {}, 290, 1},
      {1, {}, 313, 0},       {3, {}, 290, 2},     {3, {}, 313, 1},       {4, {}, 313, 1},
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

// A PC that watches the line-down arrows of the two panes while the game waits.
class ArrowWatchPc : public HeadlessPlatform {
 public:
  void Idle() override {
    const auto lit = [this](int y) { return Vga()[static_cast<size_t>(y * 320 + 310)] == 255; };
    (pagedDown < 0 ? litBefore : litAfter) |= lit(106);
    messagesLit |= lit(174);
    HeadlessPlatform::Idle();
  }
  std::string ReadKey() override {
    std::string k = HeadlessPlatform::ReadKey();
    if (k == key::Extended(key::kScanPageDown)) pagedDown = Elapsed();
    return k;
  }
  double pagedDown = -1;
  bool litBefore = false, litAfter = false, messagesLit = false;
};

// A pane that holds text below its visible end says so: its line-down arrow blinks until the
// player scrolls to the end. A pane that shows all it holds keeps its arrow still.
TEST(VgaCommandLine, ThePaneWithMoreBelowBlinksItsDownArrow) {
  ArrowWatchPc pc;
  Game g(pc);
  g.settings.DisplayMode = 0;
  g.settings.DescWidth = 26;
  g.settings.MsgWidth = 50;
  pc.SetTypistPatience(2);
  std::string description;
  for (int i = 1; i <= 20; ++i) description += "Line " + std::to_string(i) + "\r";
  WrapIntoPane(g, description, 26, 1, 1);
  ShowPane(g, 0, 1);
  ShowMessage(g, 2, "`%Short.", 1);
  pc.PressKey(key::Extended(key::kScanPageDown));
  pc.Type("x");
  pc.PressKey("\r");
  EXPECT_EQ(ReadCommand(g, 1), "x");
  EXPECT_TRUE(pc.litBefore);
  EXPECT_FALSE(pc.litAfter) << "scrolled to the end, the arrow rests";
  EXPECT_FALSE(pc.messagesLit);
}

// The wheel scrolls the pane under the pointer three lines a notch, either way; over the
// picture or the command line it does nothing.
TEST(VgaCommandLine, TheWheelScrollsThePaneUnderThePointer) {
  struct Case {
    int x, y;  // where the pointer is
    std::vector<int> notches;
    int firstVisible1, firstVisible2;
  };
  const Case cases[] = {
      {200, 60, {1}, 4, 1},  {200, 60, {2, -1}, 4, 1}, {100, 150, {1}, 1, 4},
      {200, 60, {-1}, 1, 1}, {100, 60, {2}, 1, 1},     {100, 190, {2}, 1, 1},
  };
  for (const Case& c : cases) {
    VgaPrompt p;
    std::string many;
    for (int i = 1; i <= 30; ++i) many += "Line " + std::to_string(i) + "\r";
    WrapIntoPane(p.t.g, many, 26, 1, 1);
    ShowPane(p.t.g, 0, 1);
    WrapIntoPane(p.t.g, many, 50, 2, 1);
    ShowPane(p.t.g, 0, 2);
    std::vector<ScriptStep> steps = {{.kind = Kind::kMove, .x = c.x, .y = c.y}};
    for (const int n : c.notches) steps.push_back({.kind = Kind::kWheel, .x = n});
    p.t.pc.RunScript(steps);
    p.Keys({"x", "\r"});
    EXPECT_EQ(p.Read(), "x");
    EXPECT_EQ(p.t.g.gfx.panes[0].firstVisible, c.firstVisible1) << c.x << "," << c.y;
    EXPECT_EQ(p.t.g.gfx.panes[1].firstVisible, c.firstVisible2) << c.x << "," << c.y;
  }
}

// The blinking cursor stays inside the typing area, whatever the question's length and colour
// codes: the buttons to its right are never drawn over.
TEST(VgaQuestion, CursorNeverDrawsOverTheButtons) {
  const std::string quit = "`2Do you really want to quit? `0(`%Y`7`2/`%N`7`0)`2:";
  for (const std::string& question : {quit, "`%" + std::string(46, 'x')}) {
    VgaPrompt p;
    p.t.pc.RunScript({{.kind = Kind::kWait, .seconds = 1}});
    p.Keys({"n"});
    EXPECT_EQ(AskQuestion(p.t.g, question, 1), 0);
    int drawn = 0;
    for (int y = 186; y <= 198; ++y)
      for (int x = 283; x <= 319; ++x) drawn += p.At(x, y) == 255;
    EXPECT_EQ(drawn, 0) << question;
  }
}

TEST(VgaQuestion, CursorPastTheRightEdgeIsClipped) {
  VgaPrompt p;
  p.Keys({"y"});
  EXPECT_EQ(AskQuestion(p.t.g, "`%" + std::string(60, 'x'), question::kYesNo), 1);
}

// A PC that lets blinking rest after ten seconds without input, and watches the cursor cell and
// the description pane's down arrow, and what the game asks to sleep until, at every wait.
class RestingBlinkPc : public HeadlessPlatform {
 public:
  explicit RestingBlinkPc(double restAfter) : restAfter_(restAfter) {}
  double BlinkingRestsAfter() const override { return restAfter_; }
  void IdleUntil(double elapsed) override {
    const auto at = [this](int x, int y) { return Vga()[static_cast<size_t>(y * 320 + x)]; };
    seen.push_back({Elapsed(), elapsed, at(cursorX(), 189), at(310, 106)});
    HeadlessPlatform::IdleUntil(elapsed);
  }
  struct Seen {
    double at, sleepsUntil;
    uint8_t cursor, arrow;
  };
  std::vector<Seen> seen;
  std::function<int()> cursorX;

 private:
  double restAfter_;
};

// Left alone for ten seconds, the prompt of a front end that asks for it holds its cursor shown
// and its arrow lit and sleeps until input; the next key brings the blinking back. Elsewhere
// it blinks for as long as the player waits.
TEST(VgaCommandLine, BlinkingRestsWhenThePlatformAsks) {
  for (const double restAfter : {10.0, std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(restAfter);
    RestingBlinkPc pc(restAfter);
    Game g(pc);
    g.settings.DisplayMode = 0;
    g.settings.DescWidth = 26;
    g.settings.MsgWidth = 50;
    pc.cursorX = [&g] { return g.prompt.CursorX; };
    pc.SetTypistPatience(25);
    std::string description;
    for (int i = 1; i <= 20; ++i) description += "Line " + std::to_string(i) + "\r";
    WrapIntoPane(g, description, 26, 1, 1);
    ShowPane(g, 0, 1);
    pc.Type("x\r");  // x at 25 seconds, Enter at 50
    EXPECT_EQ(ReadCommand(g, 1), "x");
    // What the watched waits between two moments saw: how often the cursor or arrow turned,
    // whether every wait slept until input, and whether the cursor and arrow stayed lit.
    struct Span {
      int turns = 0;
      bool slept = true, held = true;
    };
    const auto span = [&pc](double from, double to) {
      Span out;
      const RestingBlinkPc::Seen* before = nullptr;
      for (const RestingBlinkPc::Seen& s : pc.seen) {
        if (s.at < from || s.at >= to) continue;
        if (before != nullptr && (s.cursor != before->cursor || s.arrow != before->arrow)) ++out.turns;
        out.slept = out.slept && std::isinf(s.sleepsUntil);
        out.held = out.held && s.cursor == 255 && s.arrow == 255;
        before = &s;
      }
      return out;
    };
    EXPECT_GT(span(0, 9.9).turns, 50) << "it blinks at first";
    EXPECT_GT(span(25.1, 34.9).turns, 50) << "a key brings the blinking back";
    const Span resting = span(10.1, 24.9);
    if (std::isinf(restAfter)) {
      EXPECT_GT(resting.turns, 50);
      continue;
    }
    EXPECT_EQ(resting.turns, 0);
    EXPECT_TRUE(resting.slept) << "nothing changes until input";
    EXPECT_TRUE(resting.held) << "the cursor shown and the arrow lit";
    EXPECT_EQ(span(35.1, 49.9).turns, 0) << "and it rests again";
  }
}

}  // namespace
}  // namespace qv
