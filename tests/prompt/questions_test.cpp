#include <gtest/gtest.h>

#include <string>

#include "prompt/prompt.h"
#include "sound/scheduled_keys.h"
#include "support/test_game.h"

namespace qv::test {
namespace {

TEST(AskQuestion, TextModeAnswers) {
  struct Case {
    int kind;
    std::string typed;
    int answer;
  };
  const Case cases[] = {
      {1, "y", 1}, {1, "Y", 1}, {1, "n", 0}, {1, "x", 0}, {1, "", 0},  {2, "7", 7},
      {2, "1", 1}, {2, "0", 0}, {2, "a", 0}, {2, "", 0},  {3, "q", 1}, {3, "U", 2},
      {3, "r", 3}, {3, "s", 4}, {3, "x", 0}, {3, "", 0},  {4, "", 0},  {4, "y", 0},
  };
  for (const Case& c : cases) {
    TestGame t;
    t.g.settings.DisplayMode = display::kText;
    t.pc.Type(c.typed + "\r");
    EXPECT_EQ(AskQuestion(t.g, "`2Well?", c.kind), c.answer)
        << "kind " << c.kind << " typed '" << c.typed << "'";
  }
}

TEST(AskQuestion, EscapeAnswersNothing) {
  TestGame t;
  t.g.settings.DisplayMode = display::kText;
  t.pc.Type("y\x1b");
  EXPECT_EQ(AskQuestion(t.g, "Sure?", question::kYesNo), 0);
}

TEST(WaitKeyOrClick, WaitsUntilAKeyOrTheTimeIsUp) {
  struct Case {
    const char* what;
    double keyAt;  // negative: no key
    double seconds;
    double endsAt;
  };
  const Case cases[] = {
      {"no input", -1, 0.5, 0.5},
      {"a key during the wait", 0.2, 0.5, 0.2},
      {"a key already waiting is discarded", 0.0, 0.5, 0.5},
      {"no time at all", -1, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    ScheduledKeysPlatform pc;
    Game g(pc);
    g.settings.DisplayMode = display::kText;
    if (c.keyAt >= 0) pc.PressAt(c.keyAt, "x");
    WaitKeyOrClick(g, c.seconds);
    // The clock moves in ticks, so a wait ends on the first tick at or after its time.
    EXPECT_GE(pc.Elapsed(), c.endsAt - 1e-9) << c.what;
    EXPECT_LT(pc.Elapsed(), c.endsAt + kTickSeconds) << c.what;
  }
}

// The pause before a further command of a typed line keeps what the player types meanwhile,
// Backspace included, and the next command line starts with it: no key is eaten.
TEST(PauseBetweenCommands, KeepsTypedKeysForTheNextCommandLine) {
  ScheduledKeysPlatform pc;
  Game g(pc);
  g.settings.DisplayMode = display::kText;
  for (const char* key : {"i", "x", "\b", "n"}) pc.PressAt(0.0, key);
  PauseBetweenCommands(g, 0.5);
  EXPECT_EQ(g.prompt.TypedAhead, "in");
  EXPECT_LT(pc.Elapsed(), kTickSeconds);  // keys already waiting cut the pause short
  pc.PressAt(0.2, "v");
  PauseBetweenCommands(g, 0.5);
  EXPECT_EQ(g.prompt.TypedAhead, "inv");
  EXPECT_LT(pc.Elapsed(), 0.2 + kTickSeconds);
  PauseBetweenCommands(g, 0.5);  // nothing typed: the whole pause, nothing lost
  EXPECT_EQ(g.prompt.TypedAhead, "inv");
  for (const char* key : {"e", "n", "t", "o", "r", "y", "\r"}) pc.PressAt(pc.Elapsed(), key);
  EXPECT_EQ(ReadCommand(g, 3), "inventory");
  EXPECT_EQ(g.prompt.TypedAhead, "");
}

// A line typed and ended with Enter during the pauses is the next command as it stands, in both
// display modes; the keys after its Enter wait, untouched, for the command line after it.
TEST(PauseBetweenCommands, ALineEndedWithEnterRunsNextAndLeavesTheRestQueued) {
  for (const int mode : {display::kText, display::kGraphic}) {
    ScheduledKeysPlatform pc;
    Game g(pc);
    g.settings.DisplayMode = mode;
    for (const char* key : {"\r", "l", "o", "o", "k", "\r", "i", "n"}) pc.PressAt(0.0, key);
    PauseBetweenCommands(g, 0.5);
    EXPECT_EQ(g.prompt.TypedAhead, "look") << mode;
    PauseBetweenCommands(g, 0.5);  // the pause runs its course and leaves "in" queued
    EXPECT_GE(pc.Elapsed(), 0.5) << mode;
    EXPECT_EQ(ReadCommand(g, 3), "look") << mode;
    pc.PressAt(pc.Elapsed(), "\r");
    EXPECT_EQ(ReadCommand(g, 3), "in") << mode;
  }
}

}  // namespace
}  // namespace qv::test
