// A whole game run on the headless PC in a folder of its own that holds a copy of the real game
// data, so that a case can damage any file, type anything, and then compare every file of the
// folder with what it held before.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_game.h"

namespace qv::test {

using Folder = std::map<std::string, std::string>;  // file name to bytes

// The folder less what a game writes as it quits: the autosave record at the end of the
// saved-game file, and the never-written records before it when the file was shorter. An
// empty saved-game file counts as none.
Folder WithoutAutosave(Folder files);

struct Session {
  Session();

  // The bytes of a file of the real game data.
  static std::string RealFile(std::string_view name);
  // Writes (or, with nullopt, removes) a file in the game's folder.
  void Put(std::string_view name, const std::optional<std::string>& bytes);
  std::string Path(std::string_view name) const { return t.dir + "/" + std::string(name); }
  // Every regular file of the folder.
  Folder Files() const;

  // Starts the program with these switches, presses a key at the title, types the keys, and runs it until it
  // ends (at a confirmed QUIT, or once it has waited for input that will not come); the exit status. The
  // script steps `then` follow the typed keys.
  int Run(std::string_view switches, std::string_view typed, const std::vector<ScriptStep>& then = {});
  // What the player saw: the teleprinter view of everything printed, and the exit message.
  std::string Seen() const { return t.pc.Transcript() + t.pc.ExitMessage(); }

  TestGame t;
  Game& g = t.g;
};

// The built program (QUORVEX_BUILD_DIR/quorvex) run as a player would run it, in a folder of its
// own, with standard input from /dev/null or, with inTerminal, in a pseudo-terminal of 80x25, or,
// with pipedInput, from a pipe the test types into.
struct ProgramOptions {
  std::vector<std::string> args{};
  std::vector<std::pair<std::string, std::string>> env{};  // set, or with an empty value, removed
  bool inTerminal = false;
  bool pipedInput = false;
  std::string program{};                 // the program to run; empty: the built one
  std::vector<std::string> wrappedIn{};  // a command the program runs under (unshare ...)
};

// The plain front end with these arguments, typed into through a pipe.
inline ProgramOptions PlainGame(const std::vector<std::string>& arguments) {
  ProgramOptions options{.args = {"--frontend=plain"}, .pipedInput = true};
  options.args.insert(options.args.end(), arguments.begin(), arguments.end());
  return options;
}

class Program {
 public:
  Program(const std::string& dir, const ProgramOptions& options);
  ~Program();  // a program still running is killed
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  static std::string BuildDir();

  // Reads what the program writes (to its terminal; else its standard output and error) until
  // `done` holds for all of it so far, the program closes its output, or the seconds pass.
  bool ReadUntil(const std::function<bool(const std::string&)>& done, double seconds);
  bool ReadUntilSeen(std::string_view text, double seconds) {
    return ReadUntil([text](const std::string& out) { return out.find(text) != std::string::npos; }, seconds);
  }
  const std::string& Output() const { return output_; }
  // Types into the program's terminal or input pipe.
  void Type(std::string_view bytes) const;
  // Closes the input pipe: the program reads the end of its input.
  void EndInput();
  void Signal(int signal) const;
  // The settings of the program's terminal; false when it runs in none.
  bool TerminalSettings(termios& settings) const { return tcgetattr(fd_, &settings) == 0; }
  // Waits up to the seconds for the program to end (or, with stopped, to stop); false when it
  // did not. The wait status is then in Status().
  bool Wait(double seconds, bool stopped = false);
  int Status() const { return status_; }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;  // the terminal's master side, or the read end of the output pipe
  int in_ = -1;  // the write end of the input pipe
  bool ended_ = false;
  int status_ = 0;
  std::string output_;
};

}  // namespace qv::test
