// The music player: reads a tune in the game's notation symbol by symbol, sends each note to
// the synthesizer and holds it for two clock ticks, and stops early on a key or a click.
#include <cctype>
#include <string>

#include "mouse/mouse.h"
#include "shell/shell.h"
#include "sound/sound.h"

namespace qv {

namespace {

// A note is held for two steps of the clock; each step waits until the clock has moved on.
constexpr double kTickStep = 0.01;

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

// Waits one clock step while the pointer follows the mouse; answers 1 if a click was seen.
int WaitTickWatch(Game& g) {
  const double start = g.pc->Elapsed();
  int clicked = 0;
  while (g.pc->Elapsed() - start < kTickStep) {
    if (MouseClicked(g) == 1) clicked = 1;
    PointerTrack(g);
    g.pc->Idle();
  }
  return clicked;
}

}  // namespace

void PlayMusic(Game& g, int repeats, int interruptible, std::string tune) {
  PointerSaveUnder(g);
  PointerDraw(g);
  DiscardTypeAhead(g);
  const size_t length = tune.size();
  size_t p = 0;
  int passesLeft = repeats;
  while (length > 0) {
    bool stop = !g.pc->ReadKey().empty();
    const char symbol = static_cast<char>(std::toupper(static_cast<unsigned char>(tune[p])));
    const bool sharp = p + 1 < length && tune[p + 1] == '+';
    if (sharp) ++p;

    bool takesTime = false;
    if (const int note = NoteNumber(symbol, sharp); note != 0) {
      SendNote(g, g.sound.NoteRegs[static_cast<size_t>(3 * note + g.sound.CurrentOctave - 4)]);
      takesTime = true;
    } else if (!sharp) {
      switch (symbol) {
        case '.':
          takesTime = true;
          break;
        case '@':
          g.sound.CurrentOctave = 1;
          break;
        case '#':
          g.sound.CurrentOctave = 2;
          break;
        case '$':
          g.sound.CurrentOctave = 3;
          break;
        default:
          break;
      }
    }

    const bool lastOfAll = p + 1 == length && passesLeft <= 0;
    if (takesTime && !lastOfAll) {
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
