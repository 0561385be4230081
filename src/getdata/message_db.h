// Reading the message database QUORVEX1.DAT: opening it on first use, its section index, and
// its lines with their classes and descrambling. GetMessage and the command-rule reader both
// read through these operations, so they see the same file the same way.
//
// A reader walks a section like this:
//   std::optional<size_t> pos = SectionStart(g, section);   // empty: no such section
//   std::string_view stored;
//   while (pos && ReadDatabaseLine(g.data.db, *pos, stored)) {
//     if (stored.empty()) continue;                    // empty lines are ignored everywhere
//     if (stored[0] == ':') ...                        // a key line, judged as stored
//     std::string text = LineText(stored);             // descrambled and trimmed
//   }
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game.h"
#include "getdata/message_db_state.h"

namespace qv {

inline constexpr const char* kMessageDatabaseFile = "QUORVEX1.DAT";

// Opens QUORVEX1.DAT from the data folder on the first call and keeps it; later calls only
// report whether it could be read.
bool OpenMessageDatabase(Game& g);

// Takes the bytes of a database: reads the section index and notes where the key and label
// lines are. Used by OpenMessageDatabase and by tools that read a database from memory.
void LoadMessageDatabase(MessageDbState& db, std::string bytes);

// Byte offset (from 0) at which a section begins, opening the database if needed; empty when
// the database or the section is missing: the section is out of range, or its index field is
// absent, not a number, or points outside the file.
std::optional<size_t> SectionStart(Game& g, int section);
std::optional<size_t> SectionStart(const MessageDbState& db, int section);

// Reads the line that begins at byte offset pos, without its line end (LF, and the CR before
// it), and moves pos past the line end. A last line without a line end still reads. False at
// the end of the file.
bool ReadDatabaseLine(const MessageDbState& db, size_t& pos, std::string_view& stored);

// The text of a stored line: descrambled, then trimmed of blanks at both ends.
std::string LineText(std::string_view stored);

// Looks for the first key line (":KEY") or label line ("/KEY") at or after byte offset pos
// whose text matches the key without regard to case; answers the offset just after that line.
std::optional<size_t> FindKeyLine(const MessageDbState& db, size_t pos, std::string_view key);

}  // namespace qv
