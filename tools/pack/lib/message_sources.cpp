/*
 * Reads a data folder's section files into MessageSources and writes section lines back out as
 * files. Reading lists the ".txt" files, sorts them, maps each name to a section number and keeps
 * the first file for each section. It then splits each file into lines and converts them to the PC
 * character set. Every fault is recorded as a SourceProblem and reading carries on. FileOf gives
 * the paths that problems name, and WriteMessageSources converts lines back to source text.
 */
#include "message_sources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "getdata/message_db_state.h"
#include "section_files.h"
#include "text_encoding.h"

namespace qv::pack {

namespace fs = std::filesystem;

namespace {

// An empty file gives empty bytes and true; only a failed open or a bad stream state fails.
bool ReadFileBytes(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  bytes = text.str();
  return !in.bad();
}

// The lines of a file's text: split at LF, carriage returns before each LF dropped, and no
// line after a final LF.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  // Every trailing carriage return is dropped, and the loop stops once pos reaches the end, so no
  // empty line follows a final LF: "a\r\r\nb\n" gives "a" and "b".
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    while (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    pos = end + 1;
  }
  return lines;
}

void ReadSectionFile(const fs::path& path, SectionSource& source, std::vector<SourceProblem>& problems) {
  source.file = path.string();
  std::string text;
  if (!ReadFileBytes(path, text)) {
    problems.push_back({source.file, 0, "cannot be read"});
    return;
  }
  // A line that fails conversion is still added, so index i of lines stays source line i + 1.
  int number = 0;
  for (const std::string& utf8 : SplitLines(text)) {
    ++number;
    std::string line;
    std::string error;
    if (!SourceLineToCp437(utf8, line, error)) problems.push_back({source.file, number, error});
    source.lines.push_back(std::move(line));
  }
}

}  // namespace

std::string FormatProblem(const SourceProblem& problem) {
  if (problem.line == 0) return problem.file + ": " + problem.message;
  return problem.file + ":" + std::to_string(problem.line) + ": " + problem.message;
}

MessageSources ReadMessageSources(const std::string& dataDir, std::vector<SourceProblem>& problems) {
  MessageSources sources;
  const fs::path folder = fs::path(dataDir) / kMessagesFolder;
  sources.folder = folder.string();
  std::error_code ec;
  std::vector<fs::path> files;
  // The loop stops at the first error; a missing folder sets ec at once, and the read returns one
  // problem and no sections.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".txt") files.push_back(it->path());
  if (ec) {
    problems.push_back({folder.string(), 0, "no folder of section files here: " + ec.message()});
    return sources;
  }
  // After sorting, the file kept for a duplicated section is the one first by path, whatever order
  // the directory lists them in.
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    const std::optional<int> section = SectionOfFileName(path.filename().string());
    if (!section) {
      problems.push_back({path.string(), 0,
                          "not a section file name: NN-name.txt with a section number from 00 to " +
                              std::to_string(kMessageSections - 1)});
      continue;
    }
    // On a duplicate, the existing entry already holds the first file's path for the message.
    const auto [at, added] = sources.sections.try_emplace(*section);
    if (!added) {
      problems.push_back({path.string(), 0,
                          "a second file for section " + std::to_string(*section) + " (the first is " +
                              at->second.file + ")"});
      continue;
    }
    ReadSectionFile(path, at->second, problems);
  }
  return sources;
}

SectionLines LinesOf(const MessageSources& sources) {
  SectionLines sections;
  for (const auto& [section, source] : sources.sections) sections[section] = source.lines;
  return sections;
}

// For a section without a file, this is the path under the folder read that unpack would use.
std::string FileOf(const MessageSources& sources, int section) {
  const auto found = sources.sections.find(section);
  if (found != sources.sections.end()) return found->second.file;
  return (fs::path(sources.folder) / SectionFileName(section)).string();
}

bool WriteMessageSources(const std::string& outDir, const SectionLines& sections, std::string& error) {
  const fs::path folder = fs::path(outDir) / kMessagesFolder;
  std::error_code ec;
  // Only names that parse as section files refuse the write; an error such as a missing folder
  // just ends this check, and create_directories then resets ec.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (SectionOfFileName(it->path().filename().string())) {
      error = folder.string() + " already holds section files; unpack into an empty folder";
      return false;
    }
  }
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot create " + folder.string() + ": " + ec.message();
    return false;
  }
  for (int section = 0; section < kMessageSections; ++section) {
    const auto found = sections.find(section);
    // Sections below kSectionsOfEveryDatabase are always written, as an empty file when not given;
    // later ones only when present.
    if (found == sections.end() && section >= kSectionsOfEveryDatabase) continue;
    const fs::path path = folder / SectionFileName(section);
    std::ofstream out(path, std::ios::binary);
    if (found != sections.end())
      for (const std::string& line : found->second) out << Cp437LineToSource(line) << '\n';
    // Closing first makes a failed final flush show up in the stream state checked next.
    out.close();
    if (!out) {
      error = "cannot write " + path.string();
      return false;
    }
  }
  return true;
}

}  // namespace qv::pack
