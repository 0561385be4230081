#include "database_writer.h"

#include <cstdio>

#include "getdata/getdata.h"
#include "getdata/message_db_state.h"
#include "getdata/scramble.h"

namespace qv::pack {

namespace {

constexpr int kFieldWidth = 8;
constexpr size_t kLargestPosition = 99'999'999;  // what 8 digits can hold
constexpr std::string_view kLineEnd = "\r\n";

std::string Fail(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
  return "";
}

}  // namespace

std::string BuildMessageDatabase(const std::map<int, std::vector<std::string>>& sections,
                                 std::string* error) {
  for (const auto& [section, lines] : sections) {
    if (section < 0 || section >= kMessageSections)
      return Fail(error, "section " + std::to_string(section) + " is not one of 0 to " +
                             std::to_string(kMessageSections - 1));
    for (const std::string& line : lines)
      if (line.find('\n') != std::string::npos)
        return Fail(error, "a line of section " + std::to_string(section) + " holds a line feed");
  }

  // The index line has a field for every section a database always has, and one for the phrase
  // section only when it is given, so that a database from before it is written back as it was.
  const int fields = sections.contains(section::kPhrases) ? kMessageSections : kSectionsOfEveryDatabase;
  std::string body;
  std::string index;
  const size_t bodyStart = static_cast<size_t>(fields) * kFieldWidth + kLineEnd.size();
  for (int section = 0; section < fields; ++section) {
    const size_t position = bodyStart + body.size() + 1;
    if (position > kLargestPosition) return Fail(error, "the database is too large for its index line");
    char field[kFieldWidth + 1];
    std::snprintf(field, sizeof field, "%*zu", kFieldWidth, position);
    index += field;
    const auto found = sections.find(section);
    if (found == sections.end()) continue;
    for (const std::string& line : found->second) {
      body += scramble::ScrambleLine(line);
      body += kLineEnd;
    }
  }
  return index + std::string(kLineEnd) + body;
}

}  // namespace qv::pack
