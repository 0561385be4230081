// The stored form of the message database: scrambling, the index line, unpacking.
#include <gtest/gtest.h>

#include <string>

#include "database_reader.h"
#include "database_writer.h"
#include "getdata/message_db.h"
#include "getdata/scramble.h"

namespace qv::pack {
namespace {

TEST(Scramble, EveryByteComesBackAndNoLineEndAppears) {
  // Long enough for the key to pass its bound several times, with every byte but LF.
  std::string plain;
  for (int round = 0; round < 4; ++round)
    for (int code = 0; code < 256; ++code)
      if (code != '\n') plain += static_cast<char>(code);
  for (char first : {':', '/', 'A', ' '}) {
    plain[0] = first;
    const std::string stored = scramble::ScrambleLine(plain);
    ASSERT_EQ(stored.size(), plain.size());
    EXPECT_EQ(stored[0], first);  // the first character stays plain
    EXPECT_EQ(scramble::DescrambleLine(stored), plain);
    for (size_t i = 0; i < stored.size(); ++i) {
      const bool lineEnd = stored[i] == '\r' || stored[i] == '\n';
      EXPECT_EQ(lineEnd, plain[i] == '\r') << "at " << i;  // CR only where the plain line had one
    }
  }
  // Text is really hidden, and the same text reads differently further along a line.
  EXPECT_NE(scramble::ScrambleLine(":DESCRIPTION").substr(1), "DESCRIPTION");
  const std::string stored = scramble::ScrambleLine("aaaaaaaa");
  EXPECT_NE(stored[1], stored[2]);
}

TEST(BuildMessageDatabase, WritesTheIndexAndCrLfLines) {
  const std::string bytes = BuildMessageDatabase({{0, {":A", "one"}}, {2, {":B"}}, {42, {"last"}}});
  const std::string index = bytes.substr(0, bytes.find("\r\n"));
  ASSERT_EQ(index.size(), 43u * 8);
  // Lines begin right after the index line; empty sections begin where the next one does.
  const size_t first = index.size() + 3;
  const size_t afterZero = first + (2 + 2) + (3 + 2);
  const size_t afterTwo = afterZero + 2 + 2;
  EXPECT_EQ(index.substr(0, 8), "     " + std::to_string(first));
  EXPECT_EQ(index.substr(8, 8), "     " + std::to_string(afterZero));
  EXPECT_EQ(index.substr(16, 8), "     " + std::to_string(afterZero));
  EXPECT_EQ(index.substr(24, 8), "     " + std::to_string(afterTwo));
  EXPECT_EQ(index.substr(42 * 8, 8), "     " + std::to_string(afterTwo));
  EXPECT_EQ(bytes.size(), afterTwo - 1 + 4 + 2);
  EXPECT_EQ(bytes.substr(bytes.size() - 6), scramble::ScrambleLine("last") + "\r\n");

  // The engine's reader finds every section where the writer put it.
  MessageDbState db;
  LoadMessageDatabase(db, bytes);
  for (int section : {0, 1, 2, 42}) {
    std::optional<size_t> pos = SectionStart(db, section);
    std::string_view stored;
    ASSERT_TRUE(pos && ReadDatabaseLine(db, *pos, stored)) << section;
    EXPECT_EQ(LineText(stored), section == 0 ? ":A" : section == 42 ? "last" : ":B") << section;
  }
}

TEST(BuildMessageDatabase, RefusesWhatItCannotWrite) {
  struct Case {
    const char* what;
    std::map<int, std::vector<std::string>> sections;
  } cases[] = {
      {"a section past 43", {{44, {":K"}}}},
      {"a negative section", {{-1, {":K"}}}},
      {"a line holding a line feed", {{3, {":K", "two\nlines"}}}},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(BuildMessageDatabase(c.sections, &error), "") << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(UnpackMessageDatabase, GivesBackTheLinesOfEverySection) {
  const std::map<int, std::vector<std::string>> sections = {
      {0, {":A", "  blanks kept  ", "", "\xB0\xDB box"}},
      {7, {":SUPPORT", "LOOK X X X X K"}},
      {41, {"walk"}}};
  const std::string bytes = BuildMessageDatabase(sections);
  SectionLines unpacked;
  std::string error;
  ASSERT_TRUE(UnpackMessageDatabase(bytes, unpacked, error)) << error;
  EXPECT_EQ(unpacked.size(), 43u);
  for (const auto& [section, lines] : unpacked) {
    const auto given = sections.find(section);
    EXPECT_EQ(lines, given == sections.end() ? std::vector<std::string>{} : given->second) << section;
  }
  EXPECT_EQ(BuildMessageDatabase(unpacked), bytes);
}

// The phrase section came later: a database without it keeps an index line of 43 fields, which
// builds from before read, and unpacking gives it back without a phrase section.
TEST(UnpackMessageDatabase, ADatabaseWithOrWithoutThePhraseSectionComesBackAsItWas) {
  for (const bool phrases : {false, true}) {
    SCOPED_TRACE(phrases ? "with phrases" : "without phrases");
    std::map<int, std::vector<std::string>> sections = {{0, {":A"}}, {42, {":SUPPORT"}}};
    if (phrases) sections[43] = {":PHRASES", "X is \"Z\" => \"WAIT\""};
    const std::string bytes = BuildMessageDatabase(sections);
    EXPECT_EQ(bytes.find("\r\n"), (phrases ? 44u : 43u) * 8);
    SectionLines unpacked;
    std::string error;
    ASSERT_TRUE(UnpackMessageDatabase(bytes, unpacked, error)) << error;
    EXPECT_EQ(unpacked.size(), phrases ? 44u : 43u);
    EXPECT_EQ(BuildMessageDatabase(unpacked), bytes);
    MessageDbState db;
    LoadMessageDatabase(db, bytes);
    EXPECT_EQ(SectionStart(db, 43).has_value(), phrases);
    std::optional<size_t> pos = SectionStart(db, 42);
    std::string_view stored;
    ASSERT_TRUE(pos && ReadDatabaseLine(db, *pos, stored));
    EXPECT_EQ(LineText(stored), ":SUPPORT");
  }
}

TEST(UnpackMessageDatabase, RefusesFilesItCannotGiveBackExactly) {
  const std::string good = BuildMessageDatabase({{0, {":A", "one"}}, {1, {":B", "two"}}});
  std::string lfOnly = good;
  lfOnly.erase(lfOnly.rfind("\r\n"), 1);
  std::string swapped = good;
  swapped.replace(0, 16, swapped.substr(8, 8) + swapped.substr(0, 8));
  std::string notNumber = good;
  notNumber[7] = 'x';
  std::string leftAligned = good;
  leftAligned.replace(0, 8, good.substr(5, 3) + "     ");
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a line ended by LF alone", lfOnly},
      {"sections out of order", swapped},
      {"a field that is not a number", notNumber},
      {"a field aligned differently", leftAligned},
      {"no index line at all", ""},
  };
  for (const Case& c : cases) {
    SectionLines unpacked;
    std::string error;
    EXPECT_FALSE(UnpackMessageDatabase(c.bytes, unpacked, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace qv::pack
