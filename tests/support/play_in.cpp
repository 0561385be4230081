/*
 * Builds a TestGame on the real data, moves it to the start's room with its carried objects, state
 * values and placed objects, and then either runs one command and keeps only the transcript text
 * that command added, or reads one message. Both results pass through Flattened, so the tests
 * compare single-line text.
 */
#include "support/play_in.h"

#include <gtest/gtest.h>

#include "getdata/getdata.h"
#include "parser/parser.h"
#include "shell/shell.h"
#include "support/quiet_text_mode.h"
#include "support/test_game.h"
#include "textlib/textlib.h"

namespace qv::test {

namespace {

// Turns each CR or LF into a blank, skips a blank when the output is empty or already ends in one,
// and then trims trailing blanks. For example, "a\r\n  b\n" gives "a b".
std::string Flattened(const std::string& text) {
  std::string out;
  for (char ch : text) {
    if (ch == '\n' || ch == '\r') ch = ' ';
    if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += ch;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

void SetUp(TestGame& t, const Start& start) {
  Game& g = t.g;
  t.UseRealData();
  UseQuietTextMode(g.settings);
  StartNewGame(g);
  SetCurrentRoom(g, start.room);
  for (int object : start.carried) SetObjectLocation(g, object, loc::kCarried);
  for (const auto& [n, value] : start.values) SetStateValue(g, n, value);
  for (const auto& [object, location] : start.placed) SetObjectLocation(g, object, location);
  CopyStateForUndo(g);
  SetRoomExits(g, start.room);
}

}  // namespace

Played PlayIn(const Start& start, const std::string& command) {
  TestGame t;
  SetUp(t, start);
  // The transcript length before the command, so that earlier set-up output is cut off.
  const size_t before = t.pc.Transcript().size();
  EXPECT_EQ(RunCommand(t.g, command), CommandOutcome::kNone);
  return {Flattened(t.pc.Transcript().substr(before)), t.g.state.worldChanged};
}

std::string TextIn(const Start& start, int section, const std::string& key) {
  TestGame t;
  SetUp(t, start);
  return Flattened(StripColorCodes(GetMessage(t.g, section, key)));
}

}  // namespace qv::test
