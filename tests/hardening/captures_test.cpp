// A script's captures (screen, shot, speech) written where they cannot go: a FIFO that nobody
// reads must not hold the game, and a device that refuses the bytes (/dev/full) is reported.
// Either way the script runs to its end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <string>

#include "session.h"

namespace qv::test {
namespace {

TEST(Captures, AFifoWithNoReaderOrAFullDeviceIsReportedAndTheScriptGoesOn) {
  struct Case {
    const char* step;
    const char* reported;
  };
  const Case cases[] = {
      {"screen fifo", "cannot write fifo: it is a FIFO that nobody reads"},
      {"shot fifo", "cannot write fifo"},
      {"speech fifo", "speech is off: cannot write fifo: it is a FIFO that nobody reads"},
      {"screen /dev/full", "cannot write /dev/full: No space left on device"},
      {"shot /dev/full", "cannot write /dev/full"},
      {"speech /dev/full", "cannot write /dev/full: No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Session s;
    ASSERT_EQ(mkfifo(s.Path("fifo").c_str(), 0600), 0);
    std::ofstream(s.Path("run.txt")) << "key Enter\n"
                                     << c.step << "\ntype look\nkey Enter\nscreen done.txt\nquit\n";
    Program p(s.t.dir, {.args = {"--script", "run.txt", "--data", Program::BuildDir(), "TQY"}});
    ASSERT_TRUE(p.Wait(30)) << "the game waits on the capture";
    EXPECT_TRUE(WIFEXITED(p.Status()) && WEXITSTATUS(p.Status()) == 0) << p.Output();
    EXPECT_NE(p.Output().find(c.reported), std::string::npos) << p.Output();
    EXPECT_TRUE(s.Files().contains("done.txt")) << "the script stopped at the capture";
  }
}

}  // namespace
}  // namespace qv::test
