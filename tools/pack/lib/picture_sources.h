// The picture sources in data/pictures: the panel font as a text grid, the shared interface
// palette, and pictures written in a small scene language that this tool renders.
//
// Scene lines (numbers are whole numbers; '#' starts a comment line):
//   colour N R G B                 palette entry N, levels 0..63
//   ramp N1 N2 R1 G1 B1 R2 G2 B2   entries N1..N2 shaded evenly between two colours
//   fill X1 Y1 X2 Y2 C             filled box, corners included
//   box X1 Y1 X2 Y2 C              one-pixel outline
//   shade X1 Y1 X2 Y2 C1 C2        box whose rows step through colours C1..C2 top to bottom
//   dither X1 Y1 X2 Y2 C1 C2       box in a checkerboard of two colours
//   text X Y C words...            the words in the panel font
//   glyph X Y C N                  the panel-font glyph of character code N
//   centre Y C words...            the words in the panel font, centred across the picture
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "message_sources.h"
#include "platform/platform.h"

namespace qv::pack {

inline constexpr int kGlyphBytes = 35;
inline constexpr int kFontBytes = 256 * kGlyphBytes;
inline constexpr int kRoomPictureCount = 43;
inline constexpr int kScreenPictureCount = 5;
inline constexpr int kRoomWidth = 140, kRoomHeight = 110;
inline constexpr int kScreenWidth = 320, kScreenHeight = 200;

using Font = std::array<uint8_t, kFontBytes>;
using Palette = std::array<DacColor, 256>;

struct Picture {
  std::string name;
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // row by row from the top
  Palette palette{};
};

struct PictureSet {
  Font font{};
  std::vector<Picture> rooms;    // pictures 1..43
  std::vector<Picture> screens;  // full-screen pictures 1..5
};

// Reads a font grid: "glyph N" lines, each followed by 7 rows of 5 characters ('#' ink).
Font ReadFontGrid(const std::string& text, const std::string& file, std::vector<SourceProblem>& problems);

// Draws a scene onto a picture that starts as colour 0 with the given palette.
Picture RenderScene(const std::string& text, const std::string& file, int width, int height,
                    const Palette& basePalette, const Font& font, std::vector<SourceProblem>& problems);

// Reads every picture source in dataDir/pictures: font.txt, palette.txt, screen-1.txt to
// screen-5.txt, room.txt (the scene every room picture starts from) and rooms.txt (one line per
// room picture: its number, its name and the caption written on it).
PictureSet ReadPictureSources(const std::string& dataDir, std::vector<SourceProblem>& problems);

}  // namespace qv::pack
