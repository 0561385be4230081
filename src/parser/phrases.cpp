/*
 * Rewrites a typed command by trying phrase rows against it, and reads those rows from the text
 * lines of the message database's phrase section. Reading goes from SplitWords, which cuts a line
 * into words, to ParsePhraseRow, which checks the row's shape and then has ParseRooms, ParseClause
 * and ParseTest fill in a PhraseRow. Matching goes from ApplyPhraseRows to RowMatches, which
 * checks the room and then every clause through Holds, and then to Rewrite, which fills in the
 * "*". DatabasePhraseRows parses the section once and keeps the rows in the database state for
 * later calls.
 */
#include "parser/phrases.h"

#include <algorithm>
#include <any>
#include <optional>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "getdata/message_db.h"
#include "parser/parser.h"
#include "parser/vocabulary.h"

namespace qv {

namespace {

// ParseRooms accepts only room numbers within this range.
constexpr int kFirstRoom = 1;
constexpr int kLastRoom = 36;
// The key line that the rows follow within the phrase section.
constexpr std::string_view kBlockKey = "PHRASES";

// Text tests compare with the upper-cased command. kCarried looks only at where the object is, not
// at the command. State and location tests apply the row's operator and value the way condition
// lines do.
bool Holds(Game& g, const PhraseTest& t, const std::string& upper) {
  switch (t.kind) {
    case PhraseTestKind::kBegins:
      return upper.starts_with(t.text);
    case PhraseTestKind::kContains:
      return Occurs(upper, t.text);
    case PhraseTestKind::kEquals:
      return upper == t.text;
    case PhraseTestKind::kVerb:
      return IsVerb(g, upper, t.text) != 0;
    case PhraseTestKind::kNames:
      return MentionsObject(g, upper, t.number) != 0;
    case PhraseTestKind::kFixture:
      return MentionsFixture(g, upper, t.text) != 0;
    case PhraseTestKind::kPreposition:
      return HasPreposition(g, upper, t.text) != 0;
    case PhraseTestKind::kCarried:
      return ObjectLocation(g, t.number) == loc::kCarried;
    case PhraseTestKind::kStateValue:
      return TestHolds(t.op, StateValue(g, t.number), t.value);
    case PhraseTestKind::kLocation:
      return TestHolds(t.op, ObjectLocation(g, t.number), t.value);
  }
  // Reached only for a kind outside the enum.
  return false;
}

// What the player typed after the text of the row's first "begins" test, trimmed: what a "*"
// in the rewrite stands for.
std::string RestAfterBeginning(const PhraseRow& row, const std::string& upper, const std::string& typed) {
  // The rows are searched in order for the first "begins" test the command starts with. That
  // text's length cuts the typed text, so the player's case is kept: with "GRAB " and the typed
  // "grab the cup", the result is "the cup".
  for (const PhraseClause& clause : row.condition)
    for (const PhraseTest& t : clause.anyOf)
      if (t.kind == PhraseTestKind::kBegins && upper.starts_with(t.text))
        return TrimBlanks(typed.substr(t.text.size()));
  // When no "begins" test holds, the "*" is replaced by nothing.
  return "";
}

std::string Rewrite(const PhraseRow& row, const std::string& upper, const std::string& typed) {
  const size_t star = row.rewrite.find('*');
  if (star == std::string::npos) return row.rewrite;
  // The rewrite "GET *" with the rest "the cup" gives "GET the cup". Only the first "*" is
  // replaced, and ParsePhraseRow allows no more than one.
  return row.rewrite.substr(0, star) + RestAfterBeginning(row, upper, typed) + row.rewrite.substr(star + 1);
}

bool RowMatches(Game& g, const PhraseRow& row, const std::string& upper) {
  // An empty room list means every room.
  if (!row.rooms.empty() && std::ranges::find(row.rooms, CurrentRoom(g)) == row.rooms.end()) return false;
  // The clauses are joined by AND and the tests inside a clause by OR. A row with no clauses would
  // hold everywhere.
  return std::ranges::all_of(row.condition, [&](const PhraseClause& clause) {
    return std::ranges::any_of(clause.anyOf, [&](const PhraseTest& t) { return Holds(g, t, upper); });
  });
}

// ---- reading a row of the phrase section ----

// The words of a row: a quoted text is one word (kept with its quotes), other words end at
// a blank or a parenthesis, and each parenthesis is a word of its own.
std::optional<std::vector<std::string>> SplitWords(std::string_view text, std::string& error) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == ' ') {
      ++at;
    } else if (c == '"') {
      // The word keeps its quotes, so that IsQuoted can later tell a text from a keyword.
      const size_t close = text.find('"', at + 1);
      if (close == std::string_view::npos) {
        error = "a text in quotes is not closed";
        return std::nullopt;
      }
      words.emplace_back(text.substr(at, close + 1 - at));
      at = close + 1;
    } else if (c == '(' || c == ')') {
      words.emplace_back(1, c);
      ++at;
    } else {
      // A quote also ends a plain word, so has"X" splits into has and "X". The min turns npos into
      // the end of the text.
      const size_t end = std::min(text.find_first_of(" ()\"", at), text.size());
      words.emplace_back(text.substr(at, end - at));
      at = end;
    }
  }
  return words;
}

bool IsQuoted(const std::string& word) {
  return word.size() >= 2 && word.front() == '"' && word.back() == '"';
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// "X" for every room, or room numbers joined by commas: "27,36".
bool ParseRooms(const std::string& word, std::vector<int>& rooms, std::string& error) {
  // "X" leaves the room list empty, which RowMatches reads as every room.
  if (word == "X") return true;
  size_t from = 0;
  // Using <= lets the number after the last comma be read. A trailing comma gives an empty number,
  // hence room 0, which is rejected.
  while (from <= word.size()) {
    const size_t comma = std::min(word.find(',', from), word.size());
    const std::string_view number = std::string_view(word).substr(from, comma - from);
    // With at most two digits, stoi cannot overflow. Anything that is not digits becomes 0 and
    // fails the range check.
    const int room = IsDigits(number) && number.size() <= 2 ? std::stoi(std::string(number)) : 0;
    if (room < kFirstRoom || room > kLastRoom) {
      error = "the rooms are X or room numbers 1 to 36 joined by commas, not " + word;
      return false;
    }
    rooms.push_back(room);
    from = comma + 1;
  }
  return true;
}

// A state or location test written as the message texts' condition lines write it, without
// the "/": "IFS022=1", "IFO023<>0".
bool ParseConditionWord(const std::string& word, PhraseTest& test, std::string& error) {
  // The "/" is added so that the condition-line parser can be reused unchanged.
  const std::string line = "/" + word;
  const std::optional<ConditionTest> parsed = ParseConditionTest(line);
  const bool state = parsed && parsed->subject == TestSubject::kStateValue;
  // The upper limit depends on the subject: state values or objects.
  const int highest = state ? kTestedStateValues : kTestedObjects;
  bool wellFormed = parsed && parsed->op != TestOperator::kNone;
  if (wellFormed) {
    // The operator's position comes from a pointer difference, so opText must point into line
    // itself.
    const auto opAt = static_cast<size_t>(parsed->opText.data() - line.data());
    std::string_view value = std::string_view(line).substr(opAt + parsed->opText.size());
    // A single leading minus is allowed on the value.
    if (value.starts_with('-')) value.remove_prefix(1);
    // The number starts after "/IFS" or "/IFO", which is four characters. For "IFS022=1" the
    // number is "022" and the value is "1".
    const std::string_view number = std::string_view(line).substr(4, opAt - 4);
    wellFormed = IsDigits(number) && number.size() <= 3 && IsDigits(value) && value.size() <= 5 &&
                 parsed->number >= 1 && parsed->number <= highest;
  }
  if (!wellFormed) {
    error =
        "a state or object test is written like IFS022=1 or IFO023<>0 (state values 1 to 50, "
        "objects 1 to 25), not " +
        word;
    return false;
  }
  test = {state ? PhraseTestKind::kStateValue : PhraseTestKind::kLocation, "", parsed->number, parsed->op,
          parsed->value};
  return true;
}

struct TestWord {
  std::string_view word;
  PhraseTestKind kind;
};

// The IFS and IFO words are not listed here: ParseTest handles them before it searches this table.
constexpr TestWord kTestWords[] = {
    {"begins", PhraseTestKind::kBegins},    {"has", PhraseTestKind::kContains},
    {"is", PhraseTestKind::kEquals},        {"verb", PhraseTestKind::kVerb},
    {"names", PhraseTestKind::kNames},      {"fixture", PhraseTestKind::kFixture},
    {"prep", PhraseTestKind::kPreposition}, {"carried", PhraseTestKind::kCarried},
};

constexpr std::string_view kPrepositions[] = {"UNDER", "BEHIND", "INSIDE"};

// The first object, in object order, that has the word as one of its synonyms; 0 when none.
int ObjectCalled(std::string_view word) {
  // The object number is the index plus one. When a synonym is shared, the lowest-numbered object
  // wins.
  for (size_t i = 0; i < kObjectTable.size(); ++i)
    if (std::ranges::find(kObjectTable[i].synonyms, word) != kObjectTable[i].synonyms.end())
      return static_cast<int>(i) + 1;
  return 0;
}

// Reads one test from words[at...]; moves at past it.
bool ParseTest(const std::vector<std::string>& words, size_t& at, PhraseTest& test, std::string& error) {
  const std::string& word = words[at];
  // A condition word carries its own operand, so only that one word is consumed.
  if (word.starts_with("IFS") || word.starts_with("IFO")) {
    ++at;
    return ParseConditionWord(word, test, error);
  }
  const auto* known = std::ranges::find(kTestWords, word, &TestWord::word);
  if (known == std::end(kTestWords)) {
    error = "unknown test " + word + " (begins, has, is, verb, names, fixture, prep, carried, IFS, IFO)";
    return false;
  }
  if (at + 1 >= words.size()) {
    error = word + " needs a word after it";
    return false;
  }
  const std::string& argument = words[at + 1];
  // The position moves past the keyword and its argument before the argument is checked. A failure
  // returns an error anyway.
  at += 2;
  test = {known->kind, argument};
  switch (known->kind) {
    case PhraseTestKind::kBegins:
    case PhraseTestKind::kContains:
    case PhraseTestKind::kEquals:
      // This rejects the empty text "" and any lower-case letter, because Holds compares against
      // the upper-cased command.
      if (!IsQuoted(argument) || argument.size() == 2 || UpperCase(argument) != argument) {
        error = word + " takes a text in quotes, in upper case, as commands are compared: not " + argument;
        return false;
      }
      test.text = argument.substr(1, argument.size() - 2);
      return true;
    case PhraseTestKind::kVerb:
      if (IsKnownVerbKey(argument)) return true;
      error = "unknown verb key " + argument;
      return false;
    case PhraseTestKind::kFixture:
      if (IsKnownFixtureKey(argument)) return true;
      error = "unknown fixture key " + argument;
      return false;
    case PhraseTestKind::kPreposition:
      if (std::ranges::find(kPrepositions, argument) != std::end(kPrepositions)) return true;
      error = "unknown preposition key " + argument + " (UNDER, BEHIND, INSIDE)";
      return false;
    case PhraseTestKind::kNames:
    case PhraseTestKind::kCarried:
      // Both kinds name an object by an exact synonym and store its number.
      test.number = ObjectCalled(argument);
      if (test.number != 0) return true;
      error = "the object word " + argument + " is no synonym of an object";
      return false;
    // These kinds come only from IFS and IFO words, so they never come from the keyword table.
    case PhraseTestKind::kStateValue:
    case PhraseTestKind::kLocation:
      break;
  }
  return false;
}

// A clause: one test, or tests joined by "or" in parentheses.
bool ParseClause(const std::vector<std::string>& words, size_t& at, PhraseRow& row, std::string& error) {
  // A lone test becomes a clause through PhraseClause's implicit constructor.
  if (words[at] != "(") {
    PhraseTest test{};
    if (!ParseTest(words, at, test, error)) return false;
    row.condition.emplace_back(std::move(test));
    return true;
  }
  std::vector<PhraseTest> tests;
  ++at;
  for (;;) {
    if (at >= words.size()) {
      error = "a parenthesis is not closed";
      return false;
    }
    PhraseTest test{};
    if (!ParseTest(words, at, test, error)) return false;
    tests.push_back(std::move(test));
    // The closing parenthesis is checked after each test. Empty parentheses fail in ParseTest as
    // the unknown test ")".
    if (at < words.size() && words[at] == ")") break;
    if (at >= words.size() || words[at] != "or") {
      error = "the tests in parentheses are joined by \"or\"";
      return false;
    }
    ++at;
  }
  // Steps past the ")".
  ++at;
  row.condition.emplace_back(std::move(tests));
  return true;
}

}  // namespace

bool ApplyPhraseRows(Game& g, std::span<const PhraseRow> rows, const std::string& typed,
                     std::string& command) {
  // The command is upper-cased once for all rows. Conditions keep testing the typed text, never an
  // earlier rewrite.
  const std::string upper = UpperCase(typed);
  for (const PhraseRow& row : rows) {
    if (!RowMatches(g, row, upper)) continue;
    command = Rewrite(row, upper, typed);
    if (row.stop) return true;
  }
  return false;
}

std::variant<PhraseRow, std::string> ParsePhraseRow(std::string_view text) {
  std::string error;
  const std::optional<std::vector<std::string>> split = SplitWords(text, error);
  if (!split) return error;
  const std::vector<std::string>& words = *split;
  // Without an arrow, arrowAt equals the word count and afterArrow is 0, so the shape check below
  // rejects the row.
  const auto arrow = std::ranges::find(words, "=>");
  const size_t arrowAt = static_cast<size_t>(arrow - words.begin());
  const size_t afterArrow = words.size() - arrowAt;
  // At least one room word and one condition word must come before the arrow. For 26 carried
  // UMBRELLA => "X" stop, arrowAt is 3 and afterArrow is 3.
  if (arrowAt < 2 || afterArrow < 2 || afterArrow > 3 || !IsQuoted(words[arrowAt + 1]) ||
      (afterArrow == 3 && words.back() != "stop"))
    return std::string(
        "a row reads ROOMS CONDITION => \"NEW COMMAND\", with \"stop\" after it when the "
        "new command ends normalisation");
  PhraseRow row;
  if (!ParseRooms(words[0], row.rooms, error)) return error;
  // The condition words lie between the rooms word and the arrow.
  const std::vector<std::string> condition(words.begin() + 1, arrow);
  for (size_t at = 0; at < condition.size();) {
    if (!ParseClause(condition, at, row, error)) return error;
    if (at < condition.size() && condition[at] != "and")
      return "the tests of a condition are joined by \"and\"";
    // Steps past "and" and rejects a row whose condition ends on it.
    if (at < condition.size() && ++at == condition.size())
      return std::string("\"and\" needs a test after it");
  }
  const std::string& rewrite = words[arrowAt + 1];
  // The quotes are removed from the rewrite, and its case is kept as written.
  row.rewrite = rewrite.substr(1, rewrite.size() - 2);
  if (TrimBlanks(row.rewrite).empty()) return std::string("the new command is empty");
  if (std::ranges::count(row.rewrite, '*') > 1) return std::string("a new command holds at most one \"*\"");
  row.stop = afterArrow == 3;
  return row;
}

bool IsPhraseComment(std::string_view text) { return text.starts_with('#'); }

const std::vector<PhraseRow>& DatabasePhraseRows(Game& g) {
  std::any& kept = g.data.db.phraseRows;
  // Later calls return the rows already kept.
  if (const auto* rows = std::any_cast<std::vector<PhraseRow>>(&kept)) return *rows;
  std::vector<PhraseRow> rows;
  const std::optional<size_t> start = SectionStart(g, section::kPhrases);
  const MessageDbState& db = g.data.db;
  std::optional<size_t> pos = start ? FindKeyLine(db, *start, kBlockKey) : std::nullopt;
  std::string_view stored;
  while (pos && ReadDatabaseLine(db, *pos, stored)) {
    if (stored.empty()) continue;
    // A line starting with ':' ends the section.
    if (stored[0] == ':') break;
    const std::string text = LineText(stored);
    if (IsPhraseComment(text)) continue;
    // A line that does not parse is passed over without a message.
    if (auto row = ParsePhraseRow(text); std::holds_alternative<PhraseRow>(row))
      rows.push_back(std::move(std::get<PhraseRow>(row)));
  }
  // The list is stored even when it is empty, so a missing section is not searched for again.
  kept = std::move(rows);
  return std::any_cast<std::vector<PhraseRow>&>(kept);
}

}  // namespace qv
