/*
 * Tests the front end's command-line handling. ParseCommandLine splits engine options from a tail
 * of game switches. ChooseFrontend picks a front end from those options and whether input, output
 * and a display are available. ChooseDataDir settles where the game data is read from, and the
 * usage and version texts are checked for the words they must contain.
 */
#include "platform/frontend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/test_game.h"

namespace qv {
namespace {

// Options take their value as --name=value or as the next argument and may appear anywhere. Every
// other word, including unknown single-dash ones, is joined with blanks into commandTail in order.
// seed stays -1 when none is given.
TEST(CommandLine, TakesTheEngineOptionsOutAndLeavesTheTail) {
  struct Case {
    std::vector<std::string> args;
    Frontend frontend;
    std::string dataDir;
    int64_t seed;
    std::string script;
    std::string tail;
  };
  const Case cases[] = {
      {{}, Frontend::kAuto, "", -1, "", ""},
      {{"T", "Q"}, Frontend::kAuto, "", -1, "", "T Q"},
      // --seed and --script must not switch on S, E, D, C, R, I, P or T in the tail.
      {{"--seed", "42", "y"}, Frontend::kAuto, "", 42, "", "y"},
      {{"--seed=0"}, Frontend::kAuto, "", 0, "", ""},
      {{"--frontend=plain", "--data", "/g", "T"}, Frontend::kPlain, "/g", -1, "", "T"},
      {{"b", "--frontend", "headless", "c"}, Frontend::kHeadless, "", -1, "", "b c"},
      {{"--frontend=window"}, Frontend::kWindow, "", -1, "", ""},
      {{"--frontend=terminal", "--data=d"}, Frontend::kTerminal, "d", -1, "", ""},
      {{"--script", "run.txt", "C:\\GAMES"}, Frontend::kAuto, "", -1, "run.txt", "C:\\GAMES"},
      {{"--frontend=headless", "--script=s"}, Frontend::kHeadless, "", -1, "s", ""},
      {{"-x", "/T"}, Frontend::kAuto, "", -1, "", "-x /T"},
  };
  for (const Case& c : cases) {
    const EngineOptions o = ParseCommandLine(c.args);
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.frontend, c.frontend);
    EXPECT_EQ(o.dataDir, c.dataDir);
    EXPECT_EQ(o.seed, c.seed);
    EXPECT_EQ(o.script, c.script);
    EXPECT_EQ(o.commandTail, c.tail);
    EXPECT_FALSE(o.help || o.version);
  }
  EXPECT_TRUE(ParseCommandLine({"--help"}).help);
  EXPECT_TRUE(ParseCommandLine({"T", "--version"}).version);
}

// Each error message is compared word for word. A seed must be a whole number from 0 up that fits,
// --data may not be empty, and --script is refused with any front end but headless.
TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--fast"}, "unknown option --fast"},
      {{"--help=yes"}, "unknown option --help=yes"},
      {{"--frontend=sdl"}, "unknown front end 'sdl'"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "x1"}, "--seed needs a whole number from 0 up"},
      {{"--seed=-5"}, "--seed needs a whole number from 0 up"},
      {{"--seed=99999999999999999999"}, "--seed needs a whole number from 0 up"},
      {{"--data="}, "--data needs a folder"},
      {{"--script", "s", "--frontend=plain"}, "--script runs on the headless front end only"},
  };
  for (const auto& [args, error] : cases) EXPECT_EQ(ParseCommandLine(args).error, error) << args[0];
}

// With no front end asked for, a terminal on both input and output gives the window when a display
// exists and the terminal otherwise. Anything else falls back to plain. An explicit front end is
// used whatever the terminals and display, and --script alone selects headless.
TEST(CommandLine, ChoosesTheFrontEnd) {
  struct Case {
    std::vector<std::string> args;
    bool inTty, outTty, display;
    Frontend chosen;
  };
  const Case cases[] = {
      {{}, true, true, false, Frontend::kTerminal},
      {{}, true, true, true, Frontend::kWindow},
      {{}, false, true, true, Frontend::kPlain},
      {{}, true, false, false, Frontend::kPlain},
      {{"--frontend=terminal"}, false, false, true, Frontend::kTerminal},
      {{"--frontend=plain"}, true, true, true, Frontend::kPlain},
      {{"--frontend=window"}, true, true, false, Frontend::kWindow},
      {{"--script=s"}, true, true, true, Frontend::kHeadless},
  };
  for (const Case& c : cases) {
    std::string note;
    EXPECT_EQ(ChooseFrontend(ParseCommandLine(c.args), c.inTty, c.outTty, note, c.display), c.chosen)
        << testing::PrintToString(c.args) << c.inTty << c.outTty << c.display;
  }
}

// A folder that is given is used as it is. Otherwise the data file in the working folder wins,
// then one beside the program. With neither, "." is returned.
TEST(CommandLine, FindsTheGameData) {
  test::TestGame t;  // a folder of its own
  const std::string programDir = t.dir + "/bin";
  std::filesystem::create_directory(programDir);
  const auto cwd = std::filesystem::current_path();
  // From here on, "." and the files written below resolve against t.dir.
  std::filesystem::current_path(t.dir);
  EXPECT_EQ(ChooseDataDir("/given", programDir), "/given");
  EXPECT_EQ(ChooseDataDir("", programDir), ".");  // nowhere: the game reports it
  std::ofstream(programDir + "/QUORVEX1.DAT") << "x";
  EXPECT_EQ(ChooseDataDir("", programDir), programDir);
  std::ofstream(t.dir + "/QUORVEX1.DAT") << "x";
  EXPECT_EQ(ChooseDataDir("", programDir), ".");
  // Restores the working folder so later tests see the one they started with.
  std::filesystem::current_path(cwd);
}

// Each switch is searched with two blanks before it and one after, so it must stand as its own
// word in the usage text.
TEST(CommandLine, UsageNamesTheOptionsAndTheSwitches) {
  const std::string usage = UsageText();
  for (const char* word : {"--frontend", "--data", "--seed", "--script", "--help", "--version", "  T ",
                           "  B ", "  Q ", "  C ", "  M ", "  U ", "  Y "})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  EXPECT_EQ(VersionText(), "quorvex 0.1.0");
}

}  // namespace
}  // namespace qv
