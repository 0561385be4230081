/*
 * Checks the phrase section line by line with a three-state reader: before the :PHRASES key line,
 * inside its rows, and after the block. Once the reader is in the after state, further lines are
 * skipped, so a single misplaced key yields one problem rather than one per line. Each row is
 * parsed by the engine's own ParsePhraseRow. It is then checked for control characters and for a
 * rewrite longer than a command line.
 */
#include "phrase_lint.h"

#include <algorithm>
#include <string>
#include <variant>

#include "basic/classic_numbers.h"
#include "parser/phrases.h"
#include "textlib/textlib.h"

namespace qv::pack {

std::vector<std::pair<int, std::string>> LintPhraseSection(const std::vector<std::string>& lines) {
  std::vector<std::pair<int, std::string>> problems;
  enum class Reading { kBeforeBlock, kRows, kAfterBlock } reading = Reading::kBeforeBlock;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const std::string text = TrimBlanks(lines[i]);
    if (text.empty()) continue;
    // Only a colon in the first column makes a key line, since the untrimmed line is tested; an
    // indented ":X" is read as a row.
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
    // The result holds either a fault message or a parsed PhraseRow; the character and length
    // checks run only on a row that parsed.
    const auto row = ParsePhraseRow(text);
    if (std::holds_alternative<std::string>(row)) {
      problems.emplace_back(line, std::get<std::string>(row));
    } else if (std::ranges::any_of(text,
                                   [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 127; })) {
      problems.emplace_back(line, "a row holds no control characters (such as a NUL byte)");
    } else if (std::get<PhraseRow>(row).rewrite.size() > kMaxCommandLine) {
      problems.emplace_back(line, "the new command is longer than a command line (" +
                                      std::to_string(kMaxCommandLine) + " characters)");
    }
  }
  return problems;
}

}  // namespace qv::pack
