#include "phrase_lint.h"

#include <variant>

#include "basic/classic_numbers.h"
#include "parser/phrases.h"

namespace qv::pack {

std::vector<std::pair<int, std::string>> LintPhraseSection(const std::vector<std::string>& lines) {
  std::vector<std::pair<int, std::string>> problems;
  enum class Reading { kBeforeBlock, kRows, kAfterBlock } reading = Reading::kBeforeBlock;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const std::string text = TrimBlanks(lines[i]);
    if (text.empty()) continue;
    const bool keyLine = lines[i][0] == ':';
    if (reading == Reading::kBeforeBlock) {
      if (keyLine && UpperCase(text) == ":PHRASES") {
        reading = Reading::kRows;
      } else {
        problems.emplace_back(line, "the phrase section opens with the key line :PHRASES");
        reading = Reading::kAfterBlock;
      }
      continue;
    }
    if (reading == Reading::kAfterBlock) continue;
    if (keyLine) {
      problems.emplace_back(line, "the phrase rows end at this key line: the lines after it are never read");
      reading = Reading::kAfterBlock;
      continue;
    }
    if (IsPhraseComment(text)) continue;
    if (const auto row = ParsePhraseRow(text); std::holds_alternative<std::string>(row))
      problems.emplace_back(line, std::get<std::string>(row));
  }
  return problems;
}

}  // namespace qv::pack
