// Looking texts up in the message database: keys, labels, the in-line marks, condition lines,
// and databases that are damaged or missing.
#include "getdata/message_db.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "database_writer.h"
#include "getdata/getdata.h"
#include "getdata/scramble.h"
#include "parser/parser.h"
#include "support/test_game.h"

namespace qv {
namespace {

void WriteDatabase(const test::TestGame& t, const std::string& bytes) {
  std::ofstream out(t.dir + "/QUORVEX1.DAT", std::ios::binary);
  out << bytes;
}

// Stored lines, each scrambled and ended by CR LF.
std::string StoredLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += scramble::ScrambleLine(line) + "\r\n";
  return out;
}

TEST(GetMessage, FindsKeysAndLabelsAndJoinsTheirLines) {
  test::TestGame t;
  t.UseMessages({
      {0, {":SHARED", "Only in section zero.", ":DUP", "zero"}},
      {3, {":NOGET1X",   "wrong",   ":NoGet1", "You can't.",   ":K",       "one",       "two",      "three",
           ":TILDE",     "~~Hello", ":BREAK",  "A\\B",         ":L",       "one",       "/K2",      "two",
           ":EMPTYNEXT", ":AFTER",  "x",       ":LOWERTAG",    "go",       "/ifs12>=5", "on",       ":GAPS",
           "a",          "",        "b",       "   padded   ", "`2colour", ":SPACED",   "  :INNER", "x",
           ":DUP",       "three",   ":TAIL",   "end of three"}},
      {4, {"runs on", ":FOUR", "four"}},
      {5, {":ONLYFIVE", "five"}},
      {6, {":LATER", "found beyond the section"}},
  });
  struct Case {
    int section;
    const char* key;
    std::string expected;
  } cases[] = {
      {3, "NOGET1", "You can't."},               // keys match without regard to case
      {3, "noget1", "You can't."},               //
      {3, "NOGET1X", "wrong"},                   // key lines match as whole lines
      {3, "K", "one two three"},                 // one blank between the lines
      {3, "TILDE", "  Hello"},                   // "~" stands for a blank that trimming keeps
      {3, "BREAK", "A\rB"},                      // "\" stands for a line break
      {3, "L", "one two"},                       // a label line is passed over while collecting
      {3, "K2", "two"},                          // and starts a text of its own
      {3, "EMPTYNEXT", ""},                      // a key line followed directly by a key line
      {3, "LOWERTAG", "go on"},                  // a tag in lower case is no test
      {3, "GAPS", "a b padded `2colour"},        // empty lines ignored, blanks trimmed, colours kept
      {3, "SPACED", ":INNER x"},                 // ":" after blanks is text, not a key line
      {3, "INNER", ""},                          // and is never found as a key
      {3, "DUP", "three"},                       // the first key at or after the section start
      {0, "DUP", "zero"},                        //
      {3, "TAIL", "end of three runs on"},       // a text runs on to the next key line
      {3, "LATER", "found beyond the section"},  // the search runs on through later sections
      {5, "SHARED", ""},                         // but never back to an earlier one
      {3, "MISSING", ""},                        //
      {44, "K", ""},                             // sections outside 0..43
      {-1, "K", ""},                             //
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetMessage(t.g, c.section, c.key), c.expected) << c.section << " " << c.key;
}

TEST(GetMessage, ConditionLinesFollowTheGameState) {
  test::TestGame t;
  t.UseMessages({
      {1, {":K",         "one",
           "/IFS012>=5", "two",
           "/ENDS12",    "three",  //
           ":NE",        "/IFS12<>3",
           "differs",    "/ENDS12",
           "end",  //
           ":BANG",      "/IFS12!=3",
           "differs",    "/ENDS12",
           "end",  //
           ":FORMS",     "/IFS 12=3",
           "a",          "/ENDS12",
           "/IFS12 =3",  "b",
           "/ENDS12",    "c",  //
           ":OBJ",       "/IFO3=31",
           "here",       "/ENDO3",  //
           ":NEST",      "/IFS12>=3",
           "outer",      "/IFO3=31",
           "inner",      "/ENDO3",
           "after",      "/ENDS12",
           "end",  //
           ":COLON",     "a",
           "/IFS12=3",   "b",
           ":ENDS12",    "c",  //
           ":RANGE",     "/IFS99=0",
           "zero",       "/ENDS99",
           "/IFO26<1",   "none",
           "/ENDO26",  //
           ":BIG",       "/IFS13=100000",
           "big",        "/ENDS13",  //
           ":NEG",       "/IFS14>-2",
           "negative",   "/ENDS14",  //
           ":NOOP",      "/IFS12 5",
           "hidden",     "/ENDS12",
           "shown",  //
           ":LOWEREND",  "/IFS12=4",
           "hidden",     "/ends12",
           "shown"}},
      {2, {":NOEND", "before", "/IFS12>100", "hidden", ":NEXT", "never"}},
  });
  StartNewGame(t.g);
  SetStateValue(t.g, 13, 100000);
  SetStateValue(t.g, 14, -1);
  struct Case {
    const char* key;
    float state12;
    int object3;
    std::string expected;
  } cases[] = {
      {"K", 3, 31, "one three"},
      {"K", 7, 31, "one two three"},
      {"NE", 3, 31, "end"},
      {"NE", 4, 31, "differs end"},
      {"BANG", 3, 31, "end"},  // "!=" is the same as "<>"
      {"BANG", 4, 31, "differs end"},
      {"FORMS", 3, 31, "a b c"},  // the number written with a blank, or followed by a blank
      {"OBJ", 3, 31, "here"},
      {"OBJ", 3, 0, ""},
      {"NEST", 5, 31, "outer inner after end"},
      {"NEST", 5, 2, "outer after end"},
      {"NEST", 1, 31, "end"},   // a failed outer test skips the inner block too
      {"COLON", 3, 31, "a b"},  // a block end written as a key line ends the text
      {"COLON", 4, 31, "a c"},
      {"RANGE", 3, 31, "zero none"},  // numbers outside 1-50 and 1-25 read 0
      {"BIG", 3, 31, "big"},          // values are not cut to 16 bits
      {"NEG", 3, 31, "negative"},
      {"NOOP", 5, 31, "shown"},  // a test without an operator never holds
      {"LOWEREND", 3, 31, "shown"},
      {"NOEND", 500, 31, "before hidden"},
      {"NOEND", 3, 31, "before"},  // the block end never comes: the rest of the file is skipped
  };
  for (const Case& c : cases) {
    SetStateValue(t.g, 12, c.state12);
    SetObjectLocation(t.g, 3, c.object3);
    EXPECT_EQ(GetMessage(t.g, 1, c.key), c.expected) << c.key << " state 12 = " << c.state12;
  }
}

TEST(GetMessage, DamagedIndexLinesMakeASectionMissing) {
  // The index line is 16 characters here (8 in the short case), so the lines begin at byte 19
  // (11); the file is 28 bytes long.
  const std::string body = StoredLines({":K", "text"});
  struct Case {
    const char* what;
    std::string index;
    std::string section1;
  } cases[] = {
      {"right-aligned fields", "      19      19", "text"},
      {"blanks inside a field", "      191 9     ", "text"},
      {"the index line too short", "      11", ""},
      {"not a number", "      19  19x   ", ""},
      {"only blanks", "      19        ", ""},
      {"position 0", "      19       0", ""},
      {"negative", "      19     -19", ""},
      {"past the end of the file", "      19      30", ""},
      {"far past the end", "      1999999999", ""},
  };
  for (const Case& c : cases) {
    test::TestGame t;
    WriteDatabase(t, c.index + "\r\n" + body);
    EXPECT_EQ(GetMessage(t.g, 0, "K"), "text") << c.what;
    EXPECT_EQ(GetMessage(t.g, 1, "K"), c.section1) << c.what;
  }
}

TEST(GetMessage, ReadsOddButReadableFiles) {
  const std::string longText(1 << 20, 'w');
  const std::string keyLine = scramble::ScrambleLine(":K");
  struct Case {
    const char* what;
    std::string body;  // after an index line of one field pointing at its first byte
    std::string expected;
  } cases[] = {
      {"a last line without CR LF", keyLine + "\r\n" + scramble::ScrambleLine("last"), "last"},
      {"lines ended by LF alone", keyLine + "\n" + scramble::ScrambleLine("plain") + "\n", "plain"},
      {"a line of only CR LF is empty", StoredLines({":K", "a"}) + "\r\n" + StoredLines({"b"}), "a b"},
      {"a very long line", StoredLines({":K", longText}), longText},
      {"NUL and control bytes in a text", StoredLines({":K", std::string("a\0b\x1b", 4)}),
       std::string("a\0b\x1b", 4)},
  };
  for (const Case& c : cases) {
    test::TestGame t;
    WriteDatabase(t, "      11\r\n" + c.body);
    EXPECT_EQ(GetMessage(t.g, 0, "K"), c.expected) << c.what;
  }
}

TEST(GetMessage, ASectionMayBeginInsideALine) {
  // Section 1 begins at the ":" in the middle of the first line: from there on it reads as a
  // line of its own, descrambled afresh.
  test::TestGame t;
  const std::string first = "zz" + scramble::ScrambleLine(":K");
  WriteDatabase(t, "      19      21\r\n" + first + "\r\n" + StoredLines({"found", ":K", "second"}));
  EXPECT_EQ(GetMessage(t.g, 1, "K"), "found");
  EXPECT_EQ(GetMessage(t.g, 0, "K"), "second");
}

TEST(GetMessage, SurvivesRandomBytes) {
  std::mt19937 random(1234);
  for (int file = 0; file < 40; ++file) {
    test::TestGame t;
    std::string bytes(4096, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    // Half of the files get an index line that points into the noise.
    if (file % 2 == 0) bytes = "      40     100    1000    4000\r\n" + bytes;
    WriteDatabase(t, bytes);
    for (int section = 0; section < 43; ++section)
      for (const char* key : {"K", "DESCRIPTION", "", "ENDS1"}) GetMessage(t.g, section, key);
  }
}

TEST(GetMessage, TheDatabaseIsReadOnFirstUseAndKept) {
  test::TestGame t;
  t.UseMessages({{0, {":K", "first"}}});
  EXPECT_TRUE(MessageDatabasePresent(t.g));
  EXPECT_EQ(GetMessage(t.g, 0, "K"), "first");
  t.UseMessages({{0, {":K", "second"}}});
  EXPECT_EQ(GetMessage(t.g, 0, "K"), "first");
}

TEST(GetMessage, AMissingDatabaseIsReportedWithItsFolder) {
  test::TestGame missing;
  EXPECT_FALSE(MessageDatabasePresent(missing.g));
  EXPECT_EQ(GetMessage(missing.g, 0, "K"), "");
  const std::string problem = MessageDatabaseProblem(missing.g);
  EXPECT_NE(problem.find("QUORVEX1.DAT"), std::string::npos) << problem;
  EXPECT_NE(problem.find(std::filesystem::path(missing.dir).filename().string()), std::string::npos)
      << problem;
  EXPECT_NE(problem.find("not found"), std::string::npos) << problem;

  test::TestGame folder;
  std::filesystem::create_directory(folder.dir + "/QUORVEX1.DAT");
  EXPECT_FALSE(MessageDatabasePresent(folder.g));
  EXPECT_NE(MessageDatabaseProblem(folder.g).find("could not be read"), std::string::npos);

  test::TestGame empty;
  WriteDatabase(empty, "");
  EXPECT_TRUE(MessageDatabasePresent(empty.g));
  EXPECT_EQ(MessageDatabaseProblem(empty.g), "");
  EXPECT_EQ(GetMessage(empty.g, 0, "K"), "");
}

TEST(MessageDatabase, ASectionsLinesReadInOrderForOtherReaders) {
  test::TestGame t;
  t.UseMessages({{5, {":SUPPORT", "  LOOK X BED X X LOOKBED  ", "", ":LOOKBED", "Dust."}}, {6, {":NEXT"}}});
  std::optional<size_t> pos = SectionStart(t.g, 5);
  ASSERT_TRUE(pos);
  std::vector<std::string> texts;
  std::string_view stored;
  while (ReadDatabaseLine(t.g.data.db, *pos, stored))
    texts.push_back(stored.empty() ? "(empty)" : LineText(stored));
  EXPECT_EQ(texts, (std::vector<std::string>{":SUPPORT", "LOOK X BED X X LOOKBED", "(empty)", ":LOOKBED",
                                             "Dust.", ":NEXT"}));
  EXPECT_FALSE(SectionStart(t.g, 43));
}

}  // namespace
}  // namespace qv
