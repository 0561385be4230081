// A game whose synthesizer tables come from the shipped music data, and a look at the notes
// it sent: each note is fifteen register writes, the last one keying the channel on.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "sound/sound.h"
#include "support/test_game.h"

namespace qv::test {

inline std::vector<std::string> ShippedMusicLines() {
  const char* source = std::getenv("QUORVEX_SOURCE_DIR");
  std::ifstream in(std::string(source != nullptr ? source : ".") + "/data/messages/37-music.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct PlayedNote {
  double tick;       // when it was sent, in clock ticks from the first write of the capture
  double frequency;  // Hz, from the block and frequency number the note wrote
  int channel;
};

// The notes in a capture, checked to be whole groups of fifteen writes that end in a key-on.
inline std::vector<PlayedNote> NotesSent(const HeadlessPlatform& pc, double startTime) {
  const auto& writes = pc.OplWrites();
  EXPECT_EQ(writes.size() % 15, 0U);
  std::vector<PlayedNote> notes;
  for (size_t i = 0; i + 15 <= writes.size(); i += 15) {
    const auto& low = writes[i + 13];
    const auto& keyOn = writes[i + 14];
    EXPECT_EQ(keyOn.value & 0x20, 0x20);
    EXPECT_EQ(keyOn.reg - 0xB0, low.reg - 0xA0);
    const int fnum = ((keyOn.value & 3) << 8) | low.value;
    const int block = (keyOn.value >> 2) & 7;
    notes.push_back({std::round((writes[i].time - startTime) / kTickSeconds),
                     fnum * 49716.0 / std::pow(2.0, 20 - block), keyOn.reg - 0xB0});
  }
  return notes;
}

// Equal temperament: note 1..12 of octave 1..3, octave 1 starting at middle C.
inline double NoteFrequency(int note, int octave) {
  return 261.63 * std::pow(2.0, (note - 1) / 12.0 + (octave - 1));
}

class MusicTest : public ::testing::Test {
 protected:
  MusicTest() {
    t.UseMessages({{37, ShippedMusicLines()}});
    g.settings.DisplayMode = display::kText;
    ReadMusicTables(g);
  }

  TestGame t;
  Game& g = t.g;
};

}  // namespace qv::test
