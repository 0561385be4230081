// The terminal front end run in a real terminal (a tmux pane of 100x30): the 80x25 screen
// stands in the middle, and every signal that ends the program leaves the terminal as it found
// it (line editing and echo on). Needs tmux and the built game; skipped without them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/test_game.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string Run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    pclose(pipe);
  }
  return out;
}

std::string BuildDir() {
  const char* build = std::getenv("QUORVEX_BUILD_DIR");
  return build != nullptr ? build : ".";
}

// One game in a tmux server of its own. The pane runs a small script: the game (which writes
// its process number first), then, once it has ended, the terminal's settings into a file.
class TmuxGame {
 public:
  explicit TmuxGame(const std::string& dir) : dir_(dir), socket_(dir + "/tmux.sock") {
    const std::string build = fs::absolute(BuildDir()).string();
    std::ofstream(dir_ + "/run.sh") << "cd '" << dir_ << "'\n"
                                    << R"(sh -c 'echo $$ > pid; exec "$0" "$@"' ')" << build
                                    << "/quorvex' --frontend=terminal --data '" << build << "' --seed 1 T Q\n"
                                    << "stty -a > settings.tmp; mv settings.tmp settings.txt\n"
                                    << "sleep 600\n";
    Tmux("-f /dev/null new-session -d -s game -x 100 -y 30 \"TERM=xterm-256color sh '" + dir_ + "/run.sh'\"");
  }
  ~TmuxGame() { Tmux("kill-server"); }

  std::string Tmux(const std::string& args) const {
    return Run("tmux -S '" + socket_ + "' " + args + " 2>/dev/null");
  }
  std::vector<std::string> Screen() const {
    std::vector<std::string> lines;
    std::istringstream text(Tmux("capture-pane -p -t game"));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }
  // Waits (up to a minute, the machine may be busy) until the test holds.
  template <typename Test>
  bool WaitFor(Test test) const {
    for (int i = 0; i < 600; ++i) {
      if (test()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  bool Drawn() const {
    int filled = 0;
    for (const std::string& line : Screen()) filled += line.find_first_not_of(' ') != std::string::npos;
    return filled >= 5;
  }
  pid_t Pid() const {
    std::ifstream in(dir_ + "/pid");
    pid_t pid = 0;
    in >> pid;
    return pid;
  }
  // The terminal's settings while the game runs.
  std::string SettingsNow() const {
    const std::string tty = Tmux("display-message -p -t game '#{pane_tty}'");
    return Run("stty -a -F '" + tty.substr(0, tty.find('\n')) + "'");
  }
  // The terminal's settings once the game has ended; empty while it runs.
  std::string SettingsAfter() const {
    std::ifstream in(dir_ + "/settings.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::string dir_, socket_;
};

bool Ready() {
  return fs::exists(fs::path(BuildDir()) / "quorvex") && fs::exists(fs::path(BuildDir()) / "QUORVEX1.DAT") &&
         std::system("tmux -V >/dev/null 2>&1") == 0;
}

TEST(TerminalFrontEnd, TheScreenStandsInTheMiddleOfALargerTerminal) {
  if (!Ready()) GTEST_SKIP() << "needs tmux and the built game";
  test::TestGame t;
  TmuxGame game(t.dir);
  ASSERT_TRUE(game.WaitFor([&] { return game.Drawn(); })) << "the title never showed";
  // 100x30 around 80x25: 2 rows above, 3 below, 10 columns on each side stay blank. The pane may
  // take its size a moment after the game started, and the game then lays the screen out again.
  const auto centred = [&game] {
    const std::vector<std::string> lines = game.Screen();
    if (lines.size() != 30u) return false;
    for (size_t row = 0; row < lines.size(); ++row) {
      const size_t first = lines[row].find_first_not_of(' ');
      if (first == std::string::npos) continue;
      if (row < 2 || row >= 27 || first < 10) return false;
    }
    return true;
  };
  EXPECT_TRUE(game.WaitFor(centred)) << testing::PrintToString(game.Screen());
}

TEST(TerminalFrontEnd, EverySignalThatEndsTheGameRestoresTheTerminal) {
  if (!Ready()) GTEST_SKIP() << "needs tmux and the built game";
  for (const int signal : {SIGQUIT, SIGUSR1, SIGPIPE, SIGALRM, SIGTERM, SIGINT, SIGSEGV}) {
    SCOPED_TRACE(strsignal(signal));
    test::TestGame t;
    TmuxGame game(t.dir);
    ASSERT_TRUE(game.WaitFor([&] { return game.Drawn(); })) << "the title never showed";
    EXPECT_NE(game.SettingsNow().find("-icanon"), std::string::npos) << "the game has the terminal";
    ASSERT_GT(game.Pid(), 0);
    kill(game.Pid(), signal);
    ASSERT_TRUE(game.WaitFor([&] { return !game.SettingsAfter().empty(); })) << "the game did not end";
    const std::string settings = game.SettingsAfter();
    EXPECT_EQ(settings.find("-icanon"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("-echo "), std::string::npos) << settings;
  }
}

}  // namespace
}  // namespace qv
