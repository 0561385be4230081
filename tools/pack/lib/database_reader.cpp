/*
 * Unpacks a message database into each section's descrambled lines. It first loads the bytes and
 * reads every section's start from the index, then splits the file at those starts. Last, it
 * rebuilds the bytes with BuildMessageDatabase and accepts the lines only when the rebuild matches
 * the input byte for byte.
 */
#include "database_reader.h"

#include "database_writer.h"
#include "getdata/message_db.h"
#include "getdata/scramble.h"

namespace qv::pack {

bool UnpackMessageDatabase(const std::string& bytes, SectionLines& sections, std::string& error) {
  MessageDbState db;
  LoadMessageDatabase(db, bytes);
  // Each section runs from its own start to the next section's start.
  std::vector<size_t> bounds;
  for (int section = 0; section < kMessageSections; ++section) {
    const std::optional<size_t> start = SectionStart(db, section);
    // Sections from kSectionsOfEveryDatabase onward may have no index field, so the scan stops
    // there. An earlier section with no start is an error.
    if (!start && section >= kSectionsOfEveryDatabase) break;  // written before this section
    if (!start) {
      error = "the index line gives no position for section " + std::to_string(section);
      return false;
    }
    // Starts must never decrease; equal starts are allowed and give an empty section.
    if (!bounds.empty() && *start < bounds.back()) {
      error = "section " + std::to_string(section) + " begins before section " + std::to_string(section - 1);
      return false;
    }
    bounds.push_back(*start);
  }
  sections.clear();
  const int present = static_cast<int>(bounds.size());
  // Adding the file size as a final bound lets the last section run to the end of the bytes.
  bounds.push_back(bytes.size());
  for (int section = 0; section < present; ++section) {
    std::vector<std::string>& lines = sections[section];
    size_t pos = bounds[static_cast<size_t>(section)];
    std::string_view stored;
    while (pos < bounds[static_cast<size_t>(section) + 1] && ReadDatabaseLine(db, pos, stored))
      lines.push_back(scramble::DescrambleLine(stored));
  }
  // The lines are only the truth if writing them gives back the very same bytes.
  const std::string rebuilt = BuildMessageDatabase(sections, &error);
  if (rebuilt != bytes) {
    size_t at = 0;
    while (at < rebuilt.size() && at < bytes.size() && rebuilt[at] == bytes[at]) ++at;
    error = "not laid out the way quorvex-pack writes a database (it differs from byte " +
            std::to_string(at + 1) + " on); it cannot be unpacked exactly";
    return false;
  }
  return true;
}

}  // namespace qv::pack
