// The game's icon, drawn from its own art: a square cut from one of the pictures, described by
// data/pictures/icon.txt, drawn at each size desktops and browsers ask for.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "picture_sources.h"

namespace qv::pack {

inline constexpr const char* kIconFile = "icon.txt";
// Sizes in pixels: the desktop's icon theme sizes, then 192 and 512 for a web app's manifest.
inline constexpr std::array<int, 8> kIconSizes{16, 32, 48, 64, 128, 192, 256, 512};

// Writes icon-N.png (N by N pixels) into outDir for every size. False with the reason when
// icon.txt is missing or wrong or a file cannot be written.
bool WriteIcons(const std::string& dataDir, const PictureSet& set, const std::string& outDir,
                std::string& error);

}  // namespace qv::pack
