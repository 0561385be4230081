/*
 * Reads a settings file of "key = value" lines into memory once, reporting an unreadable file,
 * malformed lines and unknown keys as problems, and turns the known keys into engine options.
 * OptionsFromSettings fetches each key through Value, which scans every stored line, and reports
 * unusable values through ProblemWithValue. Remember edits the stored lines and rewrites the whole
 * file through a temporary copy renamed over it. A file that could not be read is marked not
 * writable, so Remember never writes it.
 */
#include "frontends/settings_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "frontends/game_paths.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

// A settings file is a few hundred bytes; anything much larger is not one.
constexpr std::uintmax_t kLargestFile = 64 * 1024;

// The switch keys: the letter each gives, and the value that gives it.
struct SwitchKey {
  std::string_view key;
  char letter;
  // The letter is added only when the parsed yes/no equals this: "mouse = no" gives M, and "mouse
  // = yes" gives nothing.
  bool when;
};
constexpr std::array<SwitchKey, 7> kSwitchKeys = {{
    {"text", 'T', true},
    {"black-and-white", 'B', true},
    {"quiet", 'Q', true},
    {"click", 'C', true},
    {"mouse", 'M', false},
    {"upper", 'U', true},
    {"intro", 'Y', false},
}};
constexpr std::array<std::string_view, 5> kOptionKeys = {"scale", "fullscreen", "stretch", "speech", "opl"};

std::string_view Trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  // The last non-blank cannot be npos once a first one exists; " a b " gives first 1, last 3,
  // length 3, "a b".
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsComment(std::string_view line) {
  const std::string_view t = Trimmed(line);
  return t.empty() || t.front() == '#' || t.front() == ';';
}

// The key of a "key = value" line (lower case); empty for a comment or a line without '='.
std::string KeyOf(std::string_view line) {
  if (IsComment(line)) return {};
  const size_t equals = line.find('=');
  // The key ends at the first '=', so "a = b = c" has key "a"; Value also splits there and gives
  // "b = c".
  return equals == std::string_view::npos ? std::string() : LowerCase(Trimmed(line.substr(0, equals)));
}

// Text from the file as it may be shown on a terminal: control codes and bytes that are not
// plain ASCII become '?'.
std::string Printable(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
  return out;
}

}  // namespace

bool IsSettingsKey(std::string_view key) {
  return std::find(kOptionKeys.begin(), kOptionKeys.end(), key) != kOptionKeys.end() ||
         std::any_of(kSwitchKeys.begin(), kSwitchKeys.end(),
                     [&](const SwitchKey& s) { return s.key == key; });
}

EngineOptions OptionsFromSettings(SettingsFile& file) {
  EngineOptions o;
  for (const SwitchKey& s : kSwitchKeys) {
    const std::optional<std::string> value = file.Value(s.key);
    if (!value) continue;
    const std::optional<bool> yes = ParseYesNo(*value);
    if (!yes) {
      file.ProblemWithValue(s.key, *value);
    } else if (*yes == s.when) {
      // Letters follow the table's order, joined by spaces: "text = yes" and "intro = no" give "T
      // Y".
      o.commandTail += (o.commandTail.empty() ? "" : " ") + std::string(1, s.letter);
    }
  }
  if (const std::optional<std::string> value = file.Value("scale")) {
    const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), o.scale);
    // The whole trimmed value must be digits, so "4x" or an empty value fails, as does anything
    // outside 0 to 16; any failure leaves scale at 0.
    if (ec != std::errc() || end != value->data() + value->size() || o.scale < 0 || o.scale > 16) {
      file.ProblemWithValue("scale", *value);
      o.scale = 0;
    }
  }
  for (const auto& [key, option] : {std::pair{"fullscreen", &o.fullscreen}, std::pair{"speech", &o.speech}}) {
    const std::optional<std::string> value = file.Value(key);
    if (!value) continue;
    if (const std::optional<bool> yes = ParseYesNo(*value)) {
      *option = *yes;
    } else {
      file.ProblemWithValue(key, *value);
    }
  }
  if (const std::optional<std::string> value = file.Value("stretch")) {
    if (const std::optional<Stretch> stretch = ParseStretch(*value)) {
      o.stretch = *stretch;
    } else {
      file.ProblemWithValue("stretch", *value);
    }
  }
  if (const std::optional<std::string> value = file.Value("opl")) {
    if (const std::optional<OplEmulator> emulator = ParseOplEmulator(*value)) {
      o.opl = *emulator;
    } else {
      file.ProblemWithValue("opl", *value);
    }
  }
  return o;
}

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {
  if (path_.empty()) {
    writable_ = false;
    return;
  }
  std::error_code ec;
  const fs::file_status status = fs::status(path_, ec);
  // A file that does not exist leaves no lines and stays writable, so the first Remember creates
  // it.
  if (!fs::exists(status)) return;
  const std::uintmax_t size = fs::is_regular_file(status) ? fs::file_size(path_, ec) : 0;
  std::ifstream in(path_, std::ios::binary);
  std::stringstream text;
  // The size is checked before reading, so an oversized file is never loaded.
  if (fs::is_regular_file(status) && !ec && size <= kLargestFile) text << in.rdbuf();
  // Any failure marks the file not writable, since rewriting it from lines never read would lose
  // its contents.
  if (!fs::is_regular_file(status) || ec || size > kLargestFile || !in) {
    problems_.push_back(path_ + ": not a settings file that can be read; the settings are not used");
    writable_ = false;
    return;
  }
  // getline drops '\n' but keeps a '\r'; Trimmed removes that from keys and values.
  for (std::string line; std::getline(text, line);) lines_.push_back(line);
  for (size_t i = 0; i < lines_.size(); ++i) {
    const std::string& line = lines_[i];
    if (IsComment(line)) continue;
    const std::string where = path_ + ", line " + std::to_string(i + 1) + ": ";
    const std::string key = KeyOf(line);
    // A line with '=' but nothing before it has an empty key, which IsSettingsKey rejects, so it
    // is reported as an unknown setting.
    if (line.find('=') == std::string::npos)
      problems_.push_back(where + "not a 'key = value' line; kept and ignored");
    else if (!IsSettingsKey(key))
      problems_.push_back(where + "unknown setting '" + Printable(key) + "'; kept and ignored");
  }
}

std::optional<std::string> SettingsFile::Value(std::string_view key) const {
  std::optional<std::string> value;
  for (const std::string& line : lines_)
    if (KeyOf(line) == key) value = std::string(Trimmed(std::string_view(line).substr(line.find('=') + 1)));
  return value;
}

void SettingsFile::ProblemWithValue(std::string_view key, std::string_view value) {
  problems_.push_back(path_ + ": '" + Printable(value) + "' is not a value for " + std::string(key) +
                      "; ignored");
}

void SettingsFile::Remember(std::string_view key, std::string_view value) {
  if (!writable_) return;
  const std::string line = std::string(key) + " = " + std::string(value);
  // Searching from the end finds the same line Value reads; earlier duplicates stay unchanged.
  auto last =
      std::find_if(lines_.rbegin(), lines_.rend(), [&](const std::string& l) { return KeyOf(l) == key; });
  if (last != lines_.rend()) {
    // An identical line means nothing changed, so the file is not rewritten.
    if (*last == line) return;
    *last = line;
  } else {
    lines_.push_back(line);
  }
  // Written whole or not at all: into a file beside it, then renamed over it.
  std::string why;
  // If the folder cannot be made, the lines held in memory are still updated but nothing is
  // written.
  if (!MakeFolder(fs::path(path_).parent_path().string(), why)) return;
  const std::string temporary = path_ + ".new";
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  for (const std::string& l : lines_) out << l << '\n';
  out.close();
  std::error_code ec;
  // The rename happens only when every write and the close succeeded, so a partial file never
  // replaces the old one; otherwise the temporary is removed.
  if (out) fs::rename(temporary, path_, ec);
  if (!out || ec) fs::remove(temporary, ec);
}

}  // namespace qv
