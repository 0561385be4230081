// The picture archive reader over damaged archives and arbitrary picture names. The input is
//   line 1: the kind (1 room picture by name, 2 full-screen picture by number), a blank, the name
//   line 2: the length to cut the archive to, or empty to keep it whole
//   the rest: bytes written over the archive at the start of the asked-for picture's block
// over the build's real archive (or an archive of zero bytes of full size when there is none).
// Drawing must stay on the 320x200 screen and the palette within the DAC's 6-bit levels.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_game.h"
#include "graphics/graphics.h"

namespace {

constexpr size_t kRecord = 256;
constexpr size_t kArchiveRecords = 35 + 43 * 67 + 5 * 256;

const std::string& RealArchive() {
  static const std::string archive = [] {
    std::string bytes = qv::fuzz::ReadFile(qv::fuzz::GameDataDir() + "/QUORVEX2.DAT");
    if (bytes.empty()) bytes.assign(kArchiveRecords * kRecord, '\0');
    return bytes;
  }();
  return archive;
}

// Where the asked-for picture's block begins in the archive (0 for a number no block has).
size_t BlockStart(int kind, const std::string& name) {
  if (kind == qv::picture_kind::kRoom)
    return (35 + 67 * static_cast<size_t>(qv::PictureNumber(name) - 1)) * kRecord;
  int number = 0;
  std::from_chars(name.data(), name.data() + name.size(), number);
  if (number < 1 || number > 5) return 0;
  return (35 + 43 * 67 + 256 * static_cast<size_t>(number - 1)) * kRecord;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view head = qv::fuzz::FirstLine(input);
  const std::string_view cut = qv::fuzz::FirstLine(input);
  const int kind = !head.empty() && head[0] == '2' ? qv::picture_kind::kFullScreen : qv::picture_kind::kRoom;
  const std::string name(head.size() > 2 ? head.substr(2) : std::string_view());

  std::string archive = RealArchive();
  const size_t at = BlockStart(kind, name);
  if (at + input.size() > archive.size()) archive.resize(at + input.size());
  archive.replace(at, input.size(), input);
  size_t length = 0;
  const auto [end, error] = std::from_chars(cut.data(), cut.data() + cut.size(), length);
  if (error == std::errc() && length < archive.size()) archive.resize(length);

  qv::fuzz::FuzzGame f;
  f.pc.SetDisplayAvailable(true);
  if (!f.pc.SetVgaMode()) __builtin_trap();
  f.g.settings.DisplayMode = qv::display::kGraphic;
  qv::fuzz::WriteFile(f.Path("QUORVEX2.DAT"), archive);
  qv::LoadFont(f.g);
  qv::ShowPicture(f.g, name, kind);
  qv::FadeIn(f.g);
  for (int colour = 0; colour < 256; ++colour) {
    const qv::DacColour c = f.pc.ReadDac(colour);
    if (c.r > 63 || c.g > 63 || c.b > 63) __builtin_trap();
  }
  return 0;
}
