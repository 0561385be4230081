// Checking message sources: required texts, key and condition lines, rule blocks, the
// walkthrough.
#include "lint.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::pack {
namespace {

// A small but complete set of sources: every room and the global rules have a rule block, the
// section before the walkthrough ends with a key line of its own.
MessageSources GoodSources() {
  // Each section is keyed by its number and carries the file name problems are reported against,
  // m/<section>.txt, which the fault cases below check for every problem.
  MessageSources sources;
  sources.folder = "m";
  // The lambda captures sources by reference, so each call fills the map in place, and a second
  // call for the same section replaces the earlier lines, as happens to room 22 after the loop
  // below.
  const auto add = [&](int section, std::vector<std::string> lines) {
    sources.sections[section] = {"m/" + std::to_string(section) + ".txt", std::move(lines)};
  };
  // Rooms 1 to 36 each get a description and an empty :SUPPORT rule block, which is enough for the
  // check that every room has rules.
  for (int room = 1; room <= 36; ++room) add(room, {":DESCRIPTION", "A room.", ":SUPPORT"});
  // Section 0 holds every required key of section 0; SHARED is opened by a slash line rather than
  // a colon line and still counts, and the /IFS12 and /IFO3 blocks each close with their own /END
  // tag, the inner one first.
  add(0, {":DESCRIPTION", "Welcome.", ":NOTE", "/IFS12>=5", "Later.", "/IFO3=31", "Here.", "/ENDO3",
          "/ENDS12", "/SHARED", "Shared tail.", ":EMPTY"});
  // Each rule is six blank-separated words whose last word names a reply key defined further down
  // this section; a leading "|" is accepted on words such as XYZZY and drawer, but not on a
  // preposition.
  add(22, {":DESCRIPTION", "Your office.", ":SUPPORT", "LOOK UNDER BED X X LOOKBED", "|XYZZY X X X X MAGIC",
           "OPEN X CABINET |drawer CUP OPENCUP", "", ":LOOKBED", "Dust.", ":MAGIC", "Nothing.", ":OPENCUP",
           "Shut."});
  // The closing :END key line has no text, so the last text of section 40 does not run on into
  // section 41, which opens with plain text; one fault case removes it to show the problem.
  add(40, {":LINE1", "The end.", ":END"});
  // The walkthrough is plain lines with no key line at all, and a line beginning with ":" would
  // end it.
  add(41, {"Go north.", "Take the cup."});
  // Section 42 holds the global rules; the reply key JUMPED has to be defined in this same
  // section.
  add(42, {":SUPPORT", "JUMP X X X X JUMPED", ":JUMPED", "Boing."});
  // The phrase section must open with :PHRASES; a row beginning with "#" is a comment, and a row
  // puts its tests on the room, the typed text, a carried object and a state value before "=>" and
  // the reply.
  add(43, {":PHRASES", "# Waiting.",
           "X (is \"Z\" or begins \"SNOOZE\") and carried CUP and IFS012>=5 => \"WAIT\" stop"});
  return sources;
}

// Each entry names a section and a key that must be defined with some text; the lower-case "note"
// still finds :NOTE, because key names are compared without case, as the duplicate-key case with
// :note also shows.
const std::vector<MessageRef> kRequired = {
    {0, "DESCRIPTION"}, {0, "note"}, {0, "SHARED"}, {22, "DESCRIPTION"}};

TEST(Lint, GoodSourcesHaveNoProblems) {
  // Any problem at all fails the test, and each one is printed with its file and line.
  const std::vector<SourceProblem> problems = LintMessages(GoodSources(), kRequired);
  for (const SourceProblem& problem : problems) ADD_FAILURE() << FormatProblem(problem);
}

TEST(Lint, FindsFaults) {
  struct Expected {
    int line;
    std::string message;  // the problem's message begins with this
  };
  struct Case {
    const char* what;
    int section;
    std::vector<std::string> lines;  // replace the section's lines
    std::vector<Expected> expected;  // every problem, in line order
  } cases[] = {
      {"phrase rows the engine cannot read",
       43,
       {":PHRASES", "# a comment", "X begins \"GRAB \" => \"GET *\"", "", "99 is \"Z\" => \"WAIT\"",
        "X verb FLY => \"JUMP\"", "X is \"z\" => \"WAIT\"", ":OTHER", "never read"},
       {{5, "the rooms are X or room numbers"},
        {6, "unknown verb key FLY"},
        {7, "is takes a text in quotes"},
        {8, "the phrase rows end at this key line"}}},
      {"a phrase section without its key line",
       43,
       {":ROWS", "X is \"Z\" => \"WAIT\""},
       {{1, "the phrase section opens with the key line :PHRASES"}}},
      {"a required text missing", 0, {":DESCRIPTION", "Hi.", ":SHARED", "x"}, {{0, "missing note"}}},
      {"a required text empty",
       0,
       {":DESCRIPTION", "/IFS1=1", "/ENDS1", ":NOTE", "x", "/SHARED", "y"},
       {{1, "the text of DESCRIPTION is empty"}}},
      {"a key defined twice",
       0,
       {":DESCRIPTION", "a", ":NOTE", "b", "/SHARED", "c", ":note", "d"},
       {{7, "key NOTE is already defined at line 3"}}},
      {"blanks before a key line",
       3,
       {":DESCRIPTION", "a", "  :OTHER", ":SUPPORT"},
       {{3, "blanks before \":\""}}},
      {"blanks before a block end",
       3,
       {":DESCRIPTION", "/IFS1=1", "a", " /ENDS1", ":SUPPORT"},
       {{2, "the block of this test is not closed"}, {4, "blanks before \"/\""}}},
      {"a state value out of range",
       3,
       {":DESCRIPTION", "/IFS51=1", "a", "/ENDS51", ":SUPPORT"},
       {{2, "there is no state value 51"}}},
      {"an object out of range",
       3,
       {":DESCRIPTION", "/IFO0=1", "a", "/ENDO0", ":SUPPORT"},
       {{2, "there is no object 0"}}},
      {"no operator",
       3,
       {":DESCRIPTION", "/IFS12 5", "a", "/ENDS12", ":SUPPORT"},
       {{2, "no comparison operator"}}},
      {"digits beyond character 7",
       3,
       {":DESCRIPTION", "/IFS  12=5", "a", "/ENDS1", ":SUPPORT"},
       {{2, "the state value number is written in characters 5 to 7"}}},
      {"a value that is no number",
       3,
       {":DESCRIPTION", "/IFS12=five", "a", "/ENDS12", ":SUPPORT"},
       {{2, "the value is a whole number"}}},
      {"a value too long",
       3,
       {":DESCRIPTION", "/IFS12=1234567", "a", "/ENDS12", ":SUPPORT"},
       {{2, "the value is a whole number"}}},
      {"a tag in lower case",
       3,
       {":DESCRIPTION", "/ifs12=1", "a", ":SUPPORT"},
       {{2, "condition tags are written in upper case"}}},
      {"a block end written with a leading zero",
       3,
       {":DESCRIPTION", "/IFS12=1", "a", "/ENDS012", ":SUPPORT"},
       {{2, "the block of this test is not closed (/ENDS12) before the key line at line 5"},
        {4, "block end /ENDS012 has no open test"}}},
      {"a block end of the other kind",
       3,
       {":DESCRIPTION", "/IFO3=1", "a", "/ENDS3", ":SUPPORT"},
       {{2, "the block of this test is not closed (/ENDO3)"}, {4, "block end /ENDS3 has no open test"}}},
      {"a block end written as a key line",
       3,
       {":DESCRIPTION", "/IFS12=1", "a", ":ENDS12", "b", ":SUPPORT"},
       {{2, "the block of this test is not closed"}, {4, "a block end is written /ENDS12"}}},
      {"a block left open at the end of the section",
       3,
       {":DESCRIPTION", ":SUPPORT", ":X", "/IFS12=1", "a"},
       {{4, "the block of this test is not closed (/ENDS12) by the end of the section"}}},
      {"the same test nested in its own block",
       3,
       {":DESCRIPTION", "/IFS12>1", "/IFS12<9", "a", "/ENDS12", "/ENDS12", ":SUPPORT"},
       {{3, "a test of the same state value 12 inside the block opened at line 2"},
        {6, "block end /ENDS12 has no open test"}}},
      {"a room without rules", 3, {":DESCRIPTION", "a"}, {{0, "no :SUPPORT rule block"}}},
      {"no global rules", 42, {":JUMPED", "Boing."}, {{0, "no :SUPPORT rule block"}}},
      {"a rule of five words",
       3,
       {":DESCRIPTION", "a", ":SUPPORT", "LOOK X BED X X", ":X", "x"},
       {{4, "a rule is six words"}}},
      {"a rule with two blanks in a row",
       3,
       {":DESCRIPTION", "a", ":SUPPORT", "LOOK  X BED X X X", ":X", "x"},
       {{4, "a rule is six words"}}},
      {"an unknown verb",
       3,
       {":DESCRIPTION", "a", ":SUPPORT", "FROBNICATE X X X X X", ":X", "x"},
       {{4, "unknown verb key FROBNICATE"}}},
      {"a bare bar",
       3,
       {":DESCRIPTION", "a", ":SUPPORT", "| X X X X X", ":X", "x"},
       {{4, "unknown verb key |"}}},
      {"a preposition with a bar",
       3,
       {":DESCRIPTION", "a", ":SUPPORT", "LOOK |UP X X X X", ":X", "x"},
       {{4, "the preposition word |UP has no \"|\" form"}}},
      {"an unknown fixture",
       3,
       {":DESCRIPTION", "a", ":SUPPORT", "LOOK X X TEAPOT X X", ":X", "x"},
       {{4, "unknown fixture key TEAPOT"}}},
      {"a lower-case any for a fixture",
       3,
       {":DESCRIPTION", "a", ":SUPPORT", "LOOK X x X X X", ":X", "x"},
       {{4, "unknown fixture key x"}}},
      {"an object word that names no object",
       3,
       {":DESCRIPTION", "a", ":SUPPORT", "LOOK X X X TEAPOT X", ":X", "x"},
       {{4, "the object word TEAPOT names no object"}}},
      {"a reply key not in the section",
       3,
       {":DESCRIPTION", "a", ":SUPPORT", "LOOK X X X X NOWHERE", ":X", "x"},
       {{4, "the reply key NOWHERE is not a key of this section"}}},
      {"no walkthrough", 41, {"", ""}, {{0, "the walkthrough is missing"}}},
      {"a walkthrough line beginning with a colon",
       41,
       {"Go north.", ":then", "Take the cup."},
       {{2, "a line beginning with \":\" ends the walkthrough"}}},
      {"a text running on into the walkthrough",
       40,
       {":LINE1", "The end.", ""},
       {{2, "the last text of this section runs on into the opening lines of m/41.txt"}}},
  };
  for (const Case& c : cases) {
    MessageSources sources = GoodSources();
    // Only the lines are replaced, so the file name stays m/<section>.txt and every problem of the
    // case must come from this one section.
    sources.sections[c.section].lines = c.lines;
    const std::vector<SourceProblem> problems = LintMessages(sources, kRequired);
    std::string shown;
    // The full list of problems is added to every failure message, so a mismatch shows everything
    // that was actually found.
    for (const SourceProblem& problem : problems) shown += "\n  " + FormatProblem(problem);
    // ASSERT returns from the whole test body, so a wrong count in one case also skips the cases
    // after it.
    ASSERT_EQ(problems.size(), c.expected.size()) << c.what << shown;
    for (size_t i = 0; i < problems.size(); ++i) {
      EXPECT_EQ(problems[i].file, "m/" + std::to_string(c.section) + ".txt") << c.what << shown;
      EXPECT_EQ(problems[i].line, c.expected[i].line) << c.what << shown;
      // Only the start of each message is compared, so any detail the checker adds after the
      // expected prefix is left unchecked.
      EXPECT_TRUE(problems[i].message.starts_with(c.expected[i].message)) << c.what << shown;
    }
  }
}

// Section 3 is given a stray text line before its first key line, so the last text of the nearest
// non-empty section before it must be closed by a key line with no text.
TEST(Lint, ASectionOpeningWithTextNeedsAKeyLineToEndTheOneBefore) {
  struct Case {
    std::vector<std::string> section2;
    std::string expected;  // the one problem, or "" for none
  } cases[] = {
      {{":DESCRIPTION", "a", ":SUPPORT"},
       "m/2.txt:3: the last text of this section runs on"},  // a rule block
      {{":DESCRIPTION", "a", ":SUPPORT", ":X", "text", ""},
       "m/2.txt:5: the last text of this section runs on"},
      {{":DESCRIPTION", "a", ":SUPPORT", ":END"}, ""},
      {{}, "m/1.txt:3: the last text of this section runs on"},  // an empty section is passed over
  };
  for (const Case& c : cases) {
    MessageSources sources = GoodSources();
    sources.sections[2].lines = c.section2;
    sources.sections[3].lines = {"stray", ":DESCRIPTION", "a", ":SUPPORT"};
    std::vector<SourceProblem> problems = LintMessages(sources, kRequired);
    // An empty section 2 has no rule block, and that problem is dropped so that only the run-on
    // problem is counted.
    std::erase_if(problems, [](const SourceProblem& p) { return p.message.starts_with("no :SUPPORT"); });
    std::string shown;
    for (const SourceProblem& problem : problems) shown += FormatProblem(problem);
    // Only the leading part of the joined output is compared; with an empty expectation this check
    // always passes, and the count check below does the work.
    EXPECT_EQ(shown.substr(0, c.expected.size()), c.expected);
    EXPECT_EQ(problems.size(), c.expected.empty() ? 0u : 1u) << shown;
  }
}

// With section 41 gone there is no file to report against, so the problem names the folder plus
// the section's usual file name, and FormatProblem shows no line number.
TEST(Lint, NamesTheFileASectionWithoutOneWouldHave) {
  MessageSources sources = GoodSources();
  sources.sections.erase(41);
  const std::vector<SourceProblem> problems = LintMessages(sources, kRequired);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(FormatProblem(problems[0]),
            "m/41-walkthrough.txt: the walkthrough is missing: this section holds no line");
}

}  // namespace
}  // namespace qv::pack
