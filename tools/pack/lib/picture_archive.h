// The picture archive QUORVEX2.DAT: fixed 256-byte records holding the font, 43 room pictures
// of 67 records and the full-screen pictures of 256 records, each picture led by a palette
// of 768 two-digit levels.
#pragma once

#include <string>

#include "picture_sources.h"

namespace qv::pack {

inline constexpr const char* kPictureArchiveFile = "QUORVEX2.DAT";

std::string BuildPictureArchive(const PictureSet& set);

// Writes each picture as PNG into outDir (rooms as room-NN-NAME.png, screens as screen-N.png),
// enlarged to the shape a 4:3 monitor gave it, and contact.png with all of them at their size. False with the
// reason when a file cannot be written.
bool RenderPictures(const PictureSet& set, const std::string& outDir, std::string& error);

}  // namespace qv::pack
