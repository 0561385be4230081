// The source files of the message database: one file per section in DATA_DIR/messages, named
// with the two-digit section number first ("00-shared.txt", "22-your-office.txt").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv::pack {

// The folder under the data folder that holds the section files.
inline constexpr std::string_view kMessagesFolder = "messages";

// The name unpack gives a section's file: the number, then what the section holds.
std::string SectionFileName(int section);

// The section a file holds, from its name: two digits, then "-" and a name, or nothing, and
// ".txt" ("07-cell-156s-closet.txt", "07.txt"). Nothing when the name has another form or the
// number is beyond the last section.
std::optional<int> SectionOfFileName(std::string_view name);

}  // namespace qv::pack
