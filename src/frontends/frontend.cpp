#include "frontends/frontend.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <utility>

namespace qv {

namespace {

constexpr std::array<std::pair<std::string_view, Frontend>, 5> kFrontendNames = {{
    {"auto", Frontend::kAuto},
    {"window", Frontend::kWindow},
    {"terminal", Frontend::kTerminal},
    {"plain", Frontend::kPlain},
    {"headless", Frontend::kHeadless},
}};

bool ReadFrontend(std::string_view name, Frontend& frontend) {
  for (const auto& [n, f] : kFrontendNames) {
    if (n == name) {
      frontend = f;
      return true;
    }
  }
  return false;
}

bool ReadSeed(std::string_view text, int64_t& seed) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty() && seed >= 0;
}

bool HasDatabase(const std::string& dir) {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(dir) / "QUORVEX1.DAT", ec);
}

}  // namespace

EngineOptions ParseCommandLine(const std::vector<std::string>& args) {
  EngineOptions o;
  for (size_t i = 0; i < args.size() && o.error.empty(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) {
      o.commandTail += (o.commandTail.empty() ? "" : " ") + arg;
      continue;
    }
    // "--name=value" or "--name value" for the options that take a value.
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const bool takesValue = name == "--frontend" || name == "--data" || name == "--seed" ||
                            name == "--script" || name == "--opl" || name == "--scale";
    std::string value;
    if (takesValue && equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (takesValue && i + 1 < args.size()) {
      value = args[++i];
    } else if (takesValue) {
      o.error = name + " needs a value";
      break;
    } else if (equals != std::string::npos) {
      o.error = "unknown option " + arg;
      break;
    }

    if (name == "--frontend") {
      if (!ReadFrontend(value, o.frontend)) o.error = "unknown front end '" + value + "'";
    } else if (name == "--data") {
      o.dataDir = value;
      if (value.empty()) o.error = "--data needs a folder";
    } else if (name == "--seed") {
      if (!ReadSeed(value, o.seed)) o.error = "--seed needs a whole number from 0 up";
    } else if (name == "--script") {
      o.script = value;
      if (value.empty()) o.error = "--script needs a file";
    } else if (name == "--opl") {
      if (const auto emulator = ParseOplEmulator(value)) {
        o.opl = *emulator;
      } else {
        o.error = "unknown synthesizer emulator '" + value + "'";
      }
    } else if (name == "--scale") {
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), o.scale);
      if (ec != std::errc() || end != value.data() + value.size() || o.scale < 1 || o.scale > 16)
        o.error = "--scale needs a whole number from 1 to 16";
    } else if (name == "--fullscreen") {
      o.fullscreen = true;
    } else if (name == "--speech") {
      o.speech = true;
    } else if (name == "--help") {
      o.help = true;
    } else if (name == "--version") {
      o.version = true;
    } else {
      o.error = "unknown option " + arg;
    }
  }
  if (o.error.empty() && !o.script.empty() && o.frontend != Frontend::kAuto &&
      o.frontend != Frontend::kHeadless)
    o.error = "--script runs on the headless front end only";
  return o;
}

InputKind InputKindOf(int fd) {
  if (isatty(fd) != 0) return InputKind::kTerminal;
  struct stat st {};
  if (fstat(fd, &st) != 0) return InputKind::kOther;
  if (S_ISFIFO(st.st_mode) || S_ISREG(st.st_mode) || S_ISSOCK(st.st_mode)) return InputKind::kPipeOrFile;
  return InputKind::kOther;
}

Frontend ChooseFrontend(const EngineOptions& options, InputKind input, bool stdoutIsTerminal,
                        std::string& note, bool displayAvailable) {
  (void)note;
  if (!options.script.empty()) return Frontend::kHeadless;
  switch (options.frontend) {
    case Frontend::kAuto:
      if (input == InputKind::kPipeOrFile) return Frontend::kPlain;
      if (displayAvailable) return Frontend::kWindow;
      if (input == InputKind::kTerminal && stdoutIsTerminal) return Frontend::kTerminal;
      return Frontend::kPlain;
    default:
      return options.frontend;
  }
}

std::string ChooseDataDir(const std::string& requested, const std::string& programDir) {
  if (!requested.empty()) return requested;
  if (HasDatabase(".")) return ".";
  if (!programDir.empty() && HasDatabase(programDir)) return programDir;
  return ".";
}

std::string ProgramDir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::string VersionText() { return "quorvex 0.1.0"; }

std::string UsageText() {
  return "Usage: quorvex [options] [switches]\n"
         "\n"
         "Options:\n"
         "  --frontend=auto|window|terminal|plain|headless\n"
         "                  how the game is shown (auto: plain when input comes from a pipe\n"
         "                  or a file, else the window when there is a display, else the\n"
         "                  terminal, else plain)\n"
         "  --scale N       window zoom, 1 to 16 (default: the largest that fits)\n"
         "  --fullscreen    start the window fullscreen (Alt+Enter switches; F12 saves a\n"
         "                  screenshot)\n"
         "  --speech        speak the game's text through speech-dispatcher (window and\n"
         "                  terminal; Ctrl+T turns it on and off, Ctrl+R repeats the last\n"
         "                  reply, Ctrl+L shows everything said so far)\n"
         "  --data DIR      where QUORVEX1.DAT and QUORVEX2.DAT are read (default: the current\n"
         "                  folder, else the folder of the program)\n"
         "  --seed N        fixed random numbers, for reproducible runs\n"
         "  --script FILE   run headless, typing and clicking as FILE says\n"
         "  --opl=nuked|mame|woody\n"
         "                  the FM synthesizer emulator (default nuked, the most faithful)\n"
         "  --help          this text\n"
         "  --version       the version\n"
         "\n"
         "Switches (single letters anywhere after the options, any case):\n"
         "  T  80-column colour text instead of graphics\n"
         "  B  black-and-white text (implies T)\n"
         "  Q  quiet: no music and no key click\n"
         "  C  key click on\n"
         "  M  no mouse\n"
         "  U  all text in upper case\n"
         "  Y  skip the graphic introduction\n";
}

}  // namespace qv
