// The scene language the pictures in data/pictures are written in, and its renderer.
//
// One command per line; numbers are whole numbers; '#' starts a comment line. Colours are
// palette indexes 0..255; coordinates may lie off the picture (drawing is clipped).
//
//   colour N R G B                 palette entry N, levels 0..63
//   ramp N1 N2 R1 G1 B1 R2 G2 B2   entries N1..N2 shaded evenly between two colours
//   fill X1 Y1 X2 Y2 C             filled box, corners included
//   box X1 Y1 X2 Y2 C              one-pixel outline
//   shade X1 Y1 X2 Y2 C1 C2        box whose rows step through colours C1..C2 top to bottom
//   hshade X1 Y1 X2 Y2 C1 C2       box whose columns step through C1..C2 left to right
//   dither X1 Y1 X2 Y2 C1 C2       box in a checkerboard of two colours
//   speckle X1 Y1 X2 Y2 C1 C2 P    P percent of the box's pixels, in a fixed scatter, take a
//                                  colour from C1..C2 (texture: plaster, carpet, grass)
//   line X1 Y1 X2 Y2 C             straight line, both ends included
//   poly C X1 Y1 X2 Y2 X3 Y3 ...   filled polygon through three or more corners
//   disc X Y RX RY C               filled ellipse centred on (X, Y) with radii RX, RY
//   ring X Y RX RY C               ellipse outline
//   text X Y C words...            the words in the panel font (6 pixels per character)
//   glyph X Y C N                  the panel-font glyph of character code N
//   centre Y C words...            the words in the panel font, centred across the picture
//   bigtext X Y C S words...       the words in the panel font, each pixel an S by S block
//   bigcentre Y C S words...       the same, centred across the picture
//   use PART [X Y]                 draws pictures/parts/PART.txt with its (0, 0) at (X, Y)
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "message_sources.h"
#include "platform/platform.h"

namespace qv::pack {

inline constexpr int kGlyphBytes = 35;
inline constexpr int kFontBytes = 256 * kGlyphBytes;

using Font = std::array<uint8_t, kFontBytes>;
using Palette = std::array<DacColour, 256>;

struct Picture {
  std::string name;
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // row by row from the top
  Palette palette{};
};

// What a scene may draw with besides its own lines: the panel font and the shared parts by name.
struct SceneLibrary {
  Font font{};
  std::map<std::string, std::string> parts;  // part name to its scene text
};

// Draws a scene onto a picture that starts as colour 0 with the given palette. Faults are
// reported as problems against `file` (or the part's name) and the line is skipped.
Picture RenderScene(const std::string& text, const std::string& file, int width, int height,
                    const Palette& basePalette, const SceneLibrary& library,
                    std::vector<SourceProblem>& problems);

}  // namespace qv::pack
