// The whole game starting on the headless PC's VGA screen with the real game data, and the
// fall-back to text when there is no display or no usable picture archive.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "graphics/graphics.h"
#include "parser/parser.h"
#include "shell/shell.h"
#include "support/test_game.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string BuildDir() {
  const char* build = std::getenv("QUORVEX_BUILD_DIR");
  return build != nullptr ? build : ".";
}

struct VgaStart {
  explicit VgaStart(bool display = true) {
    if (!fs::exists(fs::path(BuildDir()) / "QUORVEX2.DAT")) return;
    fs::copy_file(fs::path(BuildDir()) / "QUORVEX1.DAT", fs::path(t.dir) / "QUORVEX1.DAT");
    fs::copy_file(fs::path(BuildDir()) / "QUORVEX2.DAT", fs::path(t.dir) / "QUORVEX2.DAT");
    t.pc.SetDisplayAvailable(display);
    t.pc.SetMousePresent(true);
    t.pc.SetTypistPatience(0.5);
    t.pc.SetGiveUpAfter(5);
    t.g.settings.FixedSeed = 1;
  }
  bool Ready() const { return fs::exists(fs::path(t.dir) / "QUORVEX2.DAT"); }
  void Run(const std::string& switches) {
    try {
      RunGame(t.g, switches);
    } catch (const ProgramEnded&) {
    }
  }
  uint8_t At(int x, int y) { return t.g.platform->Vga()[static_cast<size_t>(y * 320 + x)]; }
  // Pixels of a colour inside a box.
  int Count(int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += At(x, y) == colour;
    return n;
  }
  test::TestGame t;
};

TEST(VgaGame, StartsOnTheGameScreenWithRoomTitleDescriptionAndFocus) {
  VgaStart v;
  if (!v.Ready()) GTEST_SKIP() << "the game data is not built";
  v.t.pc.RunScript({{.kind = ScriptStep::Kind::kShot, .text = v.t.dir + "/start.png"}});
  v.Run("Y Q");
  EXPECT_EQ(v.t.g.settings.DisplayMode, 0);
  EXPECT_EQ(v.t.g.settings.MousePresent, 1);
  EXPECT_GT(v.Count(150, 3, 308, 9, 255), 20) << "the room name";
  EXPECT_GT(v.Count(152, 19, 300, 110, 8), 200) << "the description in pane 1's colour";
  EXPECT_EQ(v.At(0, 117), 255) << "the first prompt lights pane 2";
  EXPECT_EQ(v.At(147, 14), 248);
  EXPECT_GT(fs::file_size(fs::path(v.t.dir) / "start.png"), 1000u);
}

TEST(VgaGame, ACommandIsEchoedAboveItsResponse) {
  VgaStart v;
  if (!v.Ready()) GTEST_SKIP() << "the game data is not built";
  v.t.pc.Type("inventory\r");
  v.Run("Y Q");
  EXPECT_GT(v.Count(5, 122, 300, 178, 254), 10) << "the echo of the command";
  EXPECT_GT(v.Count(5, 122, 300, 178, 255), 10) << "the response";
}

// After five moves between rooms of different name lengths the room-name bar holds exactly
// what a fresh bar with the current name shows: the name in upper case, centred, no pixel of
// an earlier name left over, and the bar's frame intact.
TEST(VgaGame, TheRoomTitleBarHoldsOnlyTheCurrentName) {
  VgaStart v;
  if (!v.Ready()) GTEST_SKIP() << "the game data is not built";
  v.t.pc.Type("w\re\rs\rn\rw\r");
  v.Run("Y Q");
  Game& g = v.t.g;
  ASSERT_EQ(v.t.pc.KeysPending(), 0u);
  const VgaPixels played = g.platform->Vga();

  const std::string name = RoomName(g, CurrentRoom(g));
  ASSERT_GT(name.size(), 10u);
  FillBox(g, 148, 1, 308, 11, 0);  // the bar as the screen picture draws it
  int x = 228 - 3 * static_cast<int>(name.size()), y = 4, colour = 255;
  DrawPanelText(g, UpperCase(name), x, y, colour);
  for (int row = 0; row <= 12; ++row)
    for (int col = 147; col <= 319; ++col) {
      const size_t at = static_cast<size_t>(row * 320 + col);
      ASSERT_EQ(played[at], g.platform->Vga()[at]) << "pixel " << col << "," << row;
    }
}

// A PC that notes when the screen first shows anything but black.
class FirstLightPc : public HeadlessPlatform {
 public:
  void WaitRetrace() override {
    if (firstLight < 0 && InVgaMode())
      for (const uint8_t pixel : Vga()) {
        const DacColour c = ReadDac(pixel);
        if ((c.r | c.g | c.b) != 0) {
          firstLight = Elapsed();
          break;
        }
      }
    HeadlessPlatform::WaitRetrace();
  }
  double firstLight = -1;
};

// The first picture starts to fade in at once, with the introduction and without it; the
// fades of the black screen before it take no time.
TEST(VgaGame, SomethingShowsWithinAFewFramesOfTheStart) {
  VgaStart v;
  if (!v.Ready()) GTEST_SKIP() << "the game data is not built";
  for (const char* switches : {"Q", "Y Q"}) {
    FirstLightPc pc;
    pc.SetDataDir(v.t.dir);
    pc.SetSaveDir(v.t.dir);
    pc.SetDisplayAvailable(true);
    pc.SetGiveUpAfter(1);
    Game g(pc);
    g.settings.FixedSeed = 1;
    try {
      RunGame(g, switches);
    } catch (const ProgramEnded&) {
    }
    EXPECT_GE(pc.firstLight, 0) << switches;
    EXPECT_LT(pc.firstLight, 0.3) << switches;
  }
}

TEST(VgaGame, FallsBackToTextWithoutADisplayOrWithAShortArchive) {
  for (const bool shortArchive : {false, true}) {
    VgaStart v(!shortArchive ? false : true);
    if (!v.Ready()) GTEST_SKIP() << "the game data is not built";
    if (shortArchive) fs::resize_file(fs::path(v.t.dir) / "QUORVEX2.DAT", 5000);
    v.t.pc.Type("\r");
    v.Run("Q");
    EXPECT_EQ(v.t.g.settings.DisplayMode, 1) << shortArchive;
    EXPECT_NE(v.t.pc.Transcript().find("Reason"), std::string::npos) << shortArchive;
  }
}

}  // namespace
}  // namespace qv
