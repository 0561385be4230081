// The list of nouns each room shows the player, and the check that each one answers LOOK AT.
#include "noun_list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "lint.h"

namespace qv::pack {
namespace {

namespace fs = std::filesystem;

// A folder of its own for one list file.
struct ListFolder {
  ListFolder() {
    std::string pattern = (fs::temp_directory_path() / "quorvex-nouns-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir = pattern;
  }
  ~ListFolder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  NounList Read(const std::string& text, std::vector<SourceProblem>& problems) const {
    std::ofstream(dir + "/" + kNounListFile) << text;
    return ReadNounList(dir, problems);
  }
  std::string dir;
};

TEST(NounList, ReadsRoomsAndTheirNounsAndReportsMalformedLines) {
  ListFolder folder;
  std::vector<SourceProblem> problems;
  const NounList list = folder.Read(
      "# a comment\n"
      "\n"
      "28: Flask, bunch of keys ,tea\n"
      "28: desk\n"
      "no colon here\n"
      "37: ghost\n"
      "x7: flask\n"
      "5: mop,,crate\n",
      problems);
  ASSERT_EQ(list.rooms.count(28), 1U);
  std::vector<std::string> nouns;
  for (const ListedNoun& n : list.rooms.at(28)) nouns.push_back(n.noun);
  EXPECT_EQ(nouns, (std::vector<std::string>{"flask", "bunch of keys", "tea", "desk"}));
  EXPECT_EQ(list.rooms.at(28)[3].line, 4);
  ASSERT_EQ(list.rooms.count(5), 1U);
  EXPECT_EQ(list.rooms.at(5).size(), 2U);
  std::vector<int> badLines;
  for (const SourceProblem& p : problems) badLines.push_back(p.line);
  EXPECT_EQ(badLines, (std::vector<int>{5, 6, 7, 8}));
}

TEST(NounList, AMissingListIsAProblem) {
  std::vector<SourceProblem> problems;
  ReadNounList("/nonexistent-quorvex-folder", problems);
  ASSERT_EQ(problems.size(), 1U);
  EXPECT_NE(problems[0].message.find("cannot read"), std::string::npos);
}

// Room 28 answers the flask with a rule of its own and the desk with a rule of every room;
// nothing answers the teapot.
MessageSources GuardPost() {
  MessageSources sources;
  const auto add = [&](int section, std::vector<std::string> lines) {
    sources.sections[section] = {"m/" + std::to_string(section) + ".txt", std::move(lines)};
  };
  add(28, {":DESCRIPTION", "A `%desk`7 with a `%flask of tea`7 and a `%samovar`7 under a sign: `%NO TEA`7.",
           ":SUPPORT", "LOOK X |flask X X LOOKFLASK", ":LOOKFLASK", "Cold tea."});
  add(38, {":NOLOOK", "You see nothing special."});
  add(42, {":SUPPORT", "LOOK X DESK X X LOOKDESK", ":LOOKDESK", "A desk."});
  return sources;
}

TEST(NounList, NounsWithoutATextOfTheirOwnAndUnlistedHighlightsAreProblems) {
  NounList nouns;
  nouns.file = "nouns.txt";
  nouns.rooms[28] = {{"flask", 3}, {"desk", 4}, {"teapot", 5}};
  const std::vector<SourceProblem> problems = LintNouns(GuardPost(), nouns);
  std::vector<std::string> messages;
  for (const SourceProblem& p : problems) messages.push_back(std::to_string(p.line) + " " + p.message);
  // The samovar is highlighted but not listed; the sign's wording in capitals is left alone.
  EXPECT_EQ(messages,
            (std::vector<std::string>{"5 room 28: LOOK AT TEAPOT gets no text of its own",
                                      "0 room 28 highlights \"samovar\" but lists none of its nouns"}));
}

// The game's own content: every listed noun answers, and every highlighted thing is listed.
TEST(NounList, TheGameDataPasses) {
  const char* source = std::getenv("QUORVEX_SOURCE_DIR");
  const std::string dataDir = std::string(source != nullptr ? source : ".") + "/data";
  std::vector<SourceProblem> problems;
  const MessageSources sources = ReadMessageSources(dataDir, problems);
  const NounList nouns = ReadNounList(dataDir, problems);
  for (const SourceProblem& p : LintNouns(sources, nouns)) problems.push_back(p);
  for (const SourceProblem& p : problems) ADD_FAILURE() << FormatProblem(p);
}

}  // namespace
}  // namespace qv::pack
