// Writing the message database: the section files' lines are scrambled and an index line is
// put in front, giving the bytes of QUORVEX1.DAT.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qv::pack {

// sections: section number (0..42) to the section's lines as they read after descrambling.
std::string BuildMessageDatabase(const std::map<int, std::vector<std::string>>& sections);

}  // namespace qv::pack
