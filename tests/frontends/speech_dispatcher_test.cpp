// A real check that spoken text reaches speech-dispatcher: a server of the test's own (the
// espeak-ng module, audio into ALSA's null device, a socket in a temporary folder) receives
// what the game says. Skipped, saying why, where the server is not installed or cannot start.
#include "frontends/reader/speech_dispatcher.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace qv {
namespace {

namespace fs = std::filesystem;
constexpr const char* kServer = "/usr/bin/speech-dispatcher";

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Waits up to the given seconds for the condition, checking every tenth of a second.
template <typename Condition>
bool WaitFor(double seconds, Condition done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

struct Server {
  fs::path dir = fs::temp_directory_path() / ("quorvex-speechd-" + std::to_string(getpid()));
  pid_t pid = -1;

  bool Start() {
    fs::remove_all(dir);
    fs::create_directories(dir / "conf");
    fs::create_directories(dir / "log");
    fs::create_directories(dir / "home");
    fs::copy("/etc/speech-dispatcher/modules", dir / "conf" / "modules", fs::copy_options::recursive);
    std::ofstream(dir / "conf" / "speechd.conf")
        << "LogLevel 5\n"
           "AudioOutputMethod \"alsa\"\n"
           "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
           "DefaultModule espeak-ng\n";
    std::ofstream(dir / "home" / ".asoundrc") << "pcm.!default { type null }\n";
    pid = fork();
    if (pid == 0) {
      setenv("HOME", (dir / "home").c_str(), 1);
      const int quiet = open("/dev/null", O_WRONLY);  // the server's chatter is in its log
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      const std::string socket = (dir / "sock").string(), conf = (dir / "conf").string(),
                        log = (dir / "log").string();
      execl(kServer, kServer, "-s", "-t", "60", "-c", "unix_socket", "-S", socket.c_str(), "-C", conf.c_str(),
            "-L", log.c_str(), "-l", "5", static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid > 0 && WaitFor(30, [&] { return fs::exists(dir / "sock"); });
  }
  ~Server() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

TEST(SpeechDispatcher, TheGamesTextReachesTheServer) {
  if (!fs::exists(kServer) || !fs::exists("/usr/lib/speech-dispatcher-modules/sd_espeak-ng"))
    GTEST_SKIP() << "speech-dispatcher with its espeak-ng module is not installed";
  Server server;
  if (!server.Start()) GTEST_SKIP() << "speech-dispatcher did not start (no socket within 30 seconds)";
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + (server.dir / "sock").string()).c_str(), 1);
  std::string why;
  std::unique_ptr<SpeechOutput> speech;
  WaitFor(30, [&] { return (speech = OpenSpeechDispatcher(why)) != nullptr; });
  unsetenv("SPEECHD_ADDRESS");
  ASSERT_NE(speech, nullptr) << why;
  speech->Say("You pick up the cup.");
  const fs::path log = server.dir / "log" / "speech-dispatcher.log";
  EXPECT_TRUE(WaitFor(30, [&] { return Slurp(log).find("|You pick up the cup.|") != std::string::npos; }))
      << "the server never queued the text; its log ends:\n"
      << Slurp(log).substr(Slurp(log).size() > 2000 ? Slurp(log).size() - 2000 : 0);
  speech->Stop();
}

}  // namespace
}  // namespace qv
