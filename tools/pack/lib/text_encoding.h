// The section files are UTF-8; the database holds the PC's character set (code page 437).
// ASCII, control characters included, is the same in both; every other character of a source
// line stands for one byte of the code page's upper half.
#pragma once

#include <string>
#include <string_view>

namespace qv::pack {

// The CP437 bytes of a source line. False, with the reason, for malformed UTF-8 or a character
// the code page lacks.
bool SourceLineToCp437(std::string_view utf8, std::string& cp437, std::string& error);

// The source form of a line of the database: bytes below 128 as they are, the others as UTF-8.
std::string Cp437LineToSource(std::string_view cp437);

}  // namespace qv::pack
