#include "session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "parser/save_game.h"
#include "shell/shell.h"

namespace qv::test {

namespace fs = std::filesystem;

namespace {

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
  const char* build = std::getenv("QUORVEX_BUILD_DIR");
  if (build == nullptr) {
    ADD_FAILURE() << "QUORVEX_BUILD_DIR is not set: run the tests through ctest";
    return {};
  }
  const fs::path path = fs::path(build) / name;
  if (!fs::is_regular_file(path)) ADD_FAILURE() << path << " is missing: build the gamedata target";
  return ReadBytes(path);
}

void Session::Put(std::string_view name, const std::optional<std::string>& bytes) {
  std::error_code ec;
  fs::remove_all(Path(name), ec);
  if (!bytes) return;
  std::ofstream out(Path(name), std::ios::binary);
  out << *bytes;
}

Folder WithoutAutosave(Folder files) {
  const auto saves = files.find(kSaveFileName);
  if (saves == files.end()) return files;
  std::string& bytes = saves->second;
  constexpr size_t kBeforeAutosave = (kAutosaveRecord - 1) * kSaveRecordSize;
  bytes.resize(std::min(bytes.size(), kBeforeAutosave));
  bytes.erase(std::min(bytes.find_last_not_of('\0') + 1, bytes.size()));
  if (bytes.empty()) files.erase(saves);
  return files;
}

Folder Session::Files() const {
  Folder files;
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
    RunGame(g, switches);
  } catch (const ProgramEnded& ended) {
    return ended.status;
  }
}

PlainProgram::PlainProgram(const Session& s, const std::vector<std::string>& arguments) {
  const char* build = std::getenv("QUORVEX_BUILD_DIR");
  const std::string program = std::string(build != nullptr ? build : ".") + "/quorvex";
  std::vector<std::string> argv = {program, "--frontend=plain"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  int input[2], output[2];
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipes";
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    if (chdir(s.t.dir.c_str()) != 0 || dup2(input[0], 0) < 0 || dup2(output[1], 1) < 0) _exit(126);
    execv(program.c_str(), args.data());
    _exit(127);
  }
  close(input[0]);
  close(output[1]);
  in_ = input[1];
  out_ = output[0];
  signal(SIGPIPE, SIG_IGN);  // a program that ended early must not end the test
}

PlainProgram::~PlainProgram() {
  Kill(SIGKILL);
  if (in_ >= 0) close(in_);
  if (out_ >= 0) close(out_);
}

void PlainProgram::Send(std::string_view lines) {
  while (!lines.empty() && in_ >= 0) {
    const ssize_t wrote = write(in_, lines.data(), lines.size());
    if (wrote <= 0) return;
    lines.remove_prefix(static_cast<size_t>(wrote));
  }
}

bool PlainProgram::ReadSome(int timeoutMs) {
  if (out_ < 0) return false;
  pollfd ready{.fd = out_, .events = POLLIN, .revents = 0};
  if (poll(&ready, 1, timeoutMs) <= 0) return false;
  char buffer[4096];
  const ssize_t got = read(out_, buffer, sizeof buffer);
  if (got <= 0) {
    close(out_);
    out_ = -1;
    return false;
  }
  transcript_.append(buffer, static_cast<size_t>(got));
  return true;
}

bool PlainProgram::WaitFor(std::string_view text) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (;;) {
    if (const size_t at = transcript_.find(text, seen_); at != std::string::npos) {
      seen_ = at + text.size();
      return true;
    }
    if (out_ < 0 || std::chrono::steady_clock::now() > giveUp) return false;
    ReadSome(1000);
  }
}

bool PlainProgram::Kill(int signal) {
  if (pid_ <= 0) return false;
  kill(pid_, signal);
  Wait();
  return true;
}

int PlainProgram::Wait() {
  if (pid_ > 0) {
    waitpid(pid_, &status_, 0);
    pid_ = -1;
  }
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

int PlainProgram::Finish() {
  if (in_ >= 0) close(in_);
  in_ = -1;
  while (out_ >= 0) ReadSome(60'000);
  return Wait();
}

}  // namespace qv::test
