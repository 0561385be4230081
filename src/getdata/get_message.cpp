// GetMessage: the text of a key in a section of the message database, with its condition
// lines applied to the current game state.
#include <algorithm>

#include "getdata/getdata.h"
#include "getdata/message_conditions.h"
#include "getdata/message_db.h"
#include "world/game_state.h"

namespace qv {

namespace {

double SubjectOf(Game& g, const ConditionTest& test) {
  if (test.subject == TestSubject::kStateValue) {
    if (test.number < 1 || test.number > kTestedStateValues) return 0;
    return StateValue(g, test.number);
  }
  if (test.number < 1 || test.number > kTestedObjects) return 0;
  return ObjectLocation(g, test.number);
}

// Appends one text line: lines are joined with one blank; "~" stands for a blank and "\" for
// a line break (code 13).
void AppendTextLine(std::string& result, std::string line) {
  if (!result.empty()) result += ' ';
  std::replace(line.begin(), line.end(), '~', ' ');
  std::replace(line.begin(), line.end(), '\\', '\r');
  result += line;
}

}  // namespace

std::string GetMessage(Game& g, int section, std::string key) {
  const std::optional<size_t> start = SectionStart(g, section);
  if (!start) return "";
  const MessageDbState& db = g.data.db;
  std::string result;
  // Collect from the key's line; a failed test resumes the search, from where it stands, for
  // the end of its block.
  std::optional<size_t> pos = FindKeyLine(db, *start, key);
  while (pos) {
    std::string_view stored;
    std::optional<std::string> resumeAt;
    while (!resumeAt && ReadDatabaseLine(db, *pos, stored)) {
      if (stored.empty()) continue;
      if (stored[0] == ':') return result;  // the next key ends the text
      std::string text = LineText(stored);
      if (text.empty() || text[0] != '/') {
        AppendTextLine(result, std::move(text));
        continue;
      }
      // Label lines and block ends are passed over; a failed test skips its block.
      const std::optional<ConditionTest> test = ParseConditionTest(text);
      if (test && !TestHolds(test->op, SubjectOf(g, *test), test->value)) resumeAt = BlockEndKey(*test);
    }
    if (!resumeAt) break;
    key = *resumeAt;
    pos = FindKeyLine(db, *pos, key);
  }
  return result;
}

}  // namespace qv
