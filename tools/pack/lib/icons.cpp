/*
 * Makes the game's icons from a rectangle cut out of one of its pictures. The cut is read from a
 * text file under the data directory's pictures folder. It is looked up by name and checked to lie
 * within the picture. It is drawn at monitor aspect, then averaged down to a PNG for each size in
 * kIconSizes.
 */
#include "icons.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/png_file.h"

namespace qv::pack {

namespace fs = std::filesystem;

namespace {

// A monitor's pixel is 6 units tall for every 5 wide: the cut is first drawn with each pixel a
// block of that shape, then averaged down to each icon size.
constexpr int kLookWidth = 5, kLookHeight = 6;

struct IconCut {
  std::string picture;
  int x = 0, y = 0, width = 0, height = 0;
};

bool ReadIconCut(const std::string& dataDir, IconCut& cut, std::string& error) {
  const fs::path file = fs::path(dataDir) / "pictures" / kIconFile;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string rest;
    // The first line that is neither blank nor a # comment must hold exactly these five fields; a
    // sixth word fails. If the file cannot be opened, getline fails at once and the later "cannot
    // read" error is given.
    if (words >> cut.picture >> cut.x >> cut.y >> cut.width >> cut.height && !(words >> rest)) return true;
    error = file.string() + ": expected PICTURE X Y WIDTH HEIGHT, found '" + line + "'";
    return false;
  }
  error = "cannot read the icon's cut from " + file.string();
  return false;
}

const Picture* FindPicture(const PictureSet& set, const std::string& name) {
  // Screens are searched before rooms, so a screen wins when both sets hold a picture of the same
  // name.
  for (const std::vector<Picture>* pictures : {&set.screens, &set.rooms})
    for (const Picture& p : *pictures)
      if (p.name == name) return &p;
  return nullptr;
}

// The cut as RGB, each pixel a kLookWidth by kLookHeight block.
std::vector<uint8_t> DrawCut(const Picture& p, const IconCut& cut, int& width, int& height) {
  width = cut.width * kLookWidth;
  height = cut.height * kLookHeight;
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int px = cut.x + x / kLookWidth;
      const int py = cut.y + y / kLookHeight;
      // Pixels are palette indices stored row by row, so (px, py) is at py * width + px.
      const DacColour& c = p.palette[p.pixels[static_cast<size_t>(py * p.width + px)]];
      uint8_t* out = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
      out[0] = DacLevelTo8Bit(c.r);
      out[1] = DacLevelTo8Bit(c.g);
      out[2] = DacLevelTo8Bit(c.b);
    }
  return rgb;
}

// Each icon pixel is the average of the block of the drawn cut it covers.
std::vector<uint8_t> AverageDown(const std::vector<uint8_t>& rgb, int width, int height, int size) {
  std::vector<uint8_t> icon(static_cast<size_t>(size) * static_cast<size_t>(size) * 3);
  for (int oy = 0; oy < size; ++oy)
    for (int ox = 0; ox < size; ++ox) {
      // Each output pixel covers a slice of the drawn cut. With width 40 and size 16, ox 0 covers
      // x 0 to 2 and ox 1 covers 2 to 5. The max keeps every slice at least one pixel wide when
      // size exceeds width.
      const int x0 = ox * width / size;
      const int x1 = std::max(x0 + 1, (ox + 1) * width / size);
      const int y0 = oy * height / size;
      const int y1 = std::max(y0 + 1, (oy + 1) * height / size);
      for (int channel = 0; channel < 3; ++channel) {
        long sum = 0;
        for (int y = y0; y < y1; ++y)
          for (int x = x0; x < x1; ++x)
            sum += rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3 +
                       static_cast<size_t>(channel)];
        const long count = static_cast<long>(x1 - x0) * (y1 - y0);
        icon[(static_cast<size_t>(oy) * static_cast<size_t>(size) + static_cast<size_t>(ox)) * 3 +
             static_cast<size_t>(channel)] = static_cast<uint8_t>((sum + count / 2) / count);
      }
    }
  return icon;
}

}  // namespace

bool WriteIcons(const std::string& dataDir, const PictureSet& set, const std::string& outDir,
                std::string& error) {
  IconCut cut;
  if (!ReadIconCut(dataDir, cut, error)) return false;
  const Picture* picture = FindPicture(set, cut.picture);
  if (picture == nullptr) {
    error = std::string(kIconFile) + ": no picture named " + cut.picture;
    return false;
  }
  if (cut.x < 0 || cut.y < 0 || cut.width < 1 || cut.height < 1 || cut.x + cut.width > picture->width ||
      cut.y + cut.height > picture->height) {
    error = std::string(kIconFile) + ": the cut does not lie inside " + cut.picture;
    return false;
  }
  int width = 0;
  int height = 0;
  const std::vector<uint8_t> drawn = DrawCut(*picture, cut, width, height);
  std::error_code ec;
  // Passing ec keeps create_directories from throwing; its outcome is not checked here.
  fs::create_directories(outDir, ec);
  for (const int size : kIconSizes) {
    const std::string path = (fs::path(outDir) / ("icon-" + std::to_string(size) + ".png")).string();
    if (!WriteRgbPng(path, size, size, AverageDown(drawn, width, height, size))) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

}  // namespace qv::pack
