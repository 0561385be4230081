/*
 * Tests the engine's command line and its choice of front end. ParseCommandLine turns the
 * arguments into EngineOptions: it takes out each option it knows and joins what is left, with
 * single blanks, into the command tail. ChooseFrontend then picks a front end from those options,
 * from what standard input and output are (InputKindOf reports the input) and from whether a
 * display is there.
 */
#include "frontends/frontend.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/test_game.h"

namespace qv {
namespace {

TEST(CommandLine, TakesTheEngineOptionsOutAndLeavesTheTail) {
  struct Case {
    std::vector<std::string> args;
    Frontend frontend;
    std::string dataDir;
    int64_t seed;
    std::string script;
    std::string tail;
  };
  // An option takes its value after "=" or as the next argument, and it may stand anywhere among
  // the tail's words. The seed is -1 when none is given, and the tail is empty when nothing is
  // left.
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

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  // Each mistake yields its own error text. The seed must be a whole number from 0 that fits, so a
  // minus sign, letters and twenty digits are all refused. A script is refused next to any front
  // end but headless.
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
      {{"--save-dir"}, "--save-dir needs a value"},
      {{"--stretch=wide"}, "--stretch takes fit or integer"},
      {{"--fullscreen=maybe"}, "--fullscreen takes yes or no"},
      {{"--paths=yes"}, "unknown option --paths=yes"},
  };
  for (const auto& [args, error] : cases) EXPECT_EQ(ParseCommandLine(args).error, error) << args[0];
}

TEST(CommandLine, ChoosesTheFrontEnd) {
  constexpr InputKind kTty = InputKind::kTerminal, kPipe = InputKind::kPipeOrFile, kNull = InputKind::kOther;
  struct Case {
    std::vector<std::string> args;
    InputKind input;
    bool outTty, display;
    Frontend chosen;
  };
  // With no --frontend and no script, terminal input and output give the terminal front end, or
  // the window when a display is there. Piped input gives plain, and so does terminal input with
  // other output. In these cases, input that is neither a terminal nor a pipe gives the window
  // only with a display. A named front end wins over all of this, and a script chooses headless.
  const Case cases[] = {
      {{}, kTty, true, false, Frontend::kTerminal},
      {{}, kTty, true, true, Frontend::kWindow},
      {{}, kPipe, true, true, Frontend::kPlain},
      {{}, kPipe, false, false, Frontend::kPlain},
      {{}, kTty, false, false, Frontend::kPlain},
      // A desktop launcher: input from /dev/null, output to nowhere, a display.
      {{}, kNull, false, true, Frontend::kWindow},
      {{}, kNull, true, false, Frontend::kPlain},
      {{"--frontend=terminal"}, kPipe, false, true, Frontend::kTerminal},
      {{"--frontend=plain"}, kTty, true, true, Frontend::kPlain},
      {{"--frontend=window"}, kTty, true, false, Frontend::kWindow},
      {{"--script=s"}, kTty, true, true, Frontend::kHeadless},
  };
  for (const Case& c : cases) {
    std::string note;
    EXPECT_EQ(ChooseFrontend(ParseCommandLine(c.args), c.input, c.outTty, note, c.display), c.chosen)
        << testing::PrintToString(c.args) << static_cast<int>(c.input) << c.outTty << c.display;
  }
}

TEST(CommandLine, TellsWhatStandardInputIs) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const int devNull = open("/dev/null", O_RDONLY);
  test::TestGame t;
  const std::string file = t.dir + "/input.txt";
  std::ofstream(file) << "look\n";
  const int regular = open(file.c_str(), O_RDONLY);
  // Pipes and regular files count alike. /dev/null and a descriptor that is not open (-1) count as
  // kOther. TestGame supplies only the folder for the file.
  EXPECT_EQ(InputKindOf(pipeEnds[0]), InputKind::kPipeOrFile);
  EXPECT_EQ(InputKindOf(regular), InputKind::kPipeOrFile);
  EXPECT_EQ(InputKindOf(devNull), InputKind::kOther);
  EXPECT_EQ(InputKindOf(-1), InputKind::kOther);
  for (const int fd : {pipeEnds[0], pipeEnds[1], devNull, regular}) close(fd);
}

TEST(CommandLine, UsageNamesTheOptionsAndTheSwitches) {
  const std::string usage = UsageText();
  // Switch letters are searched with two blanks before and one after, so each must stand as its
  // own indented entry.
  for (const char* word :
       {"--frontend", "--data", "--save-dir", "--paths", "--stretch", "--seed", "--script", "--help",
        "--version", "settings.ini", "  T ", "  B ", "  Q ", "  C ", "  M ", "  U ", "  Y "})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  EXPECT_EQ(VersionText(), "quorvex 0.1.0");
}

}  // namespace
}  // namespace qv
