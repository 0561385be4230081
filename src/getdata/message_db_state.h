// The message database as it is kept open: the file's bytes, read once on first use, its section
// index, and the positions of its key and label lines.
#pragma once

#include <any>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// The database has sections 0 to 43. Section 43, the phrase rewrites, came later: a database
// written before it has an index line of 43 fields, and the engine then has no phrase rows.
// Builds from before read only the first 43 fields, so they read a newer database as well.
inline constexpr int kMessageSections = 44;
inline constexpr int kSectionsOfEveryDatabase = 43;

struct MessageDbState {
  bool opened = false;   // the first use has tried to open the file
  bool present = false;  // the file was found and read
  std::string problem;   // why it could not be read, naming the file and its folder
  std::string bytes;     // the whole file
  // Byte offset (from 0) at which each section begins; empty when the index line gives none.
  std::array<std::optional<size_t>, kMessageSections> sectionStart{};
  // Every line whose first character is ":" or "/": a hash of the rest of its text
  // (descrambled, trimmed, upper case) and the byte offset at which the line begins, sorted by
  // hash and then offset. One flat array rather than a map of texts, because it is built at
  // every start; a lookup reads the line itself to confirm the text.
  struct KeyLine {
    size_t hash = 0;
    size_t start = 0;
    // By hash, then by place in the file: the order the index is sorted and searched in.
    friend bool operator<(const KeyLine& a, const KeyLine& b) {
      return a.hash != b.hash ? a.hash < b.hash : a.start < b.start;
    }
  };
  std::vector<KeyLine> keyLines;
  // The phrase section's rows, read once by the parser the first time it needs them and kept as
  // long as the database is (held opaquely: this layer does not know what a row is).
  std::any phraseRows;
};

}  // namespace qv
