// The section files of a data folder, and the quorvex-pack command over them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "database_writer.h"
#include "message_sources.h"
#include "pack_command.h"
#include "section_files.h"
#include "support/test_game.h"

namespace qv::pack {
namespace {

namespace fs = std::filesystem;

// Missing parent folders are created first, so nested paths can be written into a fresh test
// folder; binary mode keeps CR bytes exactly as given.
void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The file is read whole in binary mode, so CR bytes and a missing final line end survive the
// comparison.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct PackRun {
  int status;
  std::string out, err;
};

// The command runs in-process with string streams in place of its output and error streams, and
// its exit status and both texts are returned.
PackRun Pack(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunPack(args, out, err);
  return {status, out.str(), err.str()};
}

// A section file name is two digits from 00 to 43 followed by either ".txt" or a dash, a non-empty
// name and ".txt"; an underscore, a single digit, 44 or another extension is refused.
TEST(SectionFiles, NamesGiveTheirSection) {
  struct Case {
    const char* name;
    std::optional<int> section;
  } cases[] = {
      {"00-shared.txt", 0}, {"22-your-office.txt", 22}, {"42.txt", 42},        {"07-a.txt", 7},
      {"44-extra.txt", {}}, {"7-short.txt", {}},        {"22_office.txt", {}}, {"22-.txt", {}},
      {"22-office.md", {}}, {"22office.txt", {}},       {"readme.txt", {}},    {".txt", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SectionOfFileName(c.name), c.section) << c.name;
  // Every section from 0 to 43 has a usual name that maps back to the same section.
  for (int section = 0; section < 44; ++section)
    EXPECT_EQ(SectionOfFileName(SectionFileName(section)), section) << SectionFileName(section);
  EXPECT_EQ(SectionFileName(22), "22-your-office.txt");
}

// Lines split at LF with a preceding CR dropped, a last line without LF is kept, and UTF-8 text
// becomes the single bytes the database holds.
TEST(MessageSources, ReadsLinesAsTheyReadInTheDatabase) {
  test::TestGame t;
  WriteFile(fs::path(t.dir) / "messages/00-shared.txt",
            ":A\r\n  kept  \n\nbox \xE2\x96\x88\xE2\x95\x90 caf\xC3\xA9\n");
  WriteFile(fs::path(t.dir) / "messages/05.txt", "no final line end");
  // An empty file gives its section with no lines, and a file that does not end in .txt is not
  // read.
  WriteFile(fs::path(t.dir) / "messages/06-empty.txt", "");
  WriteFile(fs::path(t.dir) / "messages/notes.md", "ignored: not a .txt file");
  std::vector<SourceProblem> problems;
  const MessageSources sources = ReadMessageSources(t.dir, problems);
  EXPECT_TRUE(problems.empty());
  const SectionLines lines = LinesOf(sources);
  EXPECT_EQ(lines,
            (SectionLines{
                {0, {":A", "  kept  ", "", "box \xDB\xCD caf\x82"}}, {5, {"no final line end"}}, {6, {}}}));
}

TEST(MessageSources, ReportsFilesThatCannotBeSections) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    std::string problem;  // "file:line: message" begins with this, after the folder
  } cases[] = {
      {"a name without a section number", {{"shared.txt", ":A"}}, "shared.txt: not a section file name"},
      {"a section past 43", {{"44-more.txt", ":A"}}, "44-more.txt: not a section file name"},
      {"two files for one section",
       {{"03-a.txt", ":A"}, {"03-b.txt", ":B"}},
       "03-b.txt: a second file for section 3"},
      {"malformed UTF-8", {{"04-x.txt", ":A\nbad \xC3\x28 byte\n"}}, "04-x.txt:2: malformed UTF-8"},
      {"a character cut off", {{"04-x.txt", ":A\ncut \xE2\x96"}}, "04-x.txt:2: malformed UTF-8 at byte 5"},
      {"a character the PC lacks", {{"04-x.txt", ":A\n\xE2\x82\xAC\n"}}, "04-x.txt:2: character U+20AC"},
  };
  for (const Case& c : cases) {
    test::TestGame t;
    for (const auto& [name, text] : c.files) WriteFile(fs::path(t.dir) / "messages" / name, text);
    std::vector<SourceProblem> problems;
    ReadMessageSources(t.dir, problems);
    ASSERT_EQ(problems.size(), 1u) << c.what;
    const std::string shown = FormatProblem(problems[0]);
    // FormatProblem begins with the path of the messages folder, so the expected text is joined
    // onto that path.
    const std::string prefix = (fs::path(t.dir) / "messages" / "").string() + c.problem;
    EXPECT_EQ(shown.substr(0, prefix.size()), prefix) << c.what << ": " << shown;
  }
  test::TestGame none;
  std::vector<SourceProblem> problems;
  // A test folder without any section files yields exactly one problem.
  ReadMessageSources(none.dir, problems);
  EXPECT_EQ(problems.size(), 1u);
}

TEST(PackCommand, BuildUnpackAndBuildAgainGiveTheSameBytes) {
  test::TestGame t;
  const fs::path data = fs::path(t.dir) / "data";
  WriteFile(data / "messages/00-shared.txt", ":DESCRIPTION\nWelcome.\n/IFS12>=5\nLater.\n/ENDS12\n");
  WriteFile(data / "messages/22-my-own-name.txt", ":DESCRIPTION\r\n  Your office. \xE2\x96\x91\r\n\r\n");
  WriteFile(data / "messages/41-walkthrough.txt", "Go north.\n");

  // The build takes a data folder holding messages/ and writes QUORVEX1.DAT into the output
  // folder.
  const PackRun built = Pack({"build", data.string(), (fs::path(t.dir) / "out").string()});
  ASSERT_EQ(built.status, 0) << built.err;
  const std::string bytes = ReadFile(fs::path(t.dir) / "out/QUORVEX1.DAT");
  // CRLF line ends are dropped, the empty last line is kept, and the name after "22-" doesn't
  // matter, only the section number.
  EXPECT_EQ(bytes, BuildMessageDatabase({{0, {":DESCRIPTION", "Welcome.", "/IFS12>=5", "Later.", "/ENDS12"}},
                                         {22, {":DESCRIPTION", "  Your office. \xB0", ""}},
                                         {41, {"Go north."}}}));

  const PackRun unpacked =
      Pack({"unpack", (fs::path(t.dir) / "out/QUORVEX1.DAT").string(), (fs::path(t.dir) / "src").string()});
  ASSERT_EQ(unpacked.status, 0) << unpacked.err;
  // Every section gets a file under its usual name, in UTF-8 with LF line ends.
  EXPECT_EQ(ReadFile(fs::path(t.dir) / "src/messages/22-your-office.txt"),
            ":DESCRIPTION\n  Your office. \xE2\x96\x91\n\n");
  // A section missing from the database still gets an empty file under its usual name,
  // 37-music.txt for example.
  EXPECT_EQ(ReadFile(fs::path(t.dir) / "src/messages/37-music.txt"), "");

  const PackRun rebuilt =
      Pack({"build", (fs::path(t.dir) / "src").string(), (fs::path(t.dir) / "again").string()});
  ASSERT_EQ(rebuilt.status, 0) << rebuilt.err;
  // Building the unpacked files again must give back the very same bytes.
  EXPECT_EQ(ReadFile(fs::path(t.dir) / "again/QUORVEX1.DAT"), bytes);

  // Unpacking never writes over section files that are already there.
  const PackRun again =
      Pack({"unpack", (fs::path(t.dir) / "out/QUORVEX1.DAT").string(), (fs::path(t.dir) / "src").string()});
  // A refused unpack exits with status 1, the status every failure with input gets, while argument
  // errors give 2.
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("already holds section files"), std::string::npos) << again.err;
}

TEST(PackCommand, FailuresAreReportedWithTheirStatus) {
  test::TestGame t;
  WriteFile(fs::path(t.dir) / "bad/messages/xx.txt", ":A\n");
  WriteFile(fs::path(t.dir) / "junk.dat", "not a database");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;  // found in what it writes to the error stream
  } cases[] = {
      {{}, 2, "usage"},
      {{"build", t.dir}, 2, "usage"},
      {{"pack", t.dir, t.dir}, 2, "usage"},
      {{"build", t.dir + "/bad", t.dir + "/out"}, 1, "xx.txt: not a section file name"},
      {{"build", t.dir + "/none", t.dir + "/out"}, 1, "no folder of section files"},
      {{"unpack", t.dir + "/none.dat", t.dir + "/out"}, 1, "cannot read"},
      {{"unpack", t.dir + "/junk.dat", t.dir + "/out"}, 1, "junk.dat: "},
      {{"lint", t.dir + "/bad"}, 1, "xx.txt: not a section file name"},
  };
  for (const Case& c : cases) {
    const PackRun run = Pack(c.args);
    // Wrong or missing arguments give status 2 and a usage message; bad folders, files or
    // databases give 1 and name the file at fault.
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
  // No failed build leaves a database behind in the out folder.
  EXPECT_FALSE(fs::exists(fs::path(t.dir) / "out/QUORVEX1.DAT"));
}

}  // namespace
}  // namespace qv::pack
