// The sources of the message database: DATA_DIR/messages/NN-name.txt, one file per section,
// each line of a file one line of the section as it reads in the database.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qv::pack {

// A fault found in the sources, shown as "file:line: message" ("file: message" when it
// concerns the whole file: line 0).
struct SourceProblem {
  std::string file;
  int line = 0;
  std::string message;
};
std::string FormatProblem(const SourceProblem& problem);

// Section number (0..43) to the section's lines, in the PC character set.
using SectionLines = std::map<int, std::vector<std::string>>;

struct SectionSource {
  std::string file;                // the path of the source file
  std::vector<std::string> lines;  // as they read in the database, in the PC character set
};
struct MessageSources {
  std::string folder;                     // DATA_DIR/messages
  std::map<int, SectionSource> sections;  // the sections that have a file
};

// The path of a section's file: the one read, or the name unpack would give it.
std::string FileOf(const MessageSources& sources, int section);

// Reads the section files of a data folder. Lines end with LF; carriage returns before it are
// dropped. Adds a problem for a missing folder, an unreadable file, a ".txt" file whose name is
// not a section file's, two files for one section, and a line that is not UTF-8 or holds a
// character the PC character set lacks.
MessageSources ReadMessageSources(const std::string& dataDir, std::vector<SourceProblem>& problems);

SectionLines LinesOf(const MessageSources& sources);

// Writes every section 0..42, and the phrase section 43 when given, into
// OUT_DIR/messages/NN-name.txt (UTF-8, LF after each line).
// Refuses, with the reason, to write where section files already are.
bool WriteMessageSources(const std::string& outDir, const SectionLines& sections, std::string& error);

}  // namespace qv::pack
