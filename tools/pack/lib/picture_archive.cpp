#include "picture_archive.h"

#include <algorithm>
#include <filesystem>

#include "platform/png_file.h"

namespace qv::pack {

namespace {

constexpr size_t kRecord = 256;
constexpr size_t kRoomBlockRecords = 67;
constexpr size_t kScreenBlockRecords = 256;
constexpr uint16_t kRoomDataLength = 15404;  // width, height and the pixels

void PadToRecord(std::string& bytes) { bytes.resize((bytes.size() + kRecord - 1) / kRecord * kRecord, '\0'); }

void AppendWord(std::string& bytes, uint16_t v) {
  bytes += static_cast<char>(v & 255);
  bytes += static_cast<char>(v >> 8);
}

void AppendPalette(std::string& bytes, const Palette& palette) {
  for (const DacColour& c : palette)
    for (const uint8_t level : {c.r, c.g, c.b}) {
      bytes += static_cast<char>('0' + level / 10);
      bytes += static_cast<char>('0' + level % 10);
    }
}

void AppendPixels(std::string& bytes, const Picture& p) {
  bytes.append(reinterpret_cast<const char*>(p.pixels.data()), p.pixels.size());
}

// A VGA monitor showed the 320 x 200 screen at 4:3, each pixel 1.2 times as tall as wide: the
// single pictures are drawn 5 by 6 so they look as they did.
constexpr int kLookWidth = 5, kLookHeight = 6;

// Copies a picture, through its palette, into an RGB canvas at (left, top), each pixel drawn
// as a block of sx by sy.
void Blit(std::vector<uint8_t>& rgb, int canvasWidth, const Picture& p, int left, int top, int sx = 1,
          int sy = 1) {
  for (int y = 0; y < p.height * sy; ++y)
    for (int x = 0; x < p.width * sx; ++x) {
      const DacColour& c = p.palette[p.pixels[static_cast<size_t>(y / sy * p.width + x / sx)]];
      uint8_t* out = &rgb[static_cast<size_t>(((top + y) * canvasWidth + left + x) * 3)];
      out[0] = DacLevelTo8Bit(c.r);
      out[1] = DacLevelTo8Bit(c.g);
      out[2] = DacLevelTo8Bit(c.b);
    }
}

}  // namespace

std::string BuildPictureArchive(const PictureSet& set) {
  std::string bytes(reinterpret_cast<const char*>(set.font.data()), set.font.size());
  PadToRecord(bytes);
  for (const Picture& room : set.rooms) {
    const size_t start = bytes.size();
    AppendPalette(bytes, room.palette);
    // A memory-image block: the mark, segment and offset (unused), the length, then the width
    // in bits and the height ahead of the pixels.
    bytes += static_cast<char>(253);
    AppendWord(bytes, 0xA000);
    AppendWord(bytes, 0);
    AppendWord(bytes, kRoomDataLength);
    AppendWord(bytes, static_cast<uint16_t>(kRoomWidth * 8));
    AppendWord(bytes, static_cast<uint16_t>(kRoomHeight));
    AppendPixels(bytes, room);
    bytes.resize(start + kRoomBlockRecords * kRecord, '\0');
  }
  for (const Picture& screen : set.screens) {
    const size_t start = bytes.size();
    AppendPalette(bytes, screen.palette);
    AppendPixels(bytes, screen);
    bytes.resize(start + kScreenBlockRecords * kRecord, '\0');
  }
  return bytes;
}

bool RenderPictures(const PictureSet& set, const std::string& outDir, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(outDir, ec);
  std::vector<const Picture*> all;
  for (const Picture& p : set.screens) all.push_back(&p);
  for (const Picture& p : set.rooms) all.push_back(&p);

  int number = 0;
  for (const Picture* p : all) {
    const int width = p->width * kLookWidth;
    const int height = p->height * kLookHeight;
    std::vector<uint8_t> rgb(static_cast<size_t>(width * height * 3));
    Blit(rgb, width, *p, 0, 0, kLookWidth, kLookHeight);
    const bool room = p->width == kRoomWidth;
    if (room) ++number;
    const std::string name =
        room ? "room-" + std::string(number < 10 ? "0" : "") + std::to_string(number) + "-" + p->name
             : p->name;
    const std::string path = (fs::path(outDir) / (name + ".png")).string();
    if (!WriteRgbPng(path, width, height, rgb)) {
      error = "cannot write " + path;
      return false;
    }
  }

  // The contact sheet: the five screens in a row, then the rooms eight to a row.
  constexpr int kGap = 4;
  constexpr int kPerRow = 8;
  const int sheetWidth = std::max(5 * (kVgaWidth + kGap), kPerRow * (kRoomWidth + kGap)) + kGap;
  const int roomRows = (kRoomPictureCount + kPerRow - 1) / kPerRow;
  const int sheetHeight = kGap + kVgaHeight + kGap + roomRows * (kRoomHeight + kGap);
  std::vector<uint8_t> sheet(static_cast<size_t>(sheetWidth * sheetHeight * 3), 40);
  for (size_t i = 0; i < set.screens.size(); ++i)
    Blit(sheet, sheetWidth, set.screens[i], kGap + static_cast<int>(i) * (kVgaWidth + kGap), kGap);
  for (size_t i = 0; i < set.rooms.size(); ++i) {
    const int col = static_cast<int>(i) % kPerRow;
    const int row = static_cast<int>(i) / kPerRow;
    Blit(sheet, sheetWidth, set.rooms[i], kGap + col * (kRoomWidth + kGap),
         2 * kGap + kVgaHeight + row * (kRoomHeight + kGap));
  }
  const std::string path = (fs::path(outDir) / "contact.png").string();
  if (!WriteRgbPng(path, sheetWidth, sheetHeight, sheet)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace qv::pack
