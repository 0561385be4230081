// Checking the phrase section (43) of the message database sources.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qv::pack {

// The faults of the phrase section's lines, as (line number, message): it opens with the key
// line :PHRASES, and every line of that block is a comment ("#...") or a row the engine reads.
// Lines after the block would never be read.
std::vector<std::pair<int, std::string>> LintPhraseSection(const std::vector<std::string>& lines);

}  // namespace qv::pack
