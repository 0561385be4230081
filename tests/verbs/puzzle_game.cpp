/*
 * Implements the PuzzleGame fixture and the RunCases driver. The constructor installs a message
 * database built from PuzzleMessages, switches to the quiet text mode, starts a new game and saves
 * it for undo. Given then moves the player, applies the assignments and saves again, so a death
 * answered with "undo" returns to the given world. Run clears the per-command flags, calls the
 * handler, lets CarryOut act on the outcome, and returns the result with the new transcript text.
 */
#include "puzzle_game.h"

#include <map>

#include "basic/classic_numbers.h"
#include "parser/parser.h"
#include "shell/shell.h"
#include "support/quiet_text_mode.h"
#include "support/world_text.h"
#include "verbs/puzzle_messages.h"

namespace qv::test {

namespace {

// Built once, as a function-local static: for each message reference, the section gets a ":KEY"
// header line followed by the text "KEY@section". A key already in that section is skipped, so
// repeats in PuzzleMessages give a single entry. For example, NOOPEN1 in section 22 adds
// ":NOOPEN1" and then "NOOPEN1@22".
const std::map<int, std::vector<std::string>>& PuzzleDatabase() {
  static const std::map<int, std::vector<std::string>> sections = [] {
    std::map<int, std::vector<std::string>> s;
    for (const MessageRef& ref : PuzzleMessages()) {
      auto& lines = s[ref.section];
      const std::string keyLine = ":" + ref.key;
      bool present = false;
      for (const std::string& line : lines) present = present || line == keyLine;
      if (present) continue;
      lines.push_back(keyLine);
      lines.push_back(ref.key + "@" + std::to_string(ref.section));
    }
    return s;
  }();
  return sections;
}

}  // namespace

PuzzleGame::PuzzleGame() {
  t.UseMessages(PuzzleDatabase());
  test::UseQuietTextMode(g.settings);
  StartNewGame(g);
  CopyStateForUndo(g);
}

void PuzzleGame::Given(int room, std::string_view assignments) {
  SetCurrentRoom(g, room);
  SetWorld(g, assignments);
  CopyStateForUndo(g);
}

std::pair<int, std::string> PuzzleGame::Run(Handler handler, const std::string& command) {
  // Only transcript text past this offset belongs to this command.
  const size_t before = t.pc.Transcript().size();
  // Both flags are reset so they reflect only this handler and the CarryOut that follows it.
  g.state.worldChanged = false;
  g.state.outcome = CommandOutcome::kNone;
  const int result = handler(g, command);
  CarryOut(g, {g.state.outcome, command});  // as the command loop does
  std::string shown = t.pc.Transcript().substr(before);
  for (char& ch : shown) {
    if (ch == '\n' || ch == '\r') ch = ' ';
  }
  return {result, TrimBlanks(shown)};
}

void PuzzleGame::ExpectWorld(std::string_view assignments) { test::ExpectWorld(g, assignments); }

// A row with an empty `shown` must return 0, print nothing and leave worldChanged false. Any other
// row must return 1, and the outcome must be kDied only for dying rows. Those rows compare only a
// prefix, because the death menu's text follows.
void RunCases(Handler handler, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.command + "\" in room " + std::to_string(c.room) + " given " + c.given);
    PuzzleGame p;
    p.Given(c.room, c.given);
    // The undo answer is queued before the command, so the death menu raised during CarryOut reads
    // it.
    if (c.dies) p.t.pc.Type("u\r");
    const auto [handled, shown] = p.Run(handler, c.command);
    if (c.shown.empty()) {
      EXPECT_EQ(handled, 0);
      EXPECT_EQ(shown, "");
      EXPECT_FALSE(p.g.state.worldChanged);
      continue;
    }
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(p.g.state.outcome, c.dies ? CommandOutcome::kDied : CommandOutcome::kNone);
    if (c.dies) {
      EXPECT_TRUE(shown.starts_with(c.shown)) << shown;
    } else {
      EXPECT_EQ(shown, c.shown);
    }
    p.ExpectWorld(c.after);
  }
}

}  // namespace qv::test
