// The synthesizer tables and the note writer: which fifteen registers a note on each channel
// sets, and the values each note writes into them.
#include <string>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "sound/sound.h"

namespace qv {

namespace {

constexpr int kPairsPerNote = 15;
constexpr size_t kCellWidth = 4;
constexpr size_t kChannelCell = 60;  // characters 61 to 64 of a note field

// A fixed-width field: shorter text is padded with blanks, longer text is cut.
std::string FixedField(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// The whole number in the four characters at pos, read the classic way; 0 past the end.
int Cell(const std::string& field, size_t pos) {
  if (pos >= field.size()) return 0;
  return RoundHalfEven(ReadNumber(std::string_view(field).substr(pos, kCellWidth)));
}

}  // namespace

void InitMusic(Game& g) {
  SoundState& s = g.sound;
  for (int c = 0; c < 9; ++c)
    s.ChannelRegs[static_cast<size_t>(c)] =
        FixedField(GetMessage(g, section::kMusic, "C" + std::to_string(c)), kChannelFieldWidth);
  for (int o = 1; o <= 3; ++o) {
    for (int n = 1; n <= 12; ++n) {
      const std::string key = "O" + std::to_string(o) + "S" + std::to_string(n);
      s.NoteRegs[static_cast<size_t>(3 * n + o - 4)] =
          FixedField(GetMessage(g, section::kMusic, key), kNoteFieldWidth);
    }
  }
  s.CurrentOctave = 1;
}

void SendNote(Game& g, std::string note) {
  if (g.settings.MusicOn != 1) return;
  // A note naming a channel the chip does not have is not played.
  const int channel = Cell(note, kChannelCell);
  if (channel < 0 || channel > 8) return;
  const std::string& regs = g.sound.ChannelRegs[static_cast<size_t>(channel)];
  for (int k = 0; k < kPairsPerNote; ++k) {
    const size_t pos = kCellWidth * static_cast<size_t>(k);
    g.pc->OplWrite(static_cast<uint8_t>(Cell(regs, pos) & 255), static_cast<uint8_t>(Cell(note, pos) & 255));
  }
}

}  // namespace qv
