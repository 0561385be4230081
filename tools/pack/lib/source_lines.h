// Reading the words of a line in the picture sources.
#pragma once

#include <string>
#include <vector>

namespace qv::pack {

// The words of a line, split at blanks and tabs.
std::vector<std::string> Words(const std::string& line);

// Whether the whole word is a decimal whole number (with an optional minus sign).
bool Number(const std::string& word, int& value);

// The text after the first `skip` words of the line, without the blanks before it.
std::string TextAfter(const std::string& line, size_t skip);

}  // namespace qv::pack
