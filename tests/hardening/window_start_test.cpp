// The window and what stands in its way: a damaged SDL module, a program whose folder cannot be
// told, a DISPLAY with no server behind it. Each falls back to the terminal (here, with no
// terminal, to plain text) and says why; and a hang-up closes the window as SIGTERM does.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "session.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

bool EndedCleanly(const Program& p) { return WIFEXITED(p.Status()) && WEXITSTATUS(p.Status()) == 0; }

// The program asked for the window, with no terminal and nothing typed (standard input is
// /dev/null): it must fall back and end at once.
ProgramOptions AskForTheWindow() {
  return {.args = {"--frontend=window", "--data", Program::BuildDir(), "TQ"},
          .env = {{"SDL_VIDEODRIVER", ""}, {"WAYLAND_DISPLAY", ""}}};
}

TEST(WindowStart, ADamagedModuleIsRefusedWithAReason) {
  // The program and a module cut short, side by side in a folder of their own.
  const std::string module = Session::RealFile("quorvex-sdl.so");
  ASSERT_GT(module.size(), 65536u);
  for (const size_t size : {1024, 4096, 16384, 65536}) {
    SCOPED_TRACE(size);
    Session s;
    fs::copy_file(Program::BuildDir() + "/quorvex", s.Path("quorvex"));
    s.Put("quorvex-sdl.so", module.substr(0, size));
    ProgramOptions options = AskForTheWindow();
    options.program = s.Path("quorvex");
    options.env.emplace_back("DISPLAY", ":0");
    Program p(s.t.dir, options);
    ASSERT_TRUE(p.Wait(60)) << p.Output();
    EXPECT_TRUE(EndedCleanly(p)) << "wait status " << p.Status() << ": " << p.Output();
    EXPECT_NE(p.Output().find("quorvex-sdl.so is damaged"), std::string::npos) << p.Output();
    EXPECT_NE(p.Output().find("using the terminal"), std::string::npos) << p.Output();
  }
}

TEST(WindowStart, WithoutProcTheModuleIsNotLookedForAtTheRoot) {
  if (std::system("unshare -m true 2>/dev/null") != 0) GTEST_SKIP() << "cannot make a mount namespace here";
  Session s;
  ProgramOptions options = AskForTheWindow();
  options.env.emplace_back("DISPLAY", ":0");
  // /proc hidden under an empty folder, in a mount namespace of the program's own.
  options.wrappedIn = {"unshare", "-m", "sh", "-c", R"(mount -t tmpfs none /proc && exec "$0" "$@")"};
  Program p(s.t.dir, options);
  ASSERT_TRUE(p.Wait(60)) << p.Output();
  EXPECT_TRUE(EndedCleanly(p)) << p.Output();
  EXPECT_EQ(p.Output().find("(/quorvex-sdl.so"), std::string::npos) << p.Output();
  EXPECT_NE(p.Output().find("/proc"), std::string::npos) << p.Output();
}

TEST(WindowStart, ADisplayWithNoServerMeansNoWindow) {
  // SDL falls back to drawing nowhere when the display does not answer; the game must not run
  // there unseen. Display 97 has no server on this machine.
  ASSERT_FALSE(fs::exists("/tmp/.X11-unix/X97"));
  Session s;
  ProgramOptions options = AskForTheWindow();
  options.args.front() = "--frontend=auto";
  options.env.emplace_back("DISPLAY", ":97");
  Program p(s.t.dir, options);
  ASSERT_TRUE(p.Wait(60)) << "the game runs where nobody sees it";
  EXPECT_TRUE(EndedCleanly(p)) << p.Output();
  EXPECT_NE(p.Output().find("cannot open a window"), std::string::npos) << p.Output();
}

TEST(WindowStart, AHangUpClosesTheWindowAsTerminateDoes) {
  // Closing the window writes the autosave; SIGTERM and a hang-up must both take that way, and
  // end the program normally rather than by the signal.
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    Session s;
    ProgramOptions options = AskForTheWindow();
    options.env = {{"SDL_VIDEODRIVER", "dummy"}};
    Program p(s.t.dir, options);
    // The window is open once SDL is mapped; its signal handling is set up with it.
    const auto sdlMapped = [&] {
      std::ifstream maps("/proc/" + std::to_string(p.Pid()) + "/maps");
      return std::string(std::istreambuf_iterator<char>(maps), {}).find("libSDL2") != std::string::npos;
    };
    for (int i = 0; i < 600 && !sdlMapped(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(sdlMapped()) << p.Output();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    p.Signal(signal);
    ASSERT_TRUE(p.Wait(60)) << p.Output();
    EXPECT_TRUE(EndedCleanly(p)) << "wait status " << p.Status() << ": " << p.Output();
  }
}

}  // namespace
}  // namespace qv::test
