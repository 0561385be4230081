// The terminal front end and the sound device: with the switch Q no sound library is loaded
// at all, and whatever an audio library prints while the device opens comes before the game
// takes over the screen, never over it. The real program runs in a pseudo-terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "session.h"

namespace qv::test {
namespace {

// What the terminal showed, and the libraries the program had mapped at its prompt.
struct TerminalRun {
  std::string output;
  std::string maps;
};

// Runs the game in a pseudo-terminal until its screen has settled, looks at its memory map,
// and ends it with SIGTERM (which restores the terminal).
TerminalRun RunInTerminal(const Session& s, const char* switches, const char* audioDriver) {
  const char* build = std::getenv("QUORVEX_BUILD_DIR");
  const std::string program = std::string(build != nullptr ? build : ".") + "/quorvex";
  int master = -1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    setenv("TERM", "xterm", 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("SDL_AUDIODRIVER", audioDriver, 1);
    if (chdir(s.t.dir.c_str()) != 0) _exit(126);
    execl(program.c_str(), program.c_str(), "--frontend=terminal", "--seed", "1", switches, nullptr);
    _exit(127);
  }
  TerminalRun run;
  if (child < 0) {
    ADD_FAILURE() << "forkpty failed";
    return run;
  }
  // Reads what the terminal shows for a while (the game waits at its title for a key).
  const auto readFor = [&](std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
      pollfd fd{master, POLLIN, 0};
      if (poll(&fd, 1, 50) <= 0) continue;
      char buffer[4096];
      const ssize_t got = read(master, buffer, sizeof buffer);
      if (got <= 0) break;
      run.output.append(buffer, static_cast<size_t>(got));
    }
  };
  readFor(std::chrono::milliseconds(3000));
  std::ifstream maps("/proc/" + std::to_string(child) + "/maps");
  run.maps.assign(std::istreambuf_iterator<char>(maps), {});
  kill(child, SIGTERM);
  readFor(std::chrono::milliseconds(500));
  int status = 0;
  waitpid(child, &status, 0);
  close(master);
  return run;
}

TEST(TerminalSound, WithTheQuietSwitchNoSoundLibraryIsLoaded) {
  Session s;
  const TerminalRun run = RunInTerminal(s, "TQ", "alsa");
  ASSERT_NE(run.maps.find("quorvex"), std::string::npos) << "the game did not run";
  EXPECT_EQ(run.maps.find("libSDL2"), std::string::npos);
  EXPECT_EQ(run.maps.find("libasound"), std::string::npos);
  EXPECT_EQ(run.output.find("ALSA"), std::string::npos) << run.output;
}

TEST(TerminalSound, TheAudioLibrarySpeaksBeforeTheScreenIsTakenOver) {
  // SDL tries ALSA on a machine that may have no sound card: ALSA's complaints, if any, must
  // come before the switch to the game's screen. The dummy driver always opens a device.
  for (const char* driver : {"alsa", "dummy"}) {
    SCOPED_TRACE(driver);
    Session s;
    const TerminalRun run = RunInTerminal(s, "T", driver);
    const size_t screen = run.output.find("\x1b[?1049h");
    ASSERT_NE(screen, std::string::npos) << "the game did not take over the screen";
    EXPECT_EQ(run.output.find("ALSA", screen), std::string::npos) << run.output.substr(screen);
    if (std::string(driver) == "dummy") {
      EXPECT_NE(run.maps.find("libSDL2"), std::string::npos) << "no sound device was opened";
    }
  }
}

}  // namespace
}  // namespace qv::test
