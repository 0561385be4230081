// The reader's aids: speech of each new piece of the text stream, its keys, and the re-read view.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontends/reader/narrator.h"
#include "frontends/reader/reader_aids.h"
#include "frontends/reader/reread_view.h"
#include "platform/platform.h"
#include "support/test_game.h"

namespace qv {
namespace {

// Speech that notes what it was asked: "say:TEXT" and "stop".
struct NotedSpeech : SpeechOutput {
  // Holds a reference to the caller's vector rather than a copy, so the vector must outlive this
  // object; SpeakingNarrator passes its own log, so the test reads back exactly what the narrator
  // asked of speech.
  explicit NotedSpeech(std::vector<std::string>& noted) : log(noted) {}
  void Say(std::string_view utf8) override { log.push_back("say:" + std::string(utf8)); }
  void Stop() override { log.push_back("stop"); }
  std::vector<std::string>& log;
};

// Wraps a Narrator whose speech factory hands out NotedSpeech while available is true, and
// otherwise fills why and returns nullptr so speech fails; each notice the narrator gives only
// bumps notices.
struct SpeakingNarrator {
  std::vector<std::string> log;
  int notices = 0;
  bool available = true;
  // n is declared after log, notices and available, so those members are already built when the
  // lambdas capture this.
  Narrator n{[this](std::string& why) -> std::unique_ptr<SpeechOutput> {
               if (available) return std::make_unique<NotedSpeech>(log);
               why = "speech-dispatcher is not running";
               return nullptr;
             },
             [this](const std::string&) { ++notices; }};
};

// One-byte strings made from the reader's control keys, so TakeKey gets them in the same form as a
// typed key.
const std::string kCtrlT(1, reader_key::kToggleSpeech), kCtrlR(1, reader_key::kRepeatReply);

// Only what arrives after SetSpeech(true) is spoken, and only at Idle, as one utterance; Ctrl-R
// stops and repeats the last utterance, and Ctrl-T stops and then announces the new state.
TEST(Narrator, SpeaksEachPieceWhenTheGameWaitsAndItsKeysStopAndRepeat) {
  SpeakingNarrator s;
  s.n.Heard("before speech\n");  // kept for re-reading, never spoken
  s.n.SetSpeech(true);
  s.n.Heard("You pick up the cup.\n");
  s.n.Heard("Your Command: ");
  s.n.Idle();
  s.n.Idle();                      // nothing new: nothing said
  EXPECT_FALSE(s.n.TakeKey("l"));  // typing stops the speech; the game gets the key
  EXPECT_TRUE(s.n.TakeKey(kCtrlR));
  EXPECT_TRUE(s.n.TakeKey(kCtrlT));
  s.n.Heard("Not spoken.\n");
  s.n.Idle();
  EXPECT_TRUE(s.n.TakeKey(kCtrlT));
  // The pieces heard since speech came on form one utterance; "l" adds only a stop, while Ctrl-R
  // adds a stop and the repeat. Ctrl-T gives a stop and "Speech off.", and the second Ctrl-T gives
  // "Speech on." with no stop, because nothing was speaking.
  const std::vector<std::string> expected = {"say:You pick up the cup.\nYour Command: ",
                                             "stop",
                                             "stop",
                                             "say:You pick up the cup.\nYour Command: ",
                                             "stop",
                                             "say:Speech off.",
                                             "say:Speech on."};
  EXPECT_EQ(s.log, expected);
  // The transcript keeps every piece in order, spoken or not, with no separators added.
  EXPECT_EQ(s.n.Transcript(), "before speech\nYou pick up the cup.\nYour Command: Not spoken.\n");
}

// The factory fails on every attempt: SetSpeech and two toggles, yet the notice comes only once,
// speech stays off, and nothing reaches the log.
TEST(Narrator, WithoutSpeechDispatcherItSaysSoOnceAndPlaysOnSilently) {
  SpeakingNarrator s;
  s.available = false;
  s.n.SetSpeech(true);
  EXPECT_TRUE(s.n.TakeKey(kCtrlT));
  EXPECT_TRUE(s.n.TakeKey(kCtrlT));
  s.n.Heard("A room.\n");
  s.n.Idle();
  EXPECT_FALSE(s.n.TakeKey("x"));
  EXPECT_FALSE(s.n.SpeechOn());
  EXPECT_EQ(s.notices, 1);
  EXPECT_TRUE(s.log.empty());
}

// Rows and columns are 1-based; trailing blanks are trimmed so rows compare against plain text.
std::string Row(const TextScreen& screen, int row) {
  std::string text;
  for (int c = 1; c <= TextScreen::kCols; ++c) text += static_cast<char>(screen.At(row, c).ch);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST(ReReadView, ShowsTheEndScrollsWrapsAndCloses) {
  std::string transcript;
  for (int i = 1; i <= 40; ++i) transcript += "line " + std::to_string(i) + "\n";
  transcript += std::string(70, 'a') + " " + std::string(20, 'b') + "\n";  // wraps at the blank
  ReReadView view;
  view.Open(transcript);
  ASSERT_TRUE(view.IsOpen());
  const TextScreen& s = view.Screen();
  EXPECT_NE(Row(s, 1).find("Escape closes"), std::string::npos);
  EXPECT_EQ(Row(s, 23), std::string(70, 'a'));
  EXPECT_EQ(Row(s, 24), std::string(20, 'b'));
  EXPECT_EQ(Row(s, 25), " Lines 20 to 42 of 42. W writes them all to a text file.");
  view.Key(key::Extended(key::kScanHome));
  EXPECT_EQ(Row(s, 2), "line 1");
  view.Key(key::Extended(key::kScanUp));  // already at the top
  view.Key(key::Extended(key::kScanDown));
  EXPECT_EQ(Row(s, 2), "line 2");
  view.Key(key::Extended(key::kScanPageDown));
  EXPECT_EQ(Row(s, 25), " Lines 20 to 42 of 42. W writes them all to a text file.")
      << "no further than the end";
  view.Key(std::string(1, key::kEscape));
  EXPECT_FALSE(view.IsOpen());
}

// W in the re-read view writes the whole transcript into a new file beside the saved games and
// says where; the view stays open.
TEST(ReaderAids, WInTheReReadViewWritesTheTranscriptBesideTheSaves) {
  // TestGame supplies the platform and a temporary folder, t.dir, which serves as the save folder
  // the transcript is written into.
  test::TestGame t;
  ReaderAids aids(t.pc);
  aids.Heard("You pick up the cup.\n");
  ASSERT_TRUE(aids.TakeKey(std::string(1, reader_key::kReRead)));
  ASSERT_TRUE(aids.TakeKey("w"));
  ASSERT_NE(aids.Overlay(), nullptr);
  // The status row, the last row, holds the note saying where the file went.
  const std::string status = Row(*aids.Overlay(), TextScreen::kRows);
  std::vector<std::filesystem::path> written;
  for (const auto& entry : std::filesystem::directory_iterator(t.dir))
    if (entry.path().filename().string().starts_with("quorvex-transcript-")) written.push_back(entry.path());
  ASSERT_EQ(written.size(), 1U);
  // The note is cut to the screen's width, because the temporary path can be long.
  EXPECT_EQ(status, (" Written to " + written[0].string() + ".").substr(0, TextScreen::kCols));
  std::ifstream in(written[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "You pick up the cup.\n");
  // Any key in the view replaces the note with the usual line count.
  aids.TakeKey(key::Extended(key::kScanUp));  // the note gives way to the line count
  EXPECT_NE(Row(*aids.Overlay(), TextScreen::kRows).find("W writes them all"), std::string::npos);
}

}  // namespace
}  // namespace qv
