// The synthesizer tables and the note writer: which fifteen registers a note on each channel
// sets, and the values each note writes into them. The tables are texts of the message
// database, four characters per number; they are read into numbers once, when the music
// starts up, so that playing a note costs fifteen port writes and nothing more.
#include <string>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "sound/sound.h"

namespace qv {

namespace {

constexpr size_t kCellWidth = 4;
constexpr size_t kChannelCell = 60;  // characters 61 to 64 of a note field

// The whole number in the four characters at pos of a field, read the classic way; 0 past
// the end of the text (a short field reads as if padded with blanks).
int Cell(const std::string& field, size_t pos) {
  if (pos >= field.size()) return 0;
  return RoundHalfEven(ReadNumber(std::string_view(field).substr(pos, kCellWidth)));
}

std::array<int, kPairsPerNote> Cells(const std::string& field) {
  std::array<int, kPairsPerNote> cells{};
  for (size_t k = 0; k < cells.size(); ++k) cells[k] = Cell(field, kCellWidth * k);
  return cells;
}

}  // namespace

void ReadMusicTables(Game& g) {
  SoundState& s = g.sound;
  s.tablesRead = true;
  for (int c = 0; c < 9; ++c)
    s.ChannelRegs[static_cast<size_t>(c)] = Cells(GetMessage(g, section::kMusic, "C" + std::to_string(c)));
  for (int o = 1; o <= 3; ++o) {
    for (int n = 1; n <= 12; ++n) {
      const std::string field =
          GetMessage(g, section::kMusic, "O" + std::to_string(o) + "S" + std::to_string(n));
      s.NoteRegs[static_cast<size_t>(3 * n + o - 4)] = {Cells(field), Cell(field, kChannelCell)};
    }
  }
}

void SendNote(Game& g, const NoteField& note) {
  if (g.settings.MusicOn != 1) return;
  // A note naming a channel the chip does not have is not played.
  if (note.channel < 0 || note.channel > 8) return;
  const auto& regs = g.sound.ChannelRegs[static_cast<size_t>(note.channel)];
  for (size_t k = 0; k < regs.size(); ++k)
    g.platform->OplWrite(static_cast<uint8_t>(regs[k] & 255), static_cast<uint8_t>(note.values[k] & 255));
}

}  // namespace qv
