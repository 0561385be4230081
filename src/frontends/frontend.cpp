/*
 * Reads the command line into EngineOptions, picks the front end to run and supplies the help and
 * version texts. ParseCommandLine starts from the given base options, so whatever the caller put
 * there is overridden only by what the arguments set. It walks the arguments once, gathers words
 * without "--" into commandTail and stops at the first error, which it records in the options.
 * ChooseFrontend then combines the parsed choice with what InputKindOf reports for the input,
 * whether standard output is a terminal and whether a display exists.
 */
#include "frontends/frontend.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>

namespace qv {

namespace {

// Names are matched exactly and case-sensitively.
constexpr std::array<std::pair<std::string_view, Frontend>, 5> kFrontendNames = {{
    {"auto", Frontend::kAuto},
    {"window", Frontend::kWindow},
    {"terminal", Frontend::kTerminal},
    {"plain", Frontend::kPlain},
    {"headless", Frontend::kHeadless},
}};

// On an unknown name, frontend is left as it was and false tells the caller to report it.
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
  // from_chars accepts no sign of '+' and no blanks, and the end check rejects trailing text. So
  // "42x" fails, an out-of-range value fails, and "-1" parses but fails the test for 0 and up.
  return ec == std::errc() && end == text.data() + text.size() && !text.empty() && seed >= 0;
}

// Options that take a value ("--name value" or "--name=value"), and the yes/no options, which
// may take one ("--name" alone means yes).
bool TakesValue(const std::string& name) {
  // A name on neither list cannot carry "=value"; the parser rejects that as an unknown option.
  return name == "--frontend" || name == "--data" || name == "--save-dir" || name == "--seed" ||
         name == "--script" || name == "--opl" || name == "--scale" || name == "--stretch";
}
bool IsYesNo(const std::string& name) { return name == "--fullscreen" || name == "--speech"; }

// Lets yes/no values match in any case, for example "YES" or "On".
std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::optional<Stretch> ParseStretch(std::string_view name) {
  if (name == "fit") return Stretch::kFit;
  if (name == "integer") return Stretch::kInteger;
  return std::nullopt;
}

// Anything other than these eight words gives nothing, which the caller reports as an error.
std::optional<bool> ParseYesNo(std::string_view value) {
  const std::string v = LowerCase(value);
  if (v == "yes" || v == "true" || v == "on" || v == "1") return true;
  if (v == "no" || v == "false" || v == "off" || v == "0") return false;
  return std::nullopt;
}

EngineOptions ParseCommandLine(const std::vector<std::string>& args, EngineOptions base) {
  EngineOptions o = std::move(base);
  // The loop ends as soon as an error is set, so only the first error is reported and later
  // arguments are never read.
  for (size_t i = 0; i < args.size() && o.error.empty(); ++i) {
    const std::string& arg = args[i];
    // Any word not starting with "--", a single "-x" included, becomes a switch word; "t" then "q"
    // give the tail "t q".
    if (arg.rfind("--", 0) != 0) {
      o.commandTail += (o.commandTail.empty() ? "" : " ") + arg;
      continue;
    }
    // "--name=value" or "--name value" for the options that take a value.
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const bool takesValue = TakesValue(name);
    std::string value;
    // Starts as yes, so "--fullscreen" alone turns the option on; only the "=value" form can
    // change it.
    std::optional<bool> yes = true;
    if (takesValue && equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (takesValue && i + 1 < args.size()) {
      // The next argument is taken as the value whatever it looks like, so "--data --help" sets
      // the data folder to "--help".
      value = args[++i];
    } else if (takesValue) {
      o.error = name + " needs a value";
      break;
    } else if (IsYesNo(name) && equals != std::string::npos) {
      yes = ParseYesNo(arg.substr(equals + 1));
      if (!yes) {
        o.error = name + " takes yes or no";
        break;
      }
    } else if (equals != std::string::npos) {
      o.error = "unknown option " + arg;
      break;
    }

    // Every name that got through the checks above lands here, and a name not listed below, such
    // as "--colour", ends as an unknown option.
    if (name == "--frontend") {
      if (!ReadFrontend(value, o.frontend)) o.error = "unknown front end '" + value + "'";
    } else if (name == "--data") {
      o.dataDir = value;
      if (value.empty()) o.error = "--data needs a folder";
    } else if (name == "--save-dir") {
      o.saveDir = value;
      if (value.empty()) o.error = "--save-dir needs a folder";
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
      // The whole value must be digits: "2x", "0" and "17" all fail.
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), o.scale);
      if (ec != std::errc() || end != value.data() + value.size() || o.scale < 1 || o.scale > 16)
        o.error = "--scale needs a whole number from 1 to 16";
    } else if (name == "--stretch") {
      if (const auto stretch = ParseStretch(value)) {
        o.stretch = *stretch;
      } else {
        o.error = "--stretch takes fit or integer";
      }
    } else if (name == "--fullscreen") {
      o.fullscreen = *yes;
    } else if (name == "--speech") {
      o.speech = *yes;
    } else if (name == "--paths") {
      o.paths = true;
    } else if (name == "--help") {
      o.help = true;
    } else if (name == "--version") {
      o.version = true;
    } else {
      o.error = "unknown option " + arg;
    }
  }
  // Checked after the loop, so the order of --script and --frontend does not matter. Auto is
  // allowed because ChooseFrontend makes any script run headless.
  if (o.error.empty() && !o.script.empty() && o.frontend != Frontend::kAuto &&
      o.frontend != Frontend::kHeadless)
    o.error = "--script runs on the headless front end only";
  return o;
}

// A terminal is checked first. Pipes, regular files and sockets count as redirected input, and
// anything else counts as other, as does a failed fstat.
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
  // A script overrides whatever front end was asked for.
  if (!options.script.empty()) return Frontend::kHeadless;
  switch (options.frontend) {
    case Frontend::kAuto:
      // Redirected input wins even when a display exists. With no display, a terminal for input
      // and output piped elsewhere, the result is plain.
      if (input == InputKind::kPipeOrFile) return Frontend::kPlain;
      if (displayAvailable) return Frontend::kWindow;
      if (input == InputKind::kTerminal && stdoutIsTerminal) return Frontend::kTerminal;
      return Frontend::kPlain;
    default:
      return options.frontend;
  }
}

// Returned for --version.
std::string VersionText() { return "quorvex 0.1.0"; }

// Every option and switch listed here must match what ParseCommandLine accepts.
std::string UsageText() {
  return "Usage: quorvex [options] [switches]\n"
         "\n"
         "Options:\n"
         "  --frontend=auto|window|terminal|plain|headless\n"
         "                  how the game is shown (auto: plain when input comes from a pipe\n"
         "                  or a file, else the window when there is a display, else the\n"
         "                  terminal, else plain)\n"
         "  --scale N       window zoom, 1 to 16 (default: the largest that fits)\n"
         "  --stretch fit|integer\n"
         "                  fill a larger window or screen: fit (default) as large as fits,\n"
         "                  integer in whole-number steps only, with black borders\n"
         "  --fullscreen[=yes|no]\n"
         "                  start the window fullscreen (Alt+Enter switches; F12 saves a\n"
         "                  screenshot)\n"
         "  --speech[=yes|no]\n"
         "                  speak the game's text through speech-dispatcher (window and\n"
         "                  terminal; Ctrl+T turns it on and off, Ctrl+R repeats the last\n"
         "                  reply, Ctrl+L shows everything said so far)\n"
         "  --data DIR      where QUORVEX1.DAT and QUORVEX2.DAT are read (default: the current\n"
         "                  folder, else the folder of the program, else the installed data)\n"
         "  --save-dir DIR  where saved games and screenshots go (default: the current folder\n"
         "                  for a game in its build folder, else ~/.local/share/quorvex)\n"
         "  --paths         print the data, save and settings locations, then end\n"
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
         "  Y  skip the graphic introduction\n"
         "\n"
         "Settings in ~/.config/quorvex/settings.ini (key = value lines: text, black-and-white,\n"
         "quiet, click, mouse, upper, intro, fullscreen, speech: yes or no; scale: 1 to 16;\n"
         "stretch: fit or integer; opl: nuked, mame or woody) apply to every start except\n"
         "headless runs; the command line overrides them for one run.\n";
}

}  // namespace qv
