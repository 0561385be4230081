// The commands the player typed, for recalling with Up and Down: one history for the text-mode
// line editor and the graphic command line alike.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qv {

struct CommandHistory {
  static constexpr size_t kSize = 60;

  // Keeps a line: not an empty one, nor one the last line repeats in any case; past kSize lines
  // the oldest goes.
  void Add(std::string line);

  // Browsing: position 1 is the oldest line, lines.size() + 1 the line being typed, which is
  // kept while older lines are shown. Each field starts at the line being typed.
  void StartBrowsing();
  // The line before the one shown (current is what the field holds now); nullptr at the oldest.
  const std::string* Back(const std::string& current);
  // The line after the one shown, the typed line last; nullptr when that is shown already.
  const std::string* Forward();

  std::vector<std::string> lines;  // oldest first
  size_t position = 1;
  std::string typed;
};

}  // namespace qv
