/*
 * Keeps the typed commands and a browsing position over them. StartBrowsing puts the position just
 * past the newest line, Back saves the field's text when it first leaves that spot, and Forward
 * ends on that saved text.
 */
#include "textlib/command_history.h"

#include <algorithm>
#include <utility>

#include "basic/classic_numbers.h"

namespace qv {

void CommandHistory::Add(std::string line) {
  if (line.empty()) return;
  if (!lines.empty() && UpperCase(lines.back()) == UpperCase(line)) return;
  if (lines.size() >= kSize) lines.erase(lines.begin());
  lines.push_back(std::move(line));
}

void CommandHistory::StartBrowsing() {
  position = lines.size() + 1;
  typed.clear();
}

const std::string* CommandHistory::Back(const std::string& current) {
  if (lines.empty() || position <= 1) return nullptr;
  if (position == lines.size() + 1) typed = current;
  // With three lines, position 4 becomes 3 and lines[2], the newest, is shown.
  position = std::min(position, lines.size() + 1) - 1;
  return &lines[position - 1];
}

const std::string* CommandHistory::Forward() {
  if (lines.empty() || position >= lines.size() + 1) return nullptr;
  ++position;
  return position == lines.size() + 1 ? &typed : &lines[position - 1];
}

}  // namespace qv
