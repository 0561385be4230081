// The picture archive QUORVEX2.DAT: the panel font, room pictures drawn in the frame,
// full-screen pictures, and palette fades through the DAC.
//
// The archive is a file of 256-byte records: the font (records 1-35), 43 room pictures of 67
// records, then full-screen pictures of 256 records. Each picture starts with a 6-record
// palette of 768 two-digit levels. Pictures are decoded in memory: no scratch file is written,
// so a player's own file of that name is never touched. Short reads are zero-filled, and every
// level is masked to 6 bits.
#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "basic/classic_numbers.h"
#include "graphics/graphics.h"

namespace qv {

namespace {

constexpr int kRecord = 256;
constexpr int kFontRecords = 35;
constexpr int kRoomPictureRecords = 67;
constexpr int kRoomPictures = 43;
constexpr int kScreenRecords = 256;
constexpr int kPaletteRecords = 6;
constexpr int kRoomImageBytes = 15411;
constexpr int kRoomWidth = 140, kRoomHeight = 110;
constexpr int kFrameX = 3, kFrameY = 3;
constexpr int kImageHeaderBytes = 11;
constexpr int kFadeSteps = 64;
// Full-screen picture numbers beyond this would put the picture past any file's reach.
constexpr int kMostScreenPictures = 1'000'000;

constexpr std::array<const char*, kRoomPictures> kRoomPictureNames = {
    "EXITDOOR", "BATHROOM", "AUTHOR",  "ODDWARD1", "CONSTR",   "HOTTUB",  "HALL5",    "HALL2",   "HALL3",
    "LAB2",     "PIPES",    "FANS",    "HALL1",    "MEETROOM", "OFFICE1", "CAFLADY",  "CAFE",    "CHAIR1",
    "GUARD",    "HALLWAY4", "CLOSET",  "ESC_DOOR", "ELEVATOR", "KANDI",   "TODD",     "NAPOL-1", "SOCRAT-1",
    "GROUNDS",  "ROOM1-10", "ROOM1-4", "ROOM1-5",  "ROOM1-6",  "ROOM1-7", "ROOM1-8",  "ROOM1-9", "CLOSET2",
    "CLOSET3",  "HALL6",    "HALL7",   "ESCDOOR2", "ODDWARD2", "GOATS2",  "EXITDOR2",
};

// Reads count bytes starting at record `first` (numbered from 1); what the file lacks is zero.
std::vector<uint8_t> ReadRecords(Game& g, int first, size_t count) {
  std::string bytes;
  if (g.platform->ReadRecord(g.platform->DataPath("QUORVEX2.DAT"), static_cast<uint64_t>(first - 1) * kRecord,
                             count, bytes) != FileStatus::kOk)
    bytes.assign(count, '\0');
  return {bytes.begin(), bytes.end()};
}

// Two decimal digits as a level, masked to the DAC's 6 bits; anything that is not a digit
// counts as 0.
uint8_t Level(uint8_t tens, uint8_t units) {
  const auto digit = [](uint8_t c) { return std::isdigit(c) != 0 ? c - '0' : 0; };
  return static_cast<uint8_t>((digit(tens) * 10 + digit(units)) & 63);
}

// The palette at the start of a picture block takes effect at once.
void LoadPalette(Game& g, int firstRecord) {
  const std::vector<uint8_t> text = ReadRecords(g, firstRecord, kPaletteRecords * kRecord);
  for (int colour = 0; colour < 256; ++colour) {
    const size_t at = static_cast<size_t>(colour) * 6;
    g.platform->WriteDac(colour, {Level(text[at], text[at + 1]), Level(text[at + 2], text[at + 3]),
                                  Level(text[at + 4], text[at + 5])});
  }
}

void FillRect(Game& g, int x1, int y1, int x2, int y2, uint8_t colour) {
  auto& vga = g.platform->Vga();
  for (int y = std::max(0, y1); y <= std::min(kVgaHeight - 1, y2); ++y)
    for (int x = std::max(0, x1); x <= std::min(kVgaWidth - 1, x2); ++x) vga[VgaOffset(x, y)] = colour;
}

void ShowRoomPictureByNumber(Game& g, int picture) {
  FillRect(g, kFrameX, kFrameY, kFrameX + kRoomWidth - 1, kFrameY + kRoomHeight - 1, 0);
  const int block = kFontRecords + kRoomPictureRecords * (picture - 1) + 1;
  LoadPalette(g, block);
  const std::vector<uint8_t> image = ReadRecords(g, block + kPaletteRecords, kRoomImageBytes);
  // A memory-image block: mark 253, then width in bits 1120 and height 110.
  const bool valid = image[0] == 253 && (image[7] | image[8] << 8) == kRoomWidth * 8 &&
                     (image[9] | image[10] << 8) == kRoomHeight;
  if (!valid) return;
  auto& vga = g.platform->Vga();
  for (int y = 0; y < kRoomHeight; ++y)
    for (int x = 0; x < kRoomWidth; ++x)
      vga[VgaOffset(kFrameX + x, kFrameY + y)] =
          image[static_cast<size_t>(kImageHeaderBytes + y * kRoomWidth + x)];
}

void ShowFullScreenPicture(Game& g, int number) {
  FadeOut(g);
  g.platform->Vga().fill(0);
  if (number < 1) return;
  const int block = kFontRecords + kRoomPictureRecords * kRoomPictures + kScreenRecords * (number - 1) + 1;
  LoadPalette(g, block);
  FadeOut(g);
  const std::vector<uint8_t> image = ReadRecords(g, block + kPaletteRecords, std::tuple_size_v<VgaPixels>);
  std::copy(image.begin(), image.end(), g.platform->Vga().begin());
}

}  // namespace

void LoadFont(Game& g) {
  const std::vector<uint8_t> font = ReadRecords(g, 1, g.gfx.pictures.font.size());
  std::copy(font.begin(), font.end(), g.gfx.pictures.font.begin());
}

int PictureNumber(const std::string& name) {
  const std::string upper = UpperCase(name);
  for (size_t i = 0; i < kRoomPictureNames.size(); ++i)
    if (upper == kRoomPictureNames[i]) return static_cast<int>(i) + 1;
  return 1;
}

void ShowPicture(Game& g, const std::string& name, int kind) {
  if (g.settings.DisplayMode != display::kGraphic) return;
  if (kind == picture_kind::kRoom) {
    ShowRoomPictureByNumber(g, PictureNumber(name));
  } else if (kind == picture_kind::kFullScreen) {
    // A number no archive can hold shows a black screen, like a picture missing from the file.
    const double number = ReadNumber(name);
    ShowFullScreenPicture(g, number >= 1 && number <= kMostScreenPictures ? static_cast<int>(number) : 0);
  }
}

void FadeOut(Game& g) {
  for (int colour = 0; colour < 256; ++colour)
    g.gfx.pictures.savedPalette[static_cast<size_t>(colour)] = g.platform->ReadDac(colour);
  const auto lower = [](uint8_t level) { return static_cast<uint8_t>(level > 0 ? level - 1 : 0); };
  // A fade that darkens no colour on the screen (a black screen, or a palette just loaded
  // under a cleared one) shows nothing: it runs its steps without waiting for the frames, so
  // a picture that follows appears at once instead of after a second of black.
  std::array<bool, 256> onScreen{};
  for (const uint8_t pixel : g.platform->Vga()) onScreen[pixel] = true;
  bool visible = false;
  for (int colour = 0; colour < 256; ++colour) {
    const DacColour c = g.platform->ReadDac(colour);
    visible = visible || (onScreen[static_cast<size_t>(colour)] && (c.r | c.g | c.b) != 0);
  }
  for (int step = 0; step < kFadeSteps; ++step) {
    if (visible) g.platform->WaitRetrace();
    for (int colour = 0; colour < 256; ++colour) {
      const DacColour c = g.platform->ReadDac(colour);
      g.platform->WriteDac(colour, {lower(c.r), lower(c.g), lower(c.b)});
    }
  }
}

void FadeIn(Game& g) {
  const auto raise = [](uint8_t level, uint8_t target) {
    return static_cast<uint8_t>(level < target ? level + 1 : level);
  };
  for (int step = 0; step < kFadeSteps; ++step) {
    g.platform->WaitRetrace();
    for (int colour = 0; colour < 256; ++colour) {
      const DacColour c = g.platform->ReadDac(colour);
      const DacColour& to = g.gfx.pictures.savedPalette[static_cast<size_t>(colour)];
      g.platform->WriteDac(colour, {raise(c.r, to.r), raise(c.g, to.g), raise(c.b, to.b)});
    }
  }
}

}  // namespace qv
