/*
 * Turns script text into ScriptStep lists for the headless platform. ParseScript splits the text
 * into lines, skips blank and comment lines, and passes each remaining line to ParseCommand.
 * ParseCommand dispatches on the first word and checks the arguments with ReadPixel, ReadInt and
 * ReadSeconds. KeyFromName maps key names to the strings ReadKey returns. The first bad line stops
 * parsing; the result then has no steps and an error that names the line.
 */
#include "frontends/headless/script.h"

#include <array>
#include <charconv>

#include "basic/classic_numbers.h"
#include "platform/cp437.h"
#include "platform/platform.h"

namespace qv {

namespace {

struct NamedKey {
  std::string_view name;
  std::string_view key;  // empty: an extended key, given by scan
  uint8_t scan;
};

constexpr std::string_view kEnterKey("\r", 1), kEscapeKey("\x1b", 1), kBackspaceKey("\b", 1),
    kTabKey("\t", 1);

// Names are compared after KeyFromName upper-cases its input, so every name here is upper case.
constexpr std::array<NamedKey, 14> kNamedKeys = {{
    {"ENTER", kEnterKey, 0},
    {"ESCAPE", kEscapeKey, 0},
    {"BACKSPACE", kBackspaceKey, 0},
    {"TAB", kTabKey, 0},
    {"UP", {}, key::kScanUp},
    {"DOWN", {}, key::kScanDown},
    {"LEFT", {}, key::kScanLeft},
    {"RIGHT", {}, key::kScanRight},
    {"PAGEUP", {}, key::kScanPageUp},
    {"PAGEDOWN", {}, key::kScanPageDown},
    {"DELETE", {}, key::kScanDelete},
    {"SHIFTTAB", {}, key::kScanShiftTab},
    {"HOME", {}, key::kScanHome},
    {"END", {}, key::kScanEnd},
}};

// Splits "word rest" at the first blank.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view line) {
  // Only the first blank splits: "click 10 20" gives "click" and "10 20". A line with no blank is
  // all word, and the rest is empty.
  const size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {line, {}};
  return {line.substr(0, blank), line.substr(blank + 1)};
}

bool ReadInt(std::string_view text, int& value) {
  // The whole text must be a number: "12x" fails, while a sign such as "-3" is accepted for wheel
  // turns.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// "X Y" within the 320x200 screen.
bool ReadPixel(std::string_view args, ScriptStep& step) {
  const auto [xs, ys] = SplitWord(args);
  // The rest after X is trimmed, so "10   20" still reads as 10 and 20.
  return ReadInt(xs, step.x) && ReadInt(TrimBlanks(ys), step.y) && OnVgaScreen(step.x, step.y);
}

// Whole seconds with an optional fraction: "2", "0.5", ".25". Read digit by digit, because
// not every C++ library has a floating-point from_chars (the browser build's has none).
bool ReadSeconds(std::string_view text, double& seconds) {
  // "2.5" splits into "2" and "5" and gives 2.5; ".25" gives 0.25; "3." gives 3; "." alone fails.
  // The unsigned whole part rejects a minus sign.
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  if (whole.empty() && fraction.empty()) return false;
  uint32_t wholeValue = 0;
  if (!whole.empty()) {
    const auto [end, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), wholeValue);
    if (ec != std::errc() || end != whole.data() + whole.size()) return false;
  }
  double fractionValue = 0;
  double place = 0.1;
  for (const char c : fraction) {
    if (c < '0' || c > '9') return false;
    // Each digit is weighted 0.1, 0.01, and so on: "25" adds 0.2 + 0.05.
    fractionValue += (c - '0') * place;
    place /= 10;
  }
  seconds = wholeValue + fractionValue;
  return true;
}

// One command line (without its line end) into steps; false with the reason when it is wrong.
bool ParseCommand(std::string_view line, std::vector<ScriptStep>& steps, std::string& why) {
  const auto [word, rest] = SplitWord(line);
  // `args` is trimmed for the other commands, but type uses the untrimmed rest, so "type  hi"
  // types " hi" with its leading blank.
  const std::string args = TrimBlanks(rest);
  using Kind = ScriptStep::Kind;
  const auto fail = [&why](std::string reason) {
    why = std::move(reason);
    return false;
  };
  if (word == "type") {
    // The text is converted to CP437, one byte per character, and each byte becomes one key step.
    for (const char c : Utf8ToCp437Text(rest))
      steps.push_back({.kind = Kind::kKey, .text = std::string(1, c)});
  } else if (word == "key") {
    std::string k = KeyFromName(args);
    if (k.empty()) return fail("unknown key '" + args + "'");
    steps.push_back({.kind = Kind::kKey, .text = std::move(k)});
  } else if (word == "click" || word == "move") {
    ScriptStep step{.kind = word == "click" ? Kind::kClick : Kind::kMove};
    if (!ReadPixel(args, step)) return fail(std::string(word) + " needs a pixel X Y within 320x200");
    steps.push_back(step);
  } else if (word == "press" || word == "release" || word == "quit" || word == "close") {
    // These commands reject any argument, so "quit now" is an error rather than a quit.
    if (!args.empty()) return fail(std::string(word) + " takes nothing after it");
    steps.push_back({.kind = word == "press"     ? Kind::kPress
                             : word == "release" ? Kind::kRelease
                             : word == "quit"    ? Kind::kQuit
                                                 : Kind::kClose});
  } else if (word == "wheel") {
    ScriptStep step{.kind = Kind::kWheel};
    if (!ReadInt(args, step.x)) return fail("wheel needs a whole number of notches");
    steps.push_back(step);
  } else if (word == "wait") {
    ScriptStep step{.kind = Kind::kWait};
    if (!ReadSeconds(args, step.seconds)) return fail("wait needs a number of seconds");
    steps.push_back(step);
  } else if (word == "screen" || word == "shot" || word == "speech") {
    if (args.empty()) return fail(std::string(word) + " needs a file name");
    steps.push_back({.kind = word == "screen" ? Kind::kScreen
                             : word == "shot" ? Kind::kShot
                                              : Kind::kSpeech,
                     .text = args});
  } else {
    return fail("unknown command '" + std::string(word) + "'");
  }
  return true;
}

}  // namespace

std::string KeyFromName(std::string_view name) {
  // A single character is returned as it is, before upper-casing, so "a" stays lower case.
  if (name.size() == 1) return std::string(name);
  const std::string upper = UpperCase(name);
  if (upper.size() == 6 && upper.starts_with("CTRL+") && upper[5] >= 'A' && upper[5] <= 'Z')
    return std::string(1, static_cast<char>(upper[5] - 'A' + 1));
  for (const NamedKey& k : kNamedKeys)
    if (upper == k.name) return k.key.empty() ? key::Extended(k.scan) : std::string(k.key);
  const std::string cp437 = Utf8ToCp437Text(name);  // one non-ASCII character, such as é
  // The name is accepted only if it is exactly one UTF-8 character that becomes one CP437 byte;
  // "é" passes, "ab" does not.
  return cp437.size() == 1 && NextUtf8Char(name).length == name.size() ? cp437 : std::string();
}

ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  // Blank and comment lines are counted too, so an error names the line as it stands in the file.
  for (int lineNumber = 1; !text.empty(); ++lineNumber) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without '\n' is still read, and a final '\n' ends the loop without adding an
    // empty line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Lines ending in "\r\n" are accepted.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t first = line.find_first_not_of(' ');
    // Indented comment lines are skipped as well.
    if (first == std::string_view::npos || line[first] == '#') continue;
    std::string why;
    if (!ParseCommand(line.substr(first), script.steps, why)) {
      script.error = "line " + std::to_string(lineNumber) + ": " + why;
      // Steps from earlier good lines are dropped, so nothing runs from a script that has an
      // error.
      script.steps.clear();
      break;
    }
  }
  return script;
}

}  // namespace qv
