// The engine's own command-line options and the choice of front end. Options that start
// with "--" belong to the engine and are taken out of the command line; what remains is the
// game's command tail, where the classic switch letters are read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/audio/opl_synth.h"
#include "frontends/sdl_module.h"

namespace qv {

enum class Frontend { kAuto, kWindow, kTerminal, kPlain, kHeadless };

struct EngineOptions {
  Frontend frontend = Frontend::kAuto;
  std::string dataDir;                    // --data; empty: look for the data (see ChoosePaths)
  std::string saveDir;                    // --save-dir; empty: the usual place (see ChoosePaths)
  int64_t seed = -1;                      // --seed; -1: from the clock
  std::string script;                     // --script FILE (headless)
  OplEmulator opl = OplEmulator::kNuked;  // --opl: the synthesizer emulator
  int scale = 0;                          // --scale N: window zoom; 0 picks one
  bool fullscreen = false;                // --fullscreen: the window starts fullscreen
  Stretch stretch = Stretch::kFit;        // --stretch: how the picture fills the window
  bool speech = false;                    // --speech: the game's text is spoken
  bool paths = false;                     // --paths: print where the files are and end
  bool help = false;                      // --help
  bool version = false;                   // --version
  std::string commandTail;                // the switches: everything else, joined by blanks
  std::string error;                      // what is wrong with the command line; empty when nothing
};

// Reads the arguments that follow the program name over `base` (the remembered settings): an
// option given replaces the setting, switch letters are added to the base's.
EngineOptions ParseCommandLine(const std::vector<std::string>& args, EngineOptions base = {});

// Reads a --stretch value: "fit" or "integer".
std::optional<Stretch> ParseStretch(std::string_view name);
// Reads a yes/no value: "yes", "true", "on", "1" and "no", "false", "off", "0" (any case).
std::optional<bool> ParseYesNo(std::string_view value);

// What standard input is: a terminal, a pipe or a file (typed input comes from a program or a
// script), or anything else (closed, or /dev/null as a desktop launcher gives it).
enum class InputKind { kTerminal, kPipeOrFile, kOther };
InputKind InputKindOf(int fd);

// The front end to run: --script means headless; auto means plain when input comes from a pipe
// or a file, else the window when a display is available, else the terminal when input and
// output are terminals, else plain.
Frontend ChooseFrontend(const EngineOptions& options, InputKind input, bool stdoutIsTerminal,
                        std::string& note, bool displayAvailable = false);

std::string UsageText();
std::string VersionText();

}  // namespace qv
