/*
 * Splits source lines into words, reads whole numbers, and returns the text that remains after a
 * given count of words.
 */
#include "source_lines.h"

#include <charconv>
#include <sstream>

namespace qv::pack {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool Number(const std::string& word, int& value) {
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Requiring the parse to end at the word's end rejects "12px" and the empty word. An
  // out-of-range value is also rejected.
  return ec == std::errc() && end == word.data() + word.size();
}

std::string TextAfter(const std::string& line, size_t skip) {
  size_t at = 0;
  // Each pass skips the blanks and then one word. If the line runs out first, the result is empty.
  for (size_t i = 0; i < skip; ++i) {
    at = line.find_first_not_of(" \t", at);
    at = line.find_first_of(" \t", at);
    if (at == std::string::npos) return {};
  }
  at = line.find_first_not_of(" \t", at);
  return at == std::string::npos ? std::string() : line.substr(at);
}

}  // namespace qv::pack
