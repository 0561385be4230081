// How long GetMessage takes on a database of the game's size: 43 sections of about 80 texts
// each, with condition blocks, labels and rule blocks.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "getdata/getdata.h"
#include "parser/parser.h"
#include "support/test_game.h"

namespace qv {
namespace {

// Every ordinary section gets this many keyed texts, and BM_GetMessageFound cycles through exactly
// this many keys.
constexpr int kKeysPerSection = 80;

// Builds 43 sections. Section 41 holds 300 plain step lines and no keys at all. Each other section
// holds 80 keyed texts, a support block of 20 rules at the end, a condition block on every fourth
// key and a label on every seventh. For example, key 8 gets the block /IFS9>=1 … /ENDS9, because 8
// % 50 + 1 is 9.
std::map<int, std::vector<std::string>> RealisticSections() {
  std::map<int, std::vector<std::string>> sections;
  for (int section = 0; section < 43; ++section) {
    std::vector<std::string>& lines = sections[section];
    if (section == 41) {
      for (int step = 0; step < 300; ++step) lines.push_back("Step " + std::to_string(step) + ": go north.");
      continue;
    }
    for (int k = 0; k < kKeysPerSection; ++k) {
      lines.push_back(":KEY" + std::to_string(k));
      lines.push_back("`2The first line of text " + std::to_string(k) + " in section " +
                      std::to_string(section) + ",");
      lines.emplace_back("a second line with a~tilde and a\\break,");
      if (k % 4 == 0) {
        lines.push_back("/IFS" + std::to_string(k % 50 + 1) + ">=1");
        lines.emplace_back("a line shown only later in the game,");
        lines.push_back("/ENDS" + std::to_string(k % 50 + 1));
      }
      if (k % 7 == 0) lines.push_back("/LABEL" + std::to_string(k));
      lines.emplace_back("and a last line.");
      lines.emplace_back("");
    }
    lines.emplace_back(":SUPPORT");
    for (int rule = 0; rule < 20; ++rule) lines.push_back("LOOK X X X X KEY" + std::to_string(rule));
  }
  return sections;
}

struct BenchGame {
  BenchGame() {
    t.UseMessages(RealisticSections());
    StartNewGame(t.g);
    // Doing the first lookup here keeps the cost of opening the database out of the timed loops.
    GetMessage(t.g, 0, "KEY0");  // opens the database
  }
  test::TestGame t;
};

void BM_GetMessageFound(benchmark::State& state) {
  BenchGame b;
  int n = 0;
  for (auto _ : state) {
    // Walks sections 0 to 42 but swaps 41 for 40, because section 41 has no keys. For n = 84, n %
    // 43 is 41, so the lookup is section 40, KEY4.
    const int section = n % 43 == 41 ? 40 : n % 43;
    benchmark::DoNotOptimize(GetMessage(b.t.g, section, "KEY" + std::to_string(n % kKeysPerSection)));
    ++n;
  }
}
BENCHMARK(BM_GetMessageFound);

void BM_GetMessageWithFailedTest(benchmark::State& state) {
  BenchGame b;
  // KEY40 is a multiple of four, so its text carries a condition block, and the lookup has to
  // evaluate it and skip its line.
  for (auto _ : state) benchmark::DoNotOptimize(GetMessage(b.t.g, 20, "KEY40"));  // state value 41 is 0
}
BENCHMARK(BM_GetMessageWithFailedTest);

void BM_GetMessageMissing(benchmark::State& state) {
  BenchGame b;
  // No section defines this key, so every call is a lookup that finds nothing.
  for (auto _ : state) benchmark::DoNotOptimize(GetMessage(b.t.g, 0, "NOSUCHKEY"));
}
BENCHMARK(BM_GetMessageMissing);

void BM_OpenDatabase(benchmark::State& state) {
  test::TestGame t;
  t.UseMessages(RealisticSections());
  for (auto _ : state) {
    // Clearing db on every iteration makes each call start with no database, so the loop times the
    // open itself.
    t.g.data.db = {};
    benchmark::DoNotOptimize(MessageDatabasePresent(t.g));
  }
}
BENCHMARK(BM_OpenDatabase);

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
