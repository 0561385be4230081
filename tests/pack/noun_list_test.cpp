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

MessageSources Sections(std::vector<std::pair<int, std::vector<std::string>>> sections) {
  MessageSources sources;
  for (auto& [section, lines] : sections)
    sources.sections[section] = {"m/" + std::to_string(section) + ".txt", std::move(lines)};
  return sources;
}

TEST(NounList, ReadsEachRoomsListAndReportsMalformedOnes) {
  std::vector<SourceProblem> problems;
  const NounList list = ReadNounList(Sections({{28,
                                                {":DESCRIPTION", "A desk.", ":NOUNS", "Flask, bunch of",
                                                 "keys ,tea,", "desk", ":OTHER", "not a noun"}},
                                               {5, {":NOUNS", "mop,,crate,", "/IFS001=1", "bucket"}},
                                               {6, {":DESCRIPTION", "No list."}},
                                               {38, {":NOUNS", "outside the rooms"}}}),
                                     problems);
  ASSERT_EQ(list.rooms.count(28), 1U);
  std::vector<std::string> nouns;
  for (const ListedNoun& n : list.rooms.at(28)) nouns.push_back(n.noun);
  // A list wrapped over lines reads as one, as the engine reads it: a noun broken by the wrap
  // is one noun.
  EXPECT_EQ(nouns, (std::vector<std::string>{"flask", "bunch of keys", "tea", "desk"}));
  EXPECT_EQ(list.rooms.at(28)[1].line, 4);
  EXPECT_EQ(list.rooms.at(28)[3].line, 6);
  EXPECT_EQ(list.files.at(28), "m/28.txt");
  ASSERT_EQ(list.rooms.count(5), 1U);
  EXPECT_EQ(list.rooms.at(5).size(), 3U);  // mop, crate, bucket
  EXPECT_EQ(list.rooms.count(38), 0U);
  std::vector<std::string> faults;
  for (const SourceProblem& p : problems) faults.push_back(p.file + ":" + std::to_string(p.line));
  // The condition line and the empty noun of room 5; room 6 has no list.
  EXPECT_EQ(faults, (std::vector<std::string>{"m/5.txt:3", "m/5.txt:2", "m/6.txt:0"}));
}

// Room 28 answers the flask with a rule of its own and the desk with a rule of every room;
// nothing answers the teapot. The room lists no nouns of its own in the database, so the game
// does not know its card reader, and answers it with the valentine card's text when it can.
MessageSources GuardPost() {
  MessageSources sources;
  const auto add = [&](int section, std::vector<std::string> lines) {
    sources.sections[section] = {"m/" + std::to_string(section) + ".txt", std::move(lines)};
  };
  add(28, {":DESCRIPTION", "A `%desk`7 with a `%flask of tea`7 and a `%samovar`7 under a sign: `%NO TEA`7.",
           ":SUPPORT", "LOOK X |flask X X LOOKFLASK", ":LOOKFLASK", "Cold tea."});
  add(38, {":NOLOOK", "You see nothing special."});
  add(39, {":ITEM7", "A pink valentine card."});
  add(42, {":SUPPORT", "LOOK X DESK X X LOOKDESK", ":LOOKDESK", "A desk."});
  return sources;
}

TEST(NounList, NounsWithoutATextOfTheirOwnAndUnlistedHighlightsAreProblems) {
  NounList nouns;
  nouns.files[28] = "nouns.txt";
  nouns.rooms[28] = {{"flask", 3}, {"desk", 4}, {"teapot", 5}, {"card reader", 6}, {"valentine card", 7}};
  const std::vector<SourceProblem> problems = LintNouns(GuardPost(), nouns);
  std::vector<std::string> messages;
  for (const SourceProblem& p : problems) messages.push_back(std::to_string(p.line) + " " + p.message);
  // The samovar is highlighted but not listed; the sign's wording in capitals is left alone.
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "5 room 28: LOOK AT TEAPOT gets no text of its own",
                "6 room 28: LOOK AT CARD READER gets no text of its own",
                "6 room 28: LOOK AT CARD READER with everything carried gets the text of the valentine card",
                "7 room 28: LOOK AT VALENTINE CARD gets no text of its own",
                "0 room 28 highlights \"samovar\" but lists none of its nouns"}));
}

// The game's own content: every listed noun answers, and every highlighted thing is listed.
TEST(NounList, TheGameDataPasses) {
  const char* source = std::getenv("QUORVEX_SOURCE_DIR");
  const std::string dataDir = std::string(source != nullptr ? source : ".") + "/data";
  std::vector<SourceProblem> problems;
  const MessageSources sources = ReadMessageSources(dataDir, problems);
  const NounList nouns = ReadNounList(sources, problems);
  for (const SourceProblem& p : LintNouns(sources, nouns)) problems.push_back(p);
  for (const SourceProblem& p : problems) ADD_FAILURE() << FormatProblem(p);
}

}  // namespace
}  // namespace qv::pack
