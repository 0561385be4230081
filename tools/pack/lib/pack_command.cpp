/*
 * Turns the quorvex-pack command line into one of five jobs. RunPack picks the job by its first
 * argument and the exact argument count. Each job reads its sources and prints every problem it
 * finds to err. It then stops with status 1 at the first stage that reported any, so later stages
 * never run on faulty input. Build writes the message database and, when a pictures folder exists,
 * the picture archive; Unpack turns a database back into section files; Lint runs the message,
 * noun and picture checks in that order. Render and Icons draw pictures as PNG files, and every
 * archive is written through a temporary file.
 */
#include "pack_command.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "database_reader.h"
#include "database_writer.h"
#include "getdata/message_db.h"
#include "getdata/required_messages.h"
#include "icons.h"
#include "lint.h"
#include "message_sources.h"
#include "noun_list.h"
#include "picture_archive.h"
#include "section_files.h"
#include "verbs/puzzle_messages.h"

namespace qv::pack {

namespace fs = std::filesystem;

namespace {

// Printed to out with status 0 for help, and to err with status 2 for any command or argument
// count RunPack does not accept.
constexpr std::string_view kUsage =
    "usage: quorvex-pack build DATA_DIR OUT_DIR    pack DATA_DIR/messages into OUT_DIR/QUORVEX1.DAT\n"
    "       quorvex-pack unpack QUORVEX1.DAT OUT_DIR   write the sections back to OUT_DIR/messages\n"
    "       quorvex-pack lint DATA_DIR             check the sources\n"
    "       quorvex-pack render DATA_DIR OUT_DIR   draw every picture as PNG, with contact.png\n"
    "       quorvex-pack icons DATA_DIR OUT_DIR    draw the game's icon as icon-N.png at each size\n"
    "  build also packs DATA_DIR/pictures into OUT_DIR/QUORVEX2.DAT when that folder exists\n";

// Prints the whole list, not only the first problem, and answers true only for an empty list, so
// callers chain stages with || and stop at the first stage that found faults; the second operand
// is then never built.
bool PrintProblems(const std::vector<SourceProblem>& problems, std::ostream& err) {
  for (const SourceProblem& problem : problems) err << FormatProblem(problem) << '\n';
  return problems.empty();
}

// Writes the file whole or not at all: into a temporary beside it, then renamed over it.
bool WriteFileAtomically(const fs::path& path, const std::string& bytes, std::ostream& err) {
  std::error_code ec;
  // A bare file name has an empty parent path, so "." is created instead; a failure here is left
  // in ec, and it surfaces later when the temporary cannot be opened.
  fs::create_directories(path.parent_path().empty() ? fs::path(".") : path.parent_path(), ec);
  // For example, out/QUORVEX1.DAT is first written as out/QUORVEX1.DAT.new, so a crash mid-write
  // leaves the old archive untouched.
  const fs::path temporary = path.string() + ".new";
  std::ofstream out(temporary, std::ios::binary);
  out << bytes;
  // Closing flushes the buffer, so testing the stream after close also catches a write that fails
  // only on the flush.
  out.close();
  // The rename happens only when every byte went out; a failed write or a failed rename both
  // remove the temporary and report the target path.
  if (out) fs::rename(temporary, path, ec);
  if (!out || ec) {
    fs::remove(temporary, ec);
    err << "quorvex-pack: cannot write " << path.string() << '\n';
    return false;
  }
  return true;
}

// The picture archive, when the data has pictures.
int BuildPictures(const std::string& dataDir, const std::string& outDir, std::ostream& out,
                  std::ostream& err) {
  // No pictures folder means there is nothing to pack, which counts as success, so Build still
  // ends with status 0.
  if (!fs::is_directory(fs::path(dataDir) / "pictures")) return 0;
  std::vector<SourceProblem> problems;
  const PictureSet set = ReadPictureSources(dataDir, problems);
  if (!PrintProblems(problems, err)) return 1;
  const std::string bytes = BuildPictureArchive(set);
  const fs::path target = fs::path(outDir) / kPictureArchiveFile;
  if (!WriteFileAtomically(target, bytes, err)) return 1;
  out << "quorvex-pack: wrote " << target.string() << " (" << bytes.size() << " bytes)\n";
  return 0;
}

int Build(const std::string& dataDir, const std::string& outDir, std::ostream& out, std::ostream& err) {
  std::vector<SourceProblem> problems;
  const MessageSources sources = ReadMessageSources(dataDir, problems);
  // The phrase checks run only once the sources read cleanly; a problem in either list fails the
  // build before any file is written.
  if (!PrintProblems(problems, err) || !PrintProblems(LintPhrases(sources), err)) return 1;
  std::string error;
  const std::string bytes = BuildMessageDatabase(LinesOf(sources), &error);
  // The database builder signals failure with empty bytes and puts the reason in error.
  if (bytes.empty()) {
    err << "quorvex-pack: " << error << '\n';
    return 1;
  }
  const fs::path target = fs::path(outDir) / kMessageDatabaseFile;
  if (!WriteFileAtomically(target, bytes, err)) return 1;
  out << "quorvex-pack: wrote " << target.string() << " (" << bytes.size() << " bytes, "
      << sources.sections.size() << " section files)\n";
  // The pictures are packed after the message database is already in place, so a picture fault
  // returns 1 but leaves the new QUORVEX1.DAT written.
  return BuildPictures(dataDir, outDir, out, err);
}

int Render(const std::string& dataDir, const std::string& outDir, std::ostream& out, std::ostream& err) {
  std::vector<SourceProblem> problems;
  const PictureSet set = ReadPictureSources(dataDir, problems);
  if (!PrintProblems(problems, err)) return 1;
  std::string error;
  if (!RenderPictures(set, outDir, error)) {
    err << "quorvex-pack: " << error << '\n';
    return 1;
  }
  // ReadPictureSources always fills 43 rooms and 5 screens, so this count is 48.
  out << "quorvex-pack: drew " << set.rooms.size() + set.screens.size() << " pictures and contact.png into "
      << outDir << '\n';
  return 0;
}

int Icons(const std::string& dataDir, const std::string& outDir, std::ostream& out, std::ostream& err) {
  std::vector<SourceProblem> problems;
  const PictureSet set = ReadPictureSources(dataDir, problems);
  if (!PrintProblems(problems, err)) return 1;
  std::string error;
  if (!WriteIcons(dataDir, set, outDir, error)) {
    err << "quorvex-pack: " << error << '\n';
    return 1;
  }
  out << "quorvex-pack: drew the icon at " << kIconSizes.size() << " sizes into " << outDir << '\n';
  return 0;
}

int Unpack(const std::string& database, const std::string& outDir, std::ostream& out, std::ostream& err) {
  std::ifstream in(database, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // A file that cannot be opened leaves in failed, which is caught here before any unpacking is
  // tried.
  if (!in) {
    err << "quorvex-pack: cannot read " << database << '\n';
    return 1;
  }
  SectionLines sections;
  std::string error;
  // Unpack stops at the first step that fails; the message gives the database path followed by
  // that step's reason.
  if (!UnpackMessageDatabase(bytes.str(), sections, error) || !WriteMessageSources(outDir, sections, error)) {
    err << "quorvex-pack: " << database << ": " << error << '\n';
    return 1;
  }
  out << "quorvex-pack: unpacked " << database << " into " << (fs::path(outDir) / kMessagesFolder).string()
      << '\n';
  return 0;
}

int Lint(const std::string& dataDir, std::ostream& out, std::ostream& err) {
  std::vector<SourceProblem> problems;
  const MessageSources sources = ReadMessageSources(dataDir, problems);
  if (!PrintProblems(problems, err)) return 1;
  std::vector<MessageRef> required = RequiredMessages();
  // The required list joins the engine's own required messages and the puzzle messages.
  for (MessageRef& ref : PuzzleMessages()) required.push_back(std::move(ref));
  if (!PrintProblems(LintMessages(sources, required), err)) return 1;
  // problems is empty here, because the stage above returns unless its list was empty, so reusing
  // the vector reports only the noun list's faults; the same holds for the picture read below.
  const NounList nouns = ReadNounList(sources, problems);
  if (!PrintProblems(problems, err) || !PrintProblems(LintNouns(sources, nouns), err)) return 1;
  if (fs::is_directory(fs::path(dataDir) / "pictures")) {
    const PictureSet pictures = ReadPictureSources(dataDir, problems);
    if (!PrintProblems(problems, err) || !PrintProblems(LintPictures(pictures), err)) return 1;
  }
  out << "quorvex-pack: lint found no problems in " << dataDir << '\n';
  return 0;
}

}  // namespace

// Each command needs its exact argument count: "build DIR" with one path missing falls through to
// the usage text on err with status 2.
int RunPack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string command = args.empty() ? "" : args[0];
  if (command == "build" && args.size() == 3) return Build(args[1], args[2], out, err);
  if (command == "unpack" && args.size() == 3) return Unpack(args[1], args[2], out, err);
  if (command == "render" && args.size() == 3) return Render(args[1], args[2], out, err);
  if (command == "icons" && args.size() == 3) return Icons(args[1], args[2], out, err);
  if (command == "lint" && args.size() == 2) return Lint(args[1], out, err);
  // Help is accepted with any number of trailing arguments.
  if (command == "help" || command == "--help") {
    out << kUsage;
    return 0;
  }
  err << kUsage;
  return 2;
}

}  // namespace qv::pack
