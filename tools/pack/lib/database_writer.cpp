#include "database_writer.h"

namespace qv::pack {

std::string BuildMessageDatabase(const std::map<int, std::vector<std::string>>& sections) {
  (void)sections;
  return {};  // written with the message database
}

}  // namespace qv::pack
