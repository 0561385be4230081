// The picture sources the data compiler reads: the font grid, the scene language, and the
// real pictures in data/ read without a problem and packed to the archive's exact size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "picture_archive.h"
#include "picture_sources.h"

namespace qv::pack {
namespace {

TEST(FontGrid, RowsStartingWithInkAreNotCommentsAndBadRowsAreReported) {
  std::vector<SourceProblem> problems;
  // The row "#...#" begins with '#' but follows a glyph header, so it is read as ink. Glyph 65 is
  // then ink at offsets 0, 4 and 30..34.
  const Font font = ReadFontGrid("# a comment\nglyph 65\n#...#\n.....\n.....\n.....\n.....\n.....\n#####\n", "f", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(font[65 * 35 + 0], 1);
  EXPECT_EQ(font[65 * 35 + 1], 0);
  EXPECT_EQ(font[65 * 35 + 34], 1);
  // Each bad source must report at least one problem: a code beyond the font, a row of two
  // columns, a row with no glyph header, and a glyph of one row.
  for (const char* bad : {"glyph 300\n", "glyph 66\n##\n", "#####\n", "glyph 67\n#....\n"}) {
    problems.clear();
    ReadFontGrid(bad, "f", problems);
    EXPECT_FALSE(problems.empty()) << bad;
  }
}

TEST(Scene, DrawsClippedAndClampsLevels) {
  std::vector<SourceProblem> problems;
  // Colour levels are clamped to 0..63, so 70 becomes 63 and -3 becomes 0. The fill from (-10,
  // -10) is clipped to the 10 by 10 picture, and the box's outline reaches row 9.
  const Picture p = RenderScene("colour 5 70 -3 63\nfill -10 -10 3 3 5\nbox 0 0 9 9 6\nshade 0 5 0 7 10 12\n",
                                "s", 10, 10, Palette{}, Font{}, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(p.palette[5].r, 63);
  EXPECT_EQ(p.palette[5].g, 0);
  EXPECT_EQ(p.pixels[1 * 10 + 1], 5);
  EXPECT_EQ(p.pixels[9 * 10 + 5], 6);
  EXPECT_EQ(p.pixels[5 * 10 + 0], 10);
  EXPECT_EQ(p.pixels[7 * 10 + 0], 12);
  // Each line carries one fault: too few numbers, colour 256, an unknown command, a coordinate
  // that is not a number. Each must give exactly one problem.
  for (const char* bad : {"fill 1 2 3\n", "colour 256 1 1 1\n", "paint 1 1\n", "text x 1 2 hi\n"}) {
    problems.clear();
    RenderScene(bad, "s", 10, 10, Palette{}, Font{}, problems);
    EXPECT_EQ(problems.size(), 1u) << bad;
  }
}

TEST(GameData, PicturesReadCleanlyAndPackToTheFullArchive) {
  const char* source = std::getenv("QUORVEX_SOURCE_DIR");
  if (source == nullptr) GTEST_SKIP() << "QUORVEX_SOURCE_DIR is not set";
  std::vector<SourceProblem> problems;
  const PictureSet set = ReadPictureSources(std::string(source) + "/data", problems);
  for (const SourceProblem& p : problems) ADD_FAILURE() << FormatProblem(p);
  // The archive must come to 4196 blocks of 256 bytes, whatever the sources hold.
  EXPECT_EQ(BuildPictureArchive(set).size(), 4196u * 256);
  for (int c = 32; c < 127; ++c) {
    int ink = 0;
    for (int i = 0; i < 35; ++i) ink += set.font[static_cast<size_t>(c * 35 + i)];
    // Every printable code 32..126 must have ink, except the space, which must have none.
    EXPECT_EQ(ink == 0, c == ' ') << "glyph " << c;
  }
}

}  // namespace
}  // namespace qv::pack
