// Reading a message database back into the lines of its sections, for unpacking.
#pragma once

#include <string>

#include "message_sources.h"

namespace qv::pack {

// The sections' lines (as they read, in the PC character set) of a database. False, with the
// reason, when the bytes cannot be written back exactly from those lines: its index is damaged,
// or the file was not written the way BuildMessageDatabase writes.
bool UnpackMessageDatabase(const std::string& bytes, SectionLines& sections, std::string& error);

}  // namespace qv::pack
