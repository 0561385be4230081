// A whole game run on the headless PC in a folder of its own that holds a copy of the real game
// data, so that a case can damage any file, type anything, and then compare every file of the
// folder with what it held before.
#pragma once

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

// The real program on the plain front end, run in a session's folder: lines go in through a pipe
// as the test sends them, and the transcript comes back through another.
class PlainProgram {
 public:
  PlainProgram(const Session& s, const std::vector<std::string>& arguments);
  PlainProgram(const PlainProgram&) = delete;
  PlainProgram& operator=(const PlainProgram&) = delete;
  ~PlainProgram();

  void Send(std::string_view lines);
  // Reads the transcript until `text` appears after what earlier waits found, or the program
  // ends, or a minute passes; true when it appeared.
  bool WaitFor(std::string_view text);
  // Ends the program with the signal; false when it had ended already.
  bool Kill(int signal);
  // Ends the input, reads the rest of the transcript and answers the exit status (-1 when a
  // signal ended the program).
  int Finish();
  const std::string& Transcript() const { return transcript_; }

 private:
  bool ReadSome(int timeoutMs);
  int Wait();

  int pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string transcript_;
  size_t seen_ = 0;  // the transcript up to here was matched by earlier waits
  int status_ = -1;
};

}  // namespace qv::test
