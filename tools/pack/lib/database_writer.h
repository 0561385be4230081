// Writing the message database: the section files' lines are scrambled and an index line is
// put in front, giving the bytes of QUORVEX1.DAT.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qv::pack {

// sections: section number (0..43) to the section's lines as they read after descrambling, in
// the PC character set; a section not given is empty. The index line has one field of 8
// characters per section, the 1-based byte position where the section begins, right-aligned:
// 43 fields, or 44 when the phrase section (43) is given. Every line ends with CR LF.
//
// Returns "" and says why in *error (when given) if the sections cannot be written: a section
// number outside 0..43, a line holding a line feed, or a database too large for its index.
std::string BuildMessageDatabase(const std::map<int, std::vector<std::string>>& sections,
                                 std::string* error = nullptr);

}  // namespace qv::pack
