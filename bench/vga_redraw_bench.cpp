// The cost of redrawing the whole game screen on the VGA: the room picture from the archive,
// both panes with their scroll bars, the frames and the room-name bar; and of one line of
// scrolling, which moves a block instead of redrawing the pane.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "graphics/graphics.h"
#include "support/test_game.h"

namespace {

struct Screen {
  Screen() {
    const char* build = std::getenv("QUORVEX_BUILD_DIR");
    t.pc.SetDataDir(build != nullptr ? build : ".");
    qv::Settings& s = t.g.settings;
    s.DisplayMode = qv::display::kGraphic;
    s.DescWidth = 26;
    s.MsgWidth = 50;
    qv::LoadFont(t.g);
    for (int i = 0; i < 60; ++i) {
      qv::WrapIntoPane(t.g, "Your office. A desk buried in case files, a framed diploma.", 26,
                       qv::pane::kDescription, 0);
      qv::WrapIntoPane(t.g, "`%The staff have fled, gone into hiding or gone native.", 50,
                       qv::pane::kMessages, 0);
    }
  }
  qv::test::TestGame t;
};

void BM_FullRedraw(benchmark::State& state) {
  Screen s;
  for (auto _ : state) {
    qv::ShowPicture(s.t.g, "office1", 1);
    qv::ShowPane(s.t.g, qv::pane_action::kRedraw, qv::pane::kDescription);
    qv::ShowPane(s.t.g, qv::pane_action::kRedraw, qv::pane::kMessages);
    for (int pane = 1; pane <= 3; ++pane) qv::DrawAreaFrame(s.t.g, pane, pane == 3);
    benchmark::DoNotOptimize(s.t.g.platform->Vga().data());
  }
}
BENCHMARK(BM_FullRedraw);

void BM_ScrollOneLine(benchmark::State& state) {
  Screen s;
  for (auto _ : state) {
    s.t.g.gfx.panes[1].firstVisible = 20;
    qv::ShowPane(s.t.g, qv::pane_action::kLineForward, qv::pane::kMessages);
    benchmark::DoNotOptimize(s.t.g.platform->Vga().data());
  }
}
BENCHMARK(BM_ScrollOneLine);

}  // namespace

BENCHMARK_MAIN();
