/*
 * Session runs the game in-process on the headless PC, in a folder seeded with the built game
 * data, while Program forks the built executable behind a pseudo-terminal or pipes and collects
 * its output. Put and Files let a case damage files and snapshot the folder before and after; Run
 * queues every key before calling RunGame. Program owns its descriptors and child: Wait reaps the
 * child and marks it ended, so the destructor kills and reaps only a child still running.
 */
#include "session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "parser/save_game.h"
#include "shell/shell.h"

namespace qv::test {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

Session::Session() {
  for (const char* name : {"QUORVEX1.DAT", "QUORVEX2.DAT"}) Put(name, RealFile(name));
  // Keys go in as soon as the game waits for them, and a game left waiting gives up soon.
  t.pc.SetTypistPatience(0.2);
  t.pc.SetGiveUpAfter(30);
  t.pc.SetDisplayAvailable(true);
}

std::string Session::RealFile(std::string_view name) {
  // Never a copy lying about in the working folder: that may be stale, or missing in a fresh checkout.
  const fs::path path = fs::path(Program::BuildDir()) / name;
  // A missing file is recorded as a failure, but the case still goes on with the empty bytes
  // ReadBytes returns.
  if (!fs::is_regular_file(path)) ADD_FAILURE() << path << " is missing: build the gamedata target";
  return ReadBytes(path);
}

void Session::Put(std::string_view name, const std::optional<std::string>& bytes) {
  std::error_code ec;
  // remove_all also clears a directory a case planted under the name, and the ignored error code
  // lets a missing name pass; nullopt therefore leaves nothing there.
  fs::remove_all(Path(name), ec);
  if (!bytes) return;
  std::ofstream out(Path(name), std::ios::binary);
  out << *bytes;
}

Folder WithoutAutosave(Folder files) {
  const auto saves = files.find(kSaveFileName);
  if (saves == files.end()) return files;
  std::string& bytes = saves->second;
  // Everything from the autosave record on is cut: with the autosave as record N, only the first
  // N-1 records stay.
  constexpr size_t kBeforeAutosave = (kAutosaveRecord - 1) * kSaveRecordSize;
  bytes.resize(std::min(bytes.size(), kBeforeAutosave));
  // Trailing NULs are trimmed; for an all-NUL string find_last_not_of gives npos, npos + 1 wraps
  // to 0, and the whole string goes, so the file then counts as absent.
  bytes.erase(std::min(bytes.find_last_not_of('\0') + 1, bytes.size()));
  if (bytes.empty()) files.erase(saves);
  return files;
}

Folder Session::Files() const {
  Folder files;
  // Directories, FIFOs and links to devices are not regular files, so they never enter the
  // comparison.
  for (const auto& entry : fs::directory_iterator(t.dir))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadBytes(entry.path());
  return files;
}

int Session::Run(std::string_view switches, std::string_view typed, const std::vector<ScriptStep>& then) {
  // Any key for the title; then the typist waits out the introduction's pauses, and a few
  // empty lines go first, for the keys that the start-up discards as typed ahead.
  t.pc.Type(" ");
  t.pc.RunScript({ScriptStep{.kind = ScriptStep::Kind::kWait, .seconds = 60}});
  t.pc.Type(std::string(16, '\r'));
  t.pc.Type(typed);
  t.pc.RunScript(then);
  try {
    // The exit status comes from the ProgramEnded the game throws as it ends.
    RunGame(g, switches);
  } catch (const ProgramEnded& ended) {
    return ended.status;
  }
}

std::string Program::BuildDir() {
  const char* build = std::getenv("QUORVEX_BUILD_DIR");
  if (build == nullptr) ADD_FAILURE() << "QUORVEX_BUILD_DIR is not set: run the tests through ctest";
  // Without the variable the current folder is used, so a path is still formed after the failure
  // is recorded.
  return build != nullptr ? build : ".";
}

Program::Program(const std::string& dir, const ProgramOptions& options) {
  std::vector<std::string> command = options.wrappedIn;
  command.push_back(options.program.empty() ? BuildDir() + "/quorvex" : options.program);
  command.insert(command.end(), options.args.begin(), options.args.end());
  std::vector<char*> argv;
  for (std::string& arg : command) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // Runs only in the child: exit status 126 means the folder could not be entered, 127 that exec
  // failed.
  const auto start = [&] {
    if (chdir(dir.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : options.env) {
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    execvp(argv[0], argv.data());
    _exit(127);
  };
  if (options.inTerminal) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = forkpty(&fd_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      start();
    }
  } else {
    int out[2] = {-1, -1};
    int in[2] = {-1, -1};
    if (pipe2(out, O_CLOEXEC) != 0 || (options.pipedInput && pipe2(in, O_CLOEXEC) != 0)) return;
    pid_ = fork();
    if (pid_ == 0) {
      // Without pipedInput the child reads /dev/null and sees the end of its input at once.
      dup2(options.pipedInput ? in[0] : open("/dev/null", O_RDONLY), STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      start();
    }
    // The parent drops its write end so that reading fd_ reaches end-of-file once the child closes
    // its output; dup2 clears close-on-exec, so only descriptors 0 to 2 pass into the exec'd
    // program.
    close(out[1]);
    fd_ = out[0];
    if (options.pipedInput) {
      close(in[0]);
      in_ = in[1];
      signal(SIGPIPE, SIG_IGN);  // a program that ended early must not end the test
    }
  }
  if (pid_ < 0) ADD_FAILURE() << "cannot start " << command.front();
}

Program::~Program() {
  // A reaped child is never signalled, so a pid reused by another process is left alone.
  if (pid_ > 0 && !ended_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (fd_ >= 0) close(fd_);
  if (in_ >= 0) close(in_);
}

bool Program::ReadUntil(const std::function<bool(const std::string&)>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done(output_)) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || fd_ < 0) return false;
    pollfd fd{fd_, POLLIN, 0};
    // Each poll lasts at most 100 ms so the deadline is checked again; a timeout or an interrupted
    // poll just loops.
    if (poll(&fd, 1, static_cast<int>(std::min<int64_t>(left.count(), 100))) <= 0) continue;
    char buffer[65536];
    const ssize_t got = read(fd_, buffer, sizeof buffer);
    // End of output (0) or a read error ends the loop, and the result is whether done already
    // holds.
    if (got <= 0) return done(output_);
    output_.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

void Program::Type(std::string_view bytes) const {
  // In a terminal, input goes to the master side, the same descriptor output is read from.
  const int to = in_ >= 0 ? in_ : fd_;
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t put = write(to, bytes.data() + done, bytes.size() - done);
    // A failed write, such as EPIPE with SIGPIPE ignored, stops typing without a report.
    if (put <= 0) return;
    done += static_cast<size_t>(put);
  }
}

void Program::EndInput() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

void Program::Signal(int signal) const {
  if (pid_ > 0 && !ended_) kill(pid_, signal);
}

bool Program::Wait(double seconds, bool stopped) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (pid_ > 0 && !ended_) {
    const pid_t got = waitpid(pid_, &status_, WNOHANG | (stopped ? WUNTRACED : 0));
    if (got == pid_) {
      // A stopped child returns true but stays not ended, so it can still be signalled and is
      // killed on destruction.
      ended_ = !WIFSTOPPED(status_);
      // What the program wrote last is read up to the end of its output.
      if (ended_) ReadUntil([](const std::string&) { return false; }, 1);
      return true;
    }
    if (std::chrono::steady_clock::now() > end) return false;
    // Keep the terminal drained, so a program writing to it never waits on the test.
    ReadUntil([](const std::string&) { return false; }, 0.02);
  }
  return ended_;
}

}  // namespace qv::test
