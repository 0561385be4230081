// Speech-dispatcher that misbehaves never holds or ends the game: a server that accepts and
// never answers, one that answers junk, one that stops answering once speech has begun, and an
// address where nothing listens. The game runs in a pseudo-terminal with --speech against a
// small fake server on a socket in the test's own folder; it must go on taking keys, end
// cleanly on SIGTERM with the terminal restored, and show why speech is off where it can tell.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "session.h"

namespace qv::test {
namespace {

enum class Behaviour {
  kSilent,          // accepts, reads, never answers
  kJunk,            // answers every line with words that mean nothing
  kStopsAfterHello  // answers the client's greeting, then nothing more
};

class FakeSpeechServer {
 public:
  FakeSpeechServer(const std::string& path, Behaviour behaviour) : behaviour_(behaviour) {
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 8) != 0)
      ADD_FAILURE() << "cannot listen at " << path;
    thread_ = std::thread([this] { Serve(); });
  }
  ~FakeSpeechServer() {
    stop_ = true;
    thread_.join();
    for (const int fd : clients_) close(fd);
    close(listener_);
  }
  FakeSpeechServer(const FakeSpeechServer&) = delete;
  FakeSpeechServer& operator=(const FakeSpeechServer&) = delete;

 private:
  void Serve() {
    while (!stop_) {
      std::vector<pollfd> fds{{listener_, POLLIN, 0}};
      for (const int fd : clients_) fds.push_back({fd, POLLIN, 0});
      if (poll(fds.data(), fds.size(), 100) <= 0) continue;
      if ((fds[0].revents & POLLIN) != 0)
        clients_.push_back(accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC));
      for (size_t i = 1; i < fds.size(); ++i) {
        if ((fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
        char bytes[4096];
        const ssize_t got = read(fds[i].fd, bytes, sizeof bytes);
        if (got <= 0) continue;
        const std::string heard(bytes, static_cast<size_t>(got));
        for (size_t at = heard.find("\r\n"); at != std::string::npos; at = heard.find("\r\n", at + 2)) {
          if (behaviour_ == Behaviour::kJunk) Send(fds[i].fd, "junk\r\n");
          if (behaviour_ == Behaviour::kStopsAfterHello && lines_ == 0)
            Send(fds[i].fd, "208 OK CLIENT NAME SET\r\n");
          ++lines_;
        }
      }
    }
  }
  static void Send(int fd, std::string_view text) {
    // A client that has gone away must not end the test with SIGPIPE.
    [[maybe_unused]] const ssize_t put = send(fd, text.data(), text.size(), MSG_NOSIGNAL);
  }

  Behaviour behaviour_;
  int listener_ = -1;
  std::vector<int> clients_;
  int lines_ = 0;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

TEST(Speech, AServerThatMisbehavesNeverHoldsOrEndsTheGame) {
  struct Case {
    const char* name;
    std::optional<Behaviour> server;  // none: nothing listens at the address
    const char* notice;               // what the screen says, where the game can tell soon
  };
  const Case cases[] = {
      {"accepts and never answers", Behaviour::kSilent, nullptr},
      {"answers junk", Behaviour::kJunk, nullptr},
      {"stops answering once speech began", Behaviour::kStopsAfterHello, "stopped answering"},
      {"nothing listens", std::nullopt, "Speech is off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    const std::string socket = s.Path("speechd.sock");
    std::optional<FakeSpeechServer> server;
    if (c.server) server.emplace(socket, *c.server);
    Program p(s.t.dir, {.args = {"--frontend=terminal", "--speech", "--data", Program::BuildDir(), "--seed",
                                 "1", "TQY"},
                        .env = {{"SPEECHD_ADDRESS", "unix_socket:" + socket},
                                {"SPEECHD_CMD", "/bin/false"},  // the library starts no real server
                                {"HOME", s.t.dir}},
                        .inTerminal = true});
    ASSERT_TRUE(p.ReadUntilSeen("\x1b[?1000h", 60)) << "the game never took the terminal";
    // The title is up; the game speaks it, and with that the server has its chance to hold it.
    if (c.notice != nullptr) {
      EXPECT_TRUE(p.ReadUntilSeen(c.notice, 60)) << "no notice";
    }
    p.Type("\x0c");  // Ctrl+L: the re-read view, drawn by the game's own loop
    EXPECT_TRUE(p.ReadUntilSeen("Everything said so far", 30)) << "the game takes no keys";
    p.Signal(SIGTERM);
    ASSERT_TRUE(p.Wait(30)) << "the game does not end on SIGTERM";
    EXPECT_TRUE(WIFEXITED(p.Status()) && WEXITSTATUS(p.Status()) == 128 + SIGTERM)
        << "wait status " << p.Status();
    termios settings{};
    ASSERT_TRUE(p.TerminalSettings(settings));
    EXPECT_NE(settings.c_lflag & ICANON, 0u) << "the terminal is left raw";
  }
}

}  // namespace
}  // namespace qv::test
