// The music player: reads a tune in the game's notation symbol by symbol, sends each note to
// the synthesizer and holds it for two clock ticks, and stops early on a key or a click.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "mouse/mouse.h"
#include "sound/sound.h"

namespace qv {

namespace {

// A note is held for two steps of the clock; each step waits until the clock has moved on.
constexpr double kTickStep = 0.01;
constexpr int64_t kTicksPerSymbol = 2;

// Note number 1..12 (C, C sharp, D, ... B) of a note letter, with or without its sharp;
// 0 for a letter or sharp that names no note.
int NoteNumber(char letter, bool sharp) {
  static constexpr char kLetters[] = "CDEFGAB";
  static constexpr int kNatural[] = {1, 3, 5, 6, 8, 10, 12};
  for (int i = 0; i < 7; ++i) {
    if (kLetters[i] != letter) continue;
    if (sharp && (letter == 'E' || letter == 'B')) return 0;
    return kNatural[i] + (sharp ? 1 : 0);
  }
  return 0;
}

// One symbol of a tune: a note (1..12), a rest, an octave mark (1..3), or nothing.
struct Symbol {
  int note = 0;
  bool rest = false;
  int octave = 0;
  bool TakesTime() const { return note != 0 || rest; }
};

// Reads the symbol at p; a letter directly followed by "+" is one symbol, and p is left on
// the "+".
Symbol ReadSymbol(const std::string& tune, size_t& p) {
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(tune[p])));
  const bool sharp = p + 1 < tune.size() && tune[p + 1] == '+';
  if (sharp) ++p;
  Symbol s;
  s.note = NoteNumber(letter, sharp);
  if (s.note != 0 || sharp) return s;
  switch (letter) {
    case '.':
      s.rest = true;
      break;
    case '@':
      s.octave = 1;
      break;
    case '#':
      s.octave = 2;
      break;
    case '$':
      s.octave = 3;
      break;
    default:
      break;
  }
  return s;
}

// Waits one clock step while the pointer follows the mouse; answers 1 if a click was seen.
int WaitTickWatch(Game& g) {
  const double start = g.platform->Elapsed();
  int clicked = 0;
  while (g.platform->Elapsed() - start < kTickStep) {
    if (MouseClicked(g) == 1) clicked = 1;
    PointerTrack(g);
    g.platform->Idle();
  }
  return clicked;
}

// A tune that nobody hears and nobody can stop is only time passing: its length in ticks is
// two per note or rest over all passes, less the last symbol's when that takes time (the last
// symbol of all is not held). Hands that length to the front end in one step and answers
// true when the front end took it; the octave ends where playing would have left it.
bool SkipUnheardTune(Game& g, int repeats, const std::string& tune) {
  int64_t timed = 0;
  int octave = g.sound.CurrentOctave;
  bool lastTakesTime = false;
  for (size_t p = 0; p < tune.size(); ++p) {
    const Symbol s = ReadSymbol(tune, p);
    if (s.octave != 0) octave = s.octave;
    if (s.TakesTime()) ++timed;
    lastTakesTime = s.TakesTime() && p + 1 == tune.size();
  }
  const int64_t passes = static_cast<int64_t>(std::max(repeats, 0)) + 1;
  const int64_t ticks = kTicksPerSymbol * (timed * passes - (lastTakesTime ? 1 : 0));
  if (!g.platform->SkipTicks(ticks)) return false;
  g.sound.CurrentOctave = octave;
  return true;
}

}  // namespace

void PlayMusic(Game& g, int repeats, int interruptible, const std::string& tune) {
  PointerSaveUnder(g);
  PointerDraw(g);
  DiscardTypeAhead(g);
  if (SkipUnheardTune(g, repeats, tune)) {
    PointerErase(g);
    return;
  }
  if (!g.sound.tablesRead) ReadMusicTables(g);
  const size_t length = tune.size();
  size_t p = 0;
  int passesLeft = repeats;
  while (length > 0) {
    bool stop = !g.platform->ReadKey().empty();
    const Symbol s = ReadSymbol(tune, p);
    if (s.note != 0)
      SendNote(g, g.sound.NoteRegs[static_cast<size_t>(3 * s.note + g.sound.CurrentOctave - 4)]);
    if (s.octave != 0) g.sound.CurrentOctave = s.octave;

    const bool lastOfAll = p + 1 == length && passesLeft <= 0;
    if (s.TakesTime() && !lastOfAll) {
      const int first = WaitTickWatch(g);
      const int second = WaitTickWatch(g);
      if (first == 1 || second == 1 || MouseClicked(g) == 1) stop = true;
    }

    if (++p >= length) {
      if (passesLeft <= 0) break;
      p = 0;
      --passesLeft;
    }
    if (interruptible == 1 && (MouseClicked(g) == 1 || stop)) break;
  }
  PointerErase(g);
}

}  // namespace qv
