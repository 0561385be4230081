// The phrase section of the message database: read once when the database opens, not again for
// every command; and rows the engine would read wrongly (a NUL byte in a text, a new command
// longer than any command line, a row it cannot read at all) are refused by lint and by build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "getdata/getdata.h"
#include "pack_command.h"
#include "parser/parser.h"
#include "parser/phrases.h"
#include "session.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

TEST(PhraseSection, IsReadOnceAndKeptWithTheOpenDatabase) {
  TestGame t;
  t.UseMessages({{section::kPhrases, {":PHRASES", "# a comment", R"(X is "WAVE" => "LOOK")"}}});
  const std::vector<PhraseRow>& first = DatabasePhraseRows(t.g);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(NormaliseCommand(t.g, "wave"), "LOOK");
  EXPECT_EQ(NormaliseCommand(t.g, "wave"), "LOOK");
  // Every later command is given the rows read the first time, not a new reading of them.
  EXPECT_EQ(&DatabasePhraseRows(t.g), &first);
}

TEST(PhraseSection, LintAndBuildRefuseRowsTheEngineWouldReadWrongly) {
  const char* source = std::getenv("QUORVEX_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "run the tests through ctest";
  struct Case {
    std::string row;
    const char* problem;
  };
  const Case cases[] = {
      {std::string("X is \"WA\0VE\" => \"LOOK\"", 22), "no control characters"},
      {"X is \"WAVE\" => \"LO\x01OK\"", "no control characters"},
      {"X is \"WAVE\" => \"" + std::string(1 << 20, 'A') + "\"", "longer than a command line"},
      {"X is \"WAVE\" => LOOK", "a row reads ROOMS CONDITION"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    TestGame t;
    const fs::path data = fs::path(t.dir) / "data";
    fs::copy(fs::path(source) / "data", data, fs::copy_options::recursive);
    std::ofstream(data / "messages" / "43-phrases.txt", std::ios::app | std::ios::binary) << c.row << '\n';
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"lint", data.string()}, {"build", data.string(), t.dir}}) {
      SCOPED_TRACE(args.front());
      std::ostringstream out;
      std::ostringstream err;
      EXPECT_EQ(pack::RunPack(args, out, err), 1);
      EXPECT_NE(err.str().find(c.problem), std::string::npos) << err.str().substr(0, 500);
      EXPECT_NE(err.str().find("43-phrases.txt"), std::string::npos) << err.str().substr(0, 500);
    }
    EXPECT_FALSE(fs::exists(fs::path(t.dir) / "QUORVEX1.DAT")) << "build wrote a database";
  }
}

}  // namespace
}  // namespace qv::test
