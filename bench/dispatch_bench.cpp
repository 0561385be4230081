// Time per command through the whole dispatcher on the real game data: normalisation, the
// recognisers, the handler chain, the message lookups and the pane layout.
#include <benchmark/benchmark.h>

#include <array>

#include "parser/parser.h"
#include "support/test_game.h"

namespace {

void BM_DispatchCommand(benchmark::State& state) {
  qv::test::TestGame t;
  t.UseRealData();
  t.g.settings.DisplayMode = qv::display::kText;
  t.g.settings.DescWidth = t.g.settings.MsgWidth = 79;
  qv::StartNewGame(t.g);
  qv::CopyStateForUndo(t.g);
  constexpr std::array<const char*, 6> kCommands = {"look",     "inventory",    "get all",
                                                    "drop all", "examine desk", "dance wildly"};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qv::DispatchCommand(t.g, kCommands[i++ % kCommands.size()]));
  }
}
BENCHMARK(BM_DispatchCommand);

}  // namespace

BENCHMARK_MAIN();
