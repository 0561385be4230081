// The picture sources the data compiler reads: the font grid, the scene language, and the
// real pictures in data/ read without a problem and packed to the archive's exact size.
#include "picture_sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "picture_archive.h"

namespace qv::pack {
namespace {

// A glyph is seven rows of five characters, '#' for ink and '.' for blank, stored as 35 cells from
// code*35; a row beginning with '#' inside a glyph is read as ink, not as a comment.
TEST(FontGrid, RowsStartingWithInkAreNotCommentsAndBadRowsAreReported) {
  std::vector<SourceProblem> problems;
  const Font font =
      ReadFontGrid("# a comment\nglyph 65\n#...#\n.....\n.....\n.....\n.....\n.....\n#####\n", "f", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(font[65 * 35 + 0], 1);
  EXPECT_EQ(font[65 * 35 + 1], 0);
  EXPECT_EQ(font[65 * 35 + 34], 1);
  // A glyph number of 300, a row that is too short, a row with no glyph header and a glyph cut off
  // after one row are each expected to be reported.
  for (const char* bad : {"glyph 300\n", "glyph 66\n##\n", "#####\n", "glyph 67\n#....\n"}) {
    problems.clear();
    ReadFontGrid(bad, "f", problems);
    EXPECT_FALSE(problems.empty()) << bad;
  }
}

TEST(Scene, DrawsClippedAndClampsLevels) {
  std::vector<SourceProblem> problems;
  // The colour line keeps 63 where 70 was given and 0 where -3 was given; the fill with negative
  // corners is clipped to the picture, and the shade down column 0 gives colour 10 at row 5 and 12
  // at row 7.
  const Picture p = RenderScene("colour 5 70 -3 63\nfill -10 -10 3 3 5\nbox 0 0 9 9 6\nshade 0 5 0 7 10 12\n",
                                "s", 10, 10, Palette{}, SceneLibrary{}, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(p.palette[5].r, 63);
  EXPECT_EQ(p.palette[5].g, 0);
  EXPECT_EQ(p.pixels[1 * 10 + 1], 5);
  EXPECT_EQ(p.pixels[9 * 10 + 5], 6);
  EXPECT_EQ(p.pixels[5 * 10 + 0], 10);
  EXPECT_EQ(p.pixels[7 * 10 + 0], 12);
  for (const char* bad :
       {"fill 1 2 3\n", "colour 256 1 1 1\n", "paint 1 1\n", "text x 1 2 hi\n", "poly 3 0 0 5 5\n",
        "poly 3 0 0 5 5 9\n", "disc 1 1 -1 2 3\n", "speckle 0 0 9 9 7 5 50\n", "use nothing\n",
        "bigtext 0 0 3 9 hi\n", "use loop\n"}) {
    problems.clear();
    SceneLibrary library;
    // The part named loop uses itself, and the test expects a problem for this rather than an
    // endless descent.
    library.parts["loop"] = "use loop\n";
    RenderScene(bad, "s", 10, 10, Palette{}, library, problems);
    EXPECT_FALSE(problems.empty()) << bad;
  }
}

// The shapes as a picture of characters: '.' for colour 0, the colour's digit otherwise.
std::string Drawn(const std::string& scene, int width, int height, const SceneLibrary& library = {}) {
  std::vector<SourceProblem> problems;
  const Picture p = RenderScene(scene, "s", width, height, Palette{}, library, problems);
  for (const SourceProblem& problem : problems) ADD_FAILURE() << FormatProblem(problem);
  std::string out;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixels are stored row by row, so (x, y) is at y*width+x; a colour above 9 would print as a
      // non-digit character.
      const int c = p.pixels[static_cast<size_t>(y * width + x)];
      out += c == 0 ? '.' : static_cast<char>('0' + c);
    }
    out += '\n';
  }
  return out;
}

TEST(Scene, ShapesCoverTheirCornersAndEdges) {
  struct Case {
    const char* scene;
    const char* drawn;
  } cases[] = {
      {"line 0 0 4 2 1\n", "1....\n.11..\n...11\n"},
      {"poly 2 0 0 4 0 0 2\n", "22222\n2222.\n22...\n"},
      {"poly 2 0 2 2 0 4 2\n", "..2..\n.222.\n22222\n"},
      {"disc 2 1 2 1 3\n", ".333.\n33333\n.333.\n"},
      {"ring 2 1 2 1 3\nfill 2 1 2 1 4\n", ".333.\n3.4.3\n.333.\n"},
      {"hshade 0 0 4 0 1 5\n", "12345\n.....\n.....\n"},
  };
  // Every case draws on a 5 by 3 picture; for example, the line from (0,0) to (4,2) sets both end
  // pixels, and the hshade steps colours 1 to 5, one per column.
  for (const Case& c : cases) EXPECT_EQ(Drawn(c.scene, 5, 3), c.drawn) << c.scene;
}

TEST(Scene, PartsDrawAtTheirPlaceAndSpeckleIsTheSameEveryTime) {
  SceneLibrary library;
  library.parts["dot"] = "fill 0 0 0 0 7\n";
  library.parts["pair"] = "use dot\nuse dot 2 0\n";
  // The offset 1 1 of pair is added to the offsets of its own uses of dot, so the dots land at
  // (1,1) and (3,1).
  EXPECT_EQ(Drawn("use pair 1 1\n", 4, 2, library), "....\n.7.7\n");
  const std::string speckled = Drawn("speckle 0 0 19 9 1 3 40\n", 20, 10);
  // Drawing the same speckle twice must give the same pixels, so nothing in it may change from one
  // run to the next.
  EXPECT_EQ(speckled, Drawn("speckle 0 0 19 9 1 3 40\n", 20, 10));
  const auto dots =
      static_cast<long>(std::count_if(speckled.begin(), speckled.end(), [](char c) { return c >= '1'; }));
  // The dot count is only bounded, here between 50 and 110 of the 200 pixels.
  EXPECT_GT(dots, 50);
  EXPECT_LT(dots, 110);
}

// A room picture may not change a colour the game screen draws with, here entry 30; another screen
// may change it, but no picture may change entry 255.
TEST(LintPictures, RoomsKeepTheGameScreensColoursAndEveryPictureTheInterfaceColours) {
  PictureSet set;
  set.screens.resize(kScreenPictureCount);
  set.screens[1].pixels = {30};  // the game screen draws with colour 30
  set.rooms.resize(2);
  set.rooms[0].name = "KEEPS";
  set.rooms[1].name = "CHANGES30";
  set.rooms[1].palette[30] = {1, 2, 3};
  set.screens[0].name = "screen-1";
  set.screens[0].palette[30] = {1, 2, 3};  // alone on the screen: allowed
  set.screens[2].name = "screen-3";
  set.screens[2].palette[255] = {1, 2, 3};
  const std::vector<SourceProblem> problems = LintPictures(set);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].file.find("CHANGES30"), std::string::npos);
  EXPECT_NE(problems[1].file.find("screen-3"), std::string::npos);
}

TEST(GameData, PicturesReadCleanlyAndPackToTheFullArchive) {
  const char* source = std::getenv("QUORVEX_SOURCE_DIR");
  if (source == nullptr) GTEST_SKIP() << "QUORVEX_SOURCE_DIR is not set";
  std::vector<SourceProblem> problems;
  const PictureSet set = ReadPictureSources(std::string(source) + "/data", problems);
  for (const SourceProblem& p : problems) ADD_FAILURE() << FormatProblem(p);
  // The packed archive must come to exactly 4196 blocks of 256 bytes.
  EXPECT_EQ(BuildPictureArchive(set).size(), 4196u * 256);
  for (const SourceProblem& p : LintPictures(set)) ADD_FAILURE() << FormatProblem(p);
  // Every printable glyph from 32 to 126 must have some ink, except the space, which must have
  // none.
  for (int c = 32; c < 127; ++c) {
    int ink = 0;
    for (int i = 0; i < 35; ++i) ink += set.font[static_cast<size_t>(c * 35 + i)];
    EXPECT_EQ(ink == 0, c == ' ') << "glyph " << c;
  }
}

}  // namespace
}  // namespace qv::pack
