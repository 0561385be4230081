// settings.ini: the player's remembered choices, one "key = value" line each, the keys named
// after the switches and options (text, black-and-white, quiet, click, mouse, upper, intro,
// scale, fullscreen, stretch, speech, opl). Blank lines and lines starting with '#' or ';'
// are comments.
//
// The file is read once as the game starts. What the player changes in play (Alt+Enter, the
// window's size, Ctrl+T) is written back into the key's own line, or added at the end; every
// other line, comments and lines the game does not understand included, stays as it was. A
// damaged or unreadable file never stops the game: what cannot be understood is reported once
// and left alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/frontend.h"

namespace qv {

// What a front end calls to remember a choice the player made in play.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Sets the key to the value for the next start.
  virtual void Remember(std::string_view key, std::string_view value) = 0;
};

class SettingsFile : public SettingsStore {
 public:
  // Reads the file at path (empty: no file; nothing is read or written). A missing file reads
  // as empty.
  explicit SettingsFile(std::string path);

  // The key's value, as written after '=' with blanks trimmed; nothing when the file does not
  // set it. When a key appears twice the last line counts.
  std::optional<std::string> Value(std::string_view key) const;
  // What could not be understood (one line each, naming the file and the line number), for the
  // front end to report once.
  const std::vector<std::string>& Problems() const { return problems_; }
  // Reports a value of a known key that the reader of the settings cannot use.
  void ProblemWithValue(std::string_view key, std::string_view value);

  void Remember(std::string_view key, std::string_view value) override;

 private:
  std::string path_;
  std::vector<std::string> lines_;  // the file as read, then as written
  std::vector<std::string> problems_;
  bool writable_ = true;  // false when the file could not be read whole: it is left alone
};

// The keys settings.ini knows.
bool IsSettingsKey(std::string_view key);

// The options and switches the file sets, as the base the command line is read over: the
// switch keys become switch letters (text = yes gives T, intro = no gives Y), the others set
// their option. Values that cannot be used are reported in the file's problems.
EngineOptions OptionsFromSettings(SettingsFile& file);

}  // namespace qv
