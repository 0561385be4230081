#include "frontends/reader/speech_dispatcher.h"

#include <dlfcn.h>
#include <libspeechd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace qv {

namespace {

constexpr const char* kLibrary = "libspeechd.so.2";
// How long the child may take to reach speech-dispatcher: opening may start the service, and
// the library tries for a long while before it gives up on an address that does not answer.
constexpr double kOpenSeconds = 40;
// How long a request to speak or to stop may wait for its answer once the service is open.
constexpr double kAnswerSeconds = 5;
// Requests not yet taken by the child, at most; more are dropped (it has stopped reading).
constexpr size_t kMaxUnsent = 64 * 1024;

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ---- the child: the client library, driven by requests on its standard input ----
//
// Requests, one a line: "say N" followed by N bytes of UTF-8, and "stop". The child answers
// "ready" once speech-dispatcher is open (or "off REASON" and ends), then "done" for each
// request. Whatever else comes back (the library prints its complaints on standard error,
// which is the same socket) is kept by the game as the child's last words.

// The few calls the game makes, looked up in the library once it is loaded.
struct SpeechdCalls {
  decltype(&spd_open2) open = nullptr;
  decltype(&spd_say) say = nullptr;
  decltype(&spd_cancel) cancel = nullptr;
  decltype(&spd_close) close = nullptr;
};

template <typename F>
bool Look(void* library, const char* name, F& f) {
  f = reinterpret_cast<F>(dlsym(library, name));
  return f != nullptr;
}

void Answer(std::string_view line) {
  const std::string text = std::string(line) + "\n";
  for (size_t done = 0; done < text.size();) {
    const ssize_t put = write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) _exit(0);  // the game is gone
    done += static_cast<size_t>(put);
  }
}

// Reads until the buffer holds n bytes; false at the end of input (the game closed the socket).
bool ReadAtLeast(std::string& buffer, size_t n) {
  char bytes[4096];
  while (buffer.size() < n) {
    const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    buffer.append(bytes, static_cast<size_t>(got));
  }
  return true;
}

// The child's whole life; it never returns into the game's code.
[[noreturn]] void RunSpeechChild() {
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  SpeechdCalls calls;
  if (library == nullptr) {
    Answer(std::string("off the speech-dispatcher client library ") + kLibrary + " is not installed");
    _exit(0);
  }
  if (!Look(library, "spd_open2", calls.open) || !Look(library, "spd_say", calls.say) ||
      !Look(library, "spd_cancel", calls.cancel) || !Look(library, "spd_close", calls.close)) {
    Answer(std::string("off ") + kLibrary + " lacks the calls the game needs");
    _exit(0);
  }
  char* error = nullptr;
  SPDConnection* connection = calls.open("quorvex", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
  if (connection == nullptr) {
    std::string why = "off speech-dispatcher is not running";
    if (error != nullptr) why += std::string(" (") + error + ")";
    for (char& c : why)
      if (c == '\n') c = ' ';
    Answer(why);
    _exit(0);
  }
  Answer("ready");
  std::string input;
  for (;;) {
    size_t end = input.find('\n');
    while (end == std::string::npos) {
      if (!ReadAtLeast(input, input.size() + 1)) {
        calls.close(connection);
        _exit(0);
      }
      end = input.find('\n');
    }
    const std::string request = input.substr(0, end);
    input.erase(0, end + 1);
    if (request.starts_with("say ")) {
      const size_t length = std::strtoul(request.c_str() + 4, nullptr, 10);
      if (!ReadAtLeast(input, length)) _exit(0);
      calls.say(connection, SPD_TEXT, input.substr(0, length).c_str());
      input.erase(0, length);
    } else if (request == "stop") {
      calls.cancel(connection);
    }
    Answer("done");
  }
}

// ---- the game's side: requests sent without waiting, answers read as they come ----

class SpeechChild : public SpeechOutput {
 public:
  SpeechChild(pid_t pid, int socket) : pid_(pid), socket_(socket), since_(Now()) {}
  ~SpeechChild() override {
    close(socket_);
    if (!reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  SpeechChild(const SpeechChild&) = delete;
  SpeechChild& operator=(const SpeechChild&) = delete;

  void Say(std::string_view utf8) override {
    Request("say " + std::to_string(utf8.size()) + "\n" + std::string(utf8));
  }
  void Stop() override { Request("stop\n"); }

  std::string Trouble() override {
    if (!trouble_.empty()) return trouble_;
    Exchange();
    // The child ended: a process it started may still hold its end of the socket open.
    if (!reaped_ && waitpid(pid_, nullptr, WNOHANG) == pid_) {
      reaped_ = true;
      Exchange();  // its last words
      Ended();
    }
    const double waited = Now() - since_;
    if (trouble_.empty() && !ready_ && waited > kOpenSeconds) trouble_ = "speech-dispatcher does not answer";
    if (trouble_.empty() && ready_ && unanswered_ > 0 && waited > kAnswerSeconds)
      trouble_ = "speech-dispatcher stopped answering";
    return trouble_;
  }

 private:
  void Request(const std::string& request) {
    if (!trouble_.empty() || unsent_.size() + request.size() > kMaxUnsent) return;
    if (unanswered_++ == 0) since_ = Now();
    unsent_ += request;
    Exchange();
  }

  // Sends what the socket takes and reads what the child said, never waiting for either.
  void Exchange() {
    while (!unsent_.empty()) {
      const ssize_t put = send(socket_, unsent_.data(), unsent_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) break;  // full for now, or the child is gone (seen below)
      unsent_.erase(0, static_cast<size_t>(put));
    }
    char bytes[4096];
    for (;;) {
      const ssize_t got = recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT);
      if (got < 0 && errno == EINTR) continue;
      if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
        Ended();
        return;
      }
      if (got < 0) return;
      heard_.append(bytes, static_cast<size_t>(got));
      for (size_t end = heard_.find('\n'); end != std::string::npos; end = heard_.find('\n')) {
        Heard(heard_.substr(0, end));
        heard_.erase(0, end + 1);
      }
    }
  }

  void Heard(const std::string& line) {
    if (line == "ready" || line == "done") {
      if (line == "ready") ready_ = true;
      if (line == "done" && unanswered_ > 0) --unanswered_;
      since_ = Now();
    } else if (line.starts_with("off ")) {
      trouble_ = line.substr(4);
    } else if (line.find_first_not_of(" \t\r") != std::string::npos) {
      lastWords_ = line;
    }
  }

  void Ended() {
    if (!trouble_.empty()) return;
    trouble_ = "the speech-dispatcher client library gave up";
    if (!lastWords_.empty()) trouble_ += " (" + lastWords_ + ")";
  }

  pid_t pid_;
  int socket_;
  bool reaped_ = false;
  bool ready_ = false;
  int unanswered_ = 0;  // requests the child has not answered
  double since_;        // when the child last answered, or was last asked with nothing pending
  std::string unsent_;
  std::string heard_;
  std::string lastWords_;
  std::string trouble_;
};

}  // namespace

std::unique_ptr<SpeechOutput> OpenSpeechDispatcher(std::string& why) {
  int sockets[2] = {-1, -1};
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
    why = "cannot start speech (no socket)";
    return nullptr;
  }
  std::fflush(nullptr);  // nothing buffered is written twice, once by each process
  const pid_t game = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // Ended with the game, whatever it is doing; out of the terminal's process group, so
    // Ctrl+C and Ctrl+Z are the game's alone; none of the game's signal handling.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != game) _exit(0);
    setpgid(0, 0);
    for (int s = 1; s < NSIG; ++s) std::signal(s, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(sockets[1], fd);
    RunSpeechChild();
  }
  close(sockets[1]);
  if (pid < 0) {
    close(sockets[0]);
    why = "cannot start speech (no process)";
    return nullptr;
  }
  return std::make_unique<SpeechChild>(pid, sockets[0]);
}

}  // namespace qv
