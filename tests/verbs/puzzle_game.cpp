#include "puzzle_game.h"

#include <map>
#include <sstream>

#include "basic/classic_numbers.h"
#include "parser/parser.h"
#include "verbs/puzzle_messages.h"

namespace qv::test {

namespace {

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

struct Assignment {
  char kind;  // 'o' object location, 's' state value
  int number;
  int value;
};

std::vector<Assignment> Parse(std::string_view text) {
  std::vector<Assignment> out;
  std::istringstream in{std::string(text)};
  std::string word;
  while (in >> word) {
    const size_t eq = word.find('=');
    if (word.size() < 4 || (word[0] != 'o' && word[0] != 's') || eq == std::string::npos) {
      ADD_FAILURE() << "bad assignment " << word;
      continue;
    }
    out.push_back({word[0], static_cast<int>(ReadNumber(word.substr(1, eq - 1))),
                   static_cast<int>(ReadNumber(word.substr(eq + 1)))});
  }
  return out;
}

}  // namespace

PuzzleGame::PuzzleGame() {
  t.UseMessages(PuzzleDatabase());
  g.settings.DisplayMode = 1;
  g.settings.MsgWidth = 79;
  g.settings.DescWidth = 79;
  g.settings.MusicOn = 0;
  StartNewGame(g);
  CopyStateForUndo(g);
}

void PuzzleGame::Given(int room, std::string_view assignments) {
  SetCurrentRoom(g, room);
  for (const Assignment& a : Parse(assignments)) {
    if (a.kind == 'o') {
      SetObjectLocation(g, a.number, a.value);
    } else {
      SetStateValue(g, a.number, static_cast<float>(a.value));
    }
  }
  CopyStateForUndo(g);
}

std::pair<int, std::string> PuzzleGame::Run(Handler handler, const std::string& command) {
  const size_t before = t.pc.Transcript().size();
  g.state.worldChanged = false;
  g.state.deathMenuRan = false;
  const int result = handler(g, command);
  std::string shown = t.pc.Transcript().substr(before);
  for (char& ch : shown) {
    if (ch == '\n' || ch == '\r') ch = ' ';
  }
  return {result, TrimBlanks(shown)};
}

void PuzzleGame::ExpectWorld(std::string_view assignments) {
  for (const Assignment& a : Parse(assignments)) {
    if (a.kind == 'o') {
      EXPECT_EQ(ObjectLocation(g, a.number), a.value) << "object " << a.number;
    } else {
      EXPECT_EQ(StateValue(g, a.number), static_cast<float>(a.value)) << "state value " << a.number;
    }
  }
}

void RunCases(Handler handler, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.command + "\" in room " + std::to_string(c.room) + " given " + c.given);
    PuzzleGame p;
    p.Given(c.room, c.given);
    if (c.dies) p.t.pc.Type("u\r");
    const auto [handled, shown] = p.Run(handler, c.command);
    if (c.shown.empty()) {
      EXPECT_EQ(handled, 0);
      EXPECT_EQ(shown, "");
      EXPECT_FALSE(p.g.state.worldChanged);
      continue;
    }
    EXPECT_EQ(handled, 1);
    if (c.dies) {
      EXPECT_TRUE(p.g.state.deathMenuRan);
      EXPECT_TRUE(shown.starts_with(c.shown)) << shown;
    } else {
      EXPECT_FALSE(p.g.state.deathMenuRan);
      EXPECT_EQ(shown, c.shown);
    }
    p.ExpectWorld(c.after);
  }
}

}  // namespace qv::test
