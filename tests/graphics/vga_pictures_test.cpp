// The picture archive read back: room pictures by name into the frame, full-screen pictures
// behind a fade, palettes, and archives that are damaged or too short.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "graphics/graphics.h"
#include "picture_archive.h"
#include "support/test_game.h"

namespace qv {
namespace {

uint8_t At(Game& g, int x, int y) { return g.platform->Vga()[static_cast<size_t>(y * 320 + x)]; }

// Room picture n is all colour n with palette entry n at level n; screen n is all colour 100+n.
pack::PictureSet SmallSet() {
  // Only the top-left pixel of 'A' is inked, enough to tell the font was read.
  pack::PictureSet set;
  set.font[static_cast<size_t>('A' * 35)] = 1;
  for (int n = 1; n <= pack::kRoomPictureCount; ++n) {
    pack::Picture p{"",
                    pack::kRoomWidth,
                    pack::kRoomHeight,
                    std::vector<uint8_t>(pack::kRoomWidth * pack::kRoomHeight, static_cast<uint8_t>(n)),
                    {}};
    // Red level n ties palette entry n to room picture n, so ReadDac(n).r shows which palette was
    // loaded.
    p.palette[static_cast<size_t>(n)] = {static_cast<uint8_t>(n), 63, 0};
    set.rooms.push_back(p);
  }
  for (int n = 1; n <= pack::kScreenPictureCount; ++n) {
    pack::Picture p{"", 320, 200, std::vector<uint8_t>(320 * 200, static_cast<uint8_t>(100 + n)), {}};
    p.palette[static_cast<size_t>(100 + n)] = {40, 41, 42};
    set.screens.push_back(p);
  }
  return set;
}

struct ArchiveGame {
  explicit ArchiveGame(const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the archive is complete on
    // disk before the game opens it.
    std::ofstream(t.dir + "/QUORVEX2.DAT", std::ios::binary) << bytes;
    t.g.settings.DisplayMode = display::kGraphic;
  }
  test::TestGame t;
  Game& g = t.g;
};

TEST(RoomPicture, NameInAnyCaseFindsItsPictureAndUnknownNamesPictureOne) {
  ArchiveGame a(pack::BuildPictureArchive(SmallSet()));
  struct Case {
    const char* name;
    int picture;
  };
  // Names match in any case, and a name not found falls back to picture 1.
  for (const Case c : {Case{"oddward1", 4}, Case{"OddWard2", 41}, Case{"EXITDOR2", 43}, Case{"nowhere", 1}}) {
    ShowPicture(a.g, c.name, picture_kind::kRoom);
    EXPECT_EQ(At(a.g, 3, 3), c.picture) << c.name;
    // The room frame runs from (0, 0) to (142, 112).
    EXPECT_EQ(At(a.g, 142, 112), c.picture) << c.name;
    EXPECT_EQ(At(a.g, 143, 113), 0) << "nothing outside the frame";
    EXPECT_EQ(a.g.platform->ReadDac(c.picture).r, c.picture) << "the palette takes effect";
  }
}

TEST(RoomPicture, DamagedImageHeaderLeavesTheFrameCleared) {
  std::string bytes = pack::BuildPictureArchive(SmallSet());
  const size_t header = 35 * 256 + 6 * 256;  // picture 1's image, after its palette
  // exitdoor is read through picture 1, whose image header now fails its width check. The frame is
  // then cleared to 0, while (200, 50), outside the frame, keeps its 77.
  bytes[header + 7] = 0;                     // width in bits no longer 1120
  ArchiveGame a(bytes);
  a.g.platform->Vga().fill(77);
  ShowPicture(a.g, "exitdoor", picture_kind::kRoom);
  EXPECT_EQ(At(a.g, 50, 50), 0);
  EXPECT_EQ(At(a.g, 200, 50), 77);
}

TEST(Palette, DigitsThatAreNotDigitsOrTooLargeAreReadSafely) {
  std::string bytes = pack::BuildPictureArchive(SmallSet());
  const size_t palette = 35 * 256;  // picture 1's palette: colour 0 red, green, blue
  // Levels are two ASCII digits each. "x9" must still give 9, and "99" must come out no higher
  // than 63.
  bytes.replace(palette, 6,
                "x9"
                "99"
                "63");
  ArchiveGame a(bytes);
  ShowPicture(a.g, "exitdoor", picture_kind::kRoom);
  const DacColour c = a.g.platform->ReadDac(0);
  EXPECT_EQ(c.r, 9);
  EXPECT_LE(c.g, 63);
  EXPECT_EQ(c.b, 63);
}

TEST(Archive, ShortArchiveIsZeroFilledWithoutReadingPastItsEnd) {
  const std::string bytes = pack::BuildPictureArchive(SmallSet());
  // The first 35 * 256 bytes hold the font, 35 per glyph for 256 codes. Cutting 100 bytes into
  // picture 1's palette leaves the font whole, while every picture reads as zeros.
  ArchiveGame a(bytes.substr(0, 35 * 256 + 100));
  a.g.platform->Vga().fill(77);
  ShowPicture(a.g, "hall5", picture_kind::kRoom);
  EXPECT_EQ(At(a.g, 50, 50), 0);
  ShowPicture(a.g, "2", picture_kind::kFullScreen);
  EXPECT_EQ(At(a.g, 200, 150), 0);
  LoadFont(a.g);
  EXPECT_EQ(a.g.gfx.pictures.font[static_cast<size_t>('A' * 35)], 1);
}

TEST(FullScreen, StaysBlackUntilFadedInAndFadesBackExactly) {
  ArchiveGame a(pack::BuildPictureArchive(SmallSet()));
  ShowPicture(a.g, "3", picture_kind::kFullScreen);
  // The pixels are written at once, but their palette entries stay black until FadeIn.
  EXPECT_EQ(At(a.g, 160, 100), 103);
  EXPECT_EQ(a.g.platform->ReadDac(103).r, 0) << "black until the fade";
  const double before = a.g.platform->Elapsed();
  FadeIn(a.g);
  // FadeIn takes 64 steps at 70 frames per second, about 0.91 seconds, and ends on the picture's
  // exact levels.
  EXPECT_NEAR(a.g.platform->Elapsed() - before, 64.0 / 70, 0.1) << "one step per frame";
  const DacColour c = a.g.platform->ReadDac(103);
  EXPECT_EQ(c.r, 40);
  EXPECT_EQ(c.b, 42);
  FadeOut(a.g);
  // FadeOut takes every level to 0, and a second FadeIn must bring green back to exactly 41.
  EXPECT_EQ(a.g.platform->ReadDac(103).g, 0);
  FadeIn(a.g);
  EXPECT_EQ(a.g.platform->ReadDac(103).g, 41);
}

TEST(TextMode, PicturesDoNothing) {
  ArchiveGame a(pack::BuildPictureArchive(SmallSet()));
  a.g.settings.DisplayMode = display::kText;
  a.g.platform->Vga().fill(77);
  ShowPicture(a.g, "hall5", picture_kind::kRoom);
  ShowPicture(a.g, "2", picture_kind::kFullScreen);
  EXPECT_EQ(At(a.g, 50, 50), 77);
  // In text mode neither picture kind touches the screen or writes temp.pic.
  EXPECT_FALSE(std::filesystem::exists(a.t.dir + "/temp.pic"));
}

}  // namespace
}  // namespace qv
