// The picture sources in data/pictures, read into the pictures the archive holds:
//   font.txt        the panel font as a text grid
//   palette.txt     the interface colours every picture starts from
//   screen-N.txt    full-screen pictures 1 to 5 (320 x 200)
//   rooms.txt       the room pictures by number and name
//   rooms/NAME.txt  each room picture (140 x 110)
//   parts/NAME.txt  pieces that scenes draw with `use NAME X Y`
// Pictures are written in the scene language of scene.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "message_sources.h"
#include "scene.h"

namespace qv::pack {

inline constexpr int kRoomPictureCount = 43;
inline constexpr int kScreenPictureCount = 5;
inline constexpr int kRoomWidth = 140, kRoomHeight = 110;

// The colours the game draws its interface with. Every picture's palette replaces the whole
// DAC, so each must keep these as palette.txt sets them, or the panes change colour.
inline constexpr std::array<int, 11> kInterfaceColours{0, 1, 7, 8, 199, 247, 248, 250, 251, 254, 255};

struct PictureSet {
  Font font{};
  Palette interface {};          // the palette of palette.txt
  std::vector<Picture> rooms;    // pictures 1..43
  std::vector<Picture> screens;  // full-screen pictures 1..5
};

// Reads a font grid: "glyph N" lines, each followed by 7 rows of 5 characters ('#' ink).
Font ReadFontGrid(const std::string& text, const std::string& file, std::vector<SourceProblem>& problems);

// Reads and draws every picture source of dataDir/pictures.
PictureSet ReadPictureSources(const std::string& dataDir, std::vector<SourceProblem>& problems);

// The pictures whose palette changes an interface colour, or, for a room picture, a colour the
// game screen (full-screen picture 2) is drawn with.
std::vector<SourceProblem> LintPictures(const PictureSet& set);

}  // namespace qv::pack
