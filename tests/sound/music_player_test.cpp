#include <sstream>
#include <string>
#include <vector>

#include "frontends/plain/plain_platform.h"
#include "music_fixture.h"
#include "scheduled_keys.h"
#include "sound/sound.h"

namespace qv::test {
namespace {

struct Expected {
  int note, octave;
  double tick;
};

struct TuneCase {
  const char* tune;
  std::vector<Expected> notes;
  double ticks;  // how long the tune takes
  int octaveAfter;
};

TEST_F(MusicTest, TunesPlayTheirNotesForTwoTicksEach) {
  const TuneCase cases[] = {
      // The last note of the last pass is not held.
      {"#EDC", {{5, 2, 0}, {3, 2, 2}, {1, 2, 4}}, 4, 2},
      {"c+c", {{2, 1, 0}, {1, 1, 2}}, 2, 1},
      {"b+", {}, 0, 1},
      {"e+ x C", {{1, 1, 0}}, 0, 1},
      {"@c..c", {{1, 1, 0}, {1, 1, 6}}, 6, 1},
      {"$a#g+@B", {{10, 3, 0}, {9, 2, 2}, {12, 1, 4}}, 4, 1},
  };
  for (const TuneCase& c : cases) {
    SCOPED_TRACE(c.tune);
    TestGame fresh;
    fresh.UseMessages({{37, ShippedMusicLines()}});
    ReadMusicTables(fresh.g);
    const double start = fresh.pc.Elapsed();
    PlayMusic(fresh.g, 0, 1, c.tune);
    EXPECT_NEAR((fresh.pc.Elapsed() - start) / kTickSeconds, c.ticks, 1e-6);
    EXPECT_EQ(fresh.g.sound.CurrentOctave, c.octaveAfter);
    const auto sent = NotesSent(fresh.pc, start);
    ASSERT_EQ(sent.size(), c.notes.size());
    for (size_t i = 0; i < sent.size(); ++i) {
      EXPECT_EQ(sent[i].tick, c.notes[i].tick);
      EXPECT_NEAR(sent[i].frequency / NoteFrequency(c.notes[i].note, c.notes[i].octave), 1.0, 0.01);
    }
  }
}

TEST_F(MusicTest, EachNoteWritesItsChannelsFifteenRegisters) {
  PlayMusic(g, 0, 1, "CDEFGAB");
  const auto& writes = t.pc.OplWrites();
  ASSERT_EQ(writes.size(), 7U * 15);
  // Consecutive notes sound on different channels, so a note rings on while the next starts.
  const auto sent = NotesSent(t.pc, 0);
  for (size_t i = 1; i < sent.size(); ++i) EXPECT_NE(sent[i].channel, sent[i - 1].channel);
  // The channel's own operator registers, the waveform-select enable, and the key-off that
  // comes before anything else so that a note on a sounding channel starts afresh.
  const int operatorOffset[9] = {0, 1, 2, 8, 9, 10, 16, 17, 18};
  for (size_t i = 0; i < writes.size(); i += 15) {
    const int channel = sent[i / 15].channel;
    const int op = operatorOffset[channel];
    const std::vector<int> expected = {0xB0 + channel, 0x20 + op,      0x23 + op,     0x40 + op,
                                       0x43 + op,      0x60 + op,      0x63 + op,     0x80 + op,
                                       0x83 + op,      0xE0 + op,      0xE3 + op,     0xC0 + channel,
                                       0x01,           0xA0 + channel, 0xB0 + channel};
    for (size_t k = 0; k < 15; ++k)
      EXPECT_EQ(writes[i + k].reg, expected[k]) << "note " << i / 15 << " write " << k;
    EXPECT_EQ(writes[i].value & 0x20, 0);
  }
}

TEST_F(MusicTest, RepeatsPlayTheTuneAgainAndSilentMusicKeepsTheTiming) {
  PlayMusic(g, 3, 1, "CDE");
  EXPECT_EQ(t.pc.OplWrites().size(), 12U * 15);
  const double sounding = t.pc.Elapsed();
  EXPECT_NEAR(sounding / kTickSeconds, 22, 1e-6);

  TestGame quiet;
  quiet.UseMessages({{37, ShippedMusicLines()}});
  ReadMusicTables(quiet.g);
  quiet.g.settings.MusicOn = 0;
  PlayMusic(quiet.g, 3, 1, "CDE");
  EXPECT_TRUE(quiet.pc.OplWrites().empty());
  EXPECT_EQ(quiet.pc.Elapsed(), sounding);
}

TEST_F(MusicTest, AKeyStopsAnInterruptibleTuneAfterTheNextSymbol) {
  struct Case {
    int interruptible;
    size_t notes;
  };
  // Passes of C D E start at ticks 0, 6, 12 and 18; the key comes while D of the second pass
  // is waiting to be read, so that D is the last note of an interruptible tune.
  for (const Case c : {Case{1, 5}, Case{0, 12}}) {
    ScheduledKeysPlatform pc;
    pc.PressAt(7 * kTickSeconds, "x");
    Game game(pc);
    game.sound = g.sound;
    PlayMusic(game, 3, c.interruptible, "CDE");
    EXPECT_EQ(pc.OplWrites().size(), c.notes * 15) << "interruptible " << c.interruptible;
  }
}

TEST_F(MusicTest, MissingTablesSendZeros) {
  TestGame bare;
  bare.UseMessages({{37, {":C0", "176"}}});
  ReadMusicTables(bare.g);
  PlayMusic(bare.g, 0, 1, "D");
  const auto& writes = bare.pc.OplWrites();
  ASSERT_EQ(writes.size(), 15U);
  EXPECT_EQ(writes[0].reg, 176);
  for (const auto& w : writes) EXPECT_EQ(w.value, 0);
}

// The teleprinter hears nothing and cannot cut a tune short, so it skips the tune's time in
// one step; the clock and the octave must end exactly where playing it through leaves them.
TEST_F(MusicTest, AnUnheardTuneEndsWhereAPlayedOneDoes) {
  struct Case {
    const char* tune;
    int repeats;
  };
  const Case cases[] = {{"#EDC", 0}, {"CDE", 3}, {"@c..c", 2}, {"c+", 0}, {"$a#g+@B.", 999},
                        {"b+ x", 5}, {"", 3},    {"D", 0},     {"D", 4},  {"#e$", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tune + std::string(" repeats ") + std::to_string(c.repeats));
    TestGame played;
    played.g.sound = g.sound;
    played.g.sound.CurrentOctave = 3;
    PlayMusic(played.g, c.repeats, 1, c.tune);

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    PlainPlatform plain(in, out, err);
    Game skipped(plain);
    skipped.sound = played.g.sound;
    skipped.sound.CurrentOctave = 3;
    PlayMusic(skipped, c.repeats, 1, c.tune);

    EXPECT_EQ(plain.Elapsed(), played.pc.Elapsed());
    EXPECT_EQ(skipped.sound.CurrentOctave, played.g.sound.CurrentOctave);
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace qv::test
