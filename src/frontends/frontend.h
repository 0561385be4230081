// The engine's own command-line options and the choice of front end. Options that start
// with "--" belong to the engine and are taken out of the command line; what remains is the
// game's command tail, where the classic switch letters are read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontends/audio/opl_synth.h"

namespace qv {

enum class Frontend { kAuto, kWindow, kTerminal, kPlain, kHeadless };

struct EngineOptions {
  Frontend frontend = Frontend::kAuto;
  std::string dataDir;                    // --data; empty: look for the data (see ChooseDataDir)
  int64_t seed = -1;                      // --seed; -1: from the clock
  std::string script;                     // --script FILE (headless)
  OplEmulator opl = OplEmulator::kNuked;  // --opl: the synthesizer emulator
  int scale = 0;                          // --scale N: window zoom; 0 picks one
  bool fullscreen = false;                // --fullscreen: the window starts fullscreen
  bool speech = false;                    // --speech: the game's text is spoken
  bool help = false;                      // --help
  bool version = false;                   // --version
  std::string commandTail;                // everything else, joined by blanks
  std::string error;                      // what is wrong with the command line; empty when nothing
};

// Reads the arguments that follow the program name.
EngineOptions ParseCommandLine(const std::vector<std::string>& args);

// What standard input is: a terminal, a pipe or a file (typed input comes from a program or a
// script), or anything else (closed, or /dev/null as a desktop launcher gives it).
enum class InputKind { kTerminal, kPipeOrFile, kOther };
InputKind InputKindOf(int fd);

// The front end to run: --script means headless; auto means plain when input comes from a pipe
// or a file, else the window when a display is available, else the terminal when input and
// output are terminals, else plain.
Frontend ChooseFrontend(const EngineOptions& options, InputKind input, bool stdoutIsTerminal,
                        std::string& note, bool displayAvailable = false);

// Where QUORVEX1.DAT is read from: --data when given; else the current directory when the
// file is there; else the folder of the program when the file is there; else the current
// directory (and the game reports the missing file).
std::string ChooseDataDir(const std::string& requested, const std::string& programDir);

// The folder the running program lies in; empty when it cannot be told.
std::string ProgramDir();

std::string UsageText();
std::string VersionText();

}  // namespace qv
