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
#include <string>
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

// The address sanitizer's runtime reads its options and checks for leaks through /proc.
constexpr bool kSanitizerBuild =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
    __has_feature(address_sanitizer);
#else
    false;
#endif

TEST(WindowStart, WithoutProcTheModuleIsNotLookedForAtTheRoot) {
  if (kSanitizerBuild) GTEST_SKIP() << "a sanitizer build cannot run without /proc";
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
    // The window is opening once the program has loaded its SDL module and SDL has taken
    // SIGTERM (the test program maps SDL itself, so only the module tells the two apart).
    const auto windowOpening = [&] {
      const std::string proc = "/proc/" + std::to_string(p.Pid());
      std::ifstream mapsFile(proc + "/maps");
      const std::string maps(std::istreambuf_iterator<char>(mapsFile), {});
      std::ifstream status(proc + "/status");
      std::string line;
      while (std::getline(status, line) && !line.starts_with("SigCgt:")) {
      }
      const unsigned long long caught = line.empty() ? 0 : std::stoull(line.substr(7), nullptr, 16);
      return maps.find("quorvex-sdl.so") != std::string::npos && (caught & (1ULL << (SIGTERM - 1))) != 0;
    };
    for (int i = 0; i < 600 && !windowOpening(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(windowOpening()) << p.Output();
    p.Signal(signal);
    ASSERT_TRUE(p.Wait(60)) << p.Output();
    EXPECT_TRUE(EndedCleanly(p)) << "wait status " << p.Status() << ": " << p.Output();
  }
}

}  // namespace
}  // namespace qv::test
