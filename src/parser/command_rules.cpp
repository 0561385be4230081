#include "parser/command_rules.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "getdata/message_db.h"
#include "getdata/scramble.h"
#include "graphics/graphics.h"
#include "parser/parser.h"

namespace qv {

namespace {

// A rule line holds six words separated by single blanks; the sixth, the reply's key, is the
// rest of the line after the fifth blank.
struct CommandRule {
  std::string verb;
  std::string preposition;
  std::string fixture1;
  std::string fixture2;
  std::string object;
  std::string key;
};

constexpr int kWordsBeforeKey = 5;

// Splits a rule line; a line with fewer than five blanks is no rule.
std::optional<CommandRule> SplitRule(std::string_view text) {
  std::array<std::string_view, kWordsBeforeKey> words;
  for (std::string_view& word : words) {
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    word = text.substr(0, blank);
    text.remove_prefix(blank + 1);
  }
  return CommandRule{std::string(words[0]), std::string(words[1]), std::string(words[2]),
                     std::string(words[3]), std::string(words[4]), std::string(text)};
}

// "X" stands for anything.
bool IsAny(const std::string& word) { return word == "X"; }

// A word written with a leading bar is matched as text rather than through the vocabulary.
bool IsLiteral(const std::string& word) { return !word.empty() && word[0] == '|'; }

bool VerbMatches(Game& g, const std::string& command, const std::string& word) {
  if (IsVerb(g, command, word) == 1) return true;
  return IsLiteral(word) && (command + " ").starts_with(UpperCase(word.substr(1)) + " ");
}

// A look rule that names no preposition describes the thing. A look under or behind it is a
// search, which only a rule naming UNDER or BEHIND answers (in the end, a rule of every room
// that finds nothing there), never the thing's description.
bool PrepositionMatches(Game& g, const std::string& command, const CommandRule& rule) {
  if (UpperCase(rule.preposition) != "X") return HasPreposition(g, command, rule.preposition) == 1;
  const bool searches = HasPreposition(g, command, "UNDER") == 1 || HasPreposition(g, command, "BEHIND") == 1;
  return !searches || IsVerb(g, command, "LOOK") == 0;
}

// The first fixture's literal is looked for as written, the second's in upper case. A fixture
// the rule names becomes what IT refers to.
bool FixtureMatches(Game& g, const std::string& command, const std::string& word, bool literalUpper) {
  if (IsAny(word)) return true;
  bool found = MentionsFixture(g, command, word) == 1;
  if (!found && IsLiteral(word)) {
    const std::string rest = word.substr(1);
    found = command.find(" " + (literalUpper ? UpperCase(rest) : rest)) != std::string::npos;
  }
  if (found) SetPronounReferent(g, word);
  return found;
}

// The object the word names must be named by the command and carried.
bool ObjectMatches(Game& g, const std::string& command, const std::string& word) {
  if (IsAny(word)) return true;
  const int object = FindMentionedObject(g, " " + word);
  const bool found =
      object != 0 && MentionsObject(g, command, object) == 1 && ObjectLocation(g, object) == loc::kCarried;
  if (found) SetPronounReferent(g, word);
  return found;
}

// The words are tested in order and the first that fails ends the test, so the recognisers
// run (and leave their pronoun referents) only as far as the rule gets.
bool RuleMatches(Game& g, const CommandRule& rule, const std::string& command) {
  return VerbMatches(g, command, rule.verb) && PrepositionMatches(g, command, rule) &&
         FixtureMatches(g, command, rule.fixture1, false) &&
         FixtureMatches(g, command, rule.fixture2, true) && ObjectMatches(g, command, rule.object);
}

bool IsKeyLine(std::string_view stored) { return !stored.empty() && stored[0] == ':'; }

// The offset just after the first ":SUPPORT" key line at or after pos. The search runs on
// past the section, so a section without rules of its own uses the next block in the file.
std::optional<size_t> FindRuleBlock(const MessageDbState& db, size_t pos) {
  std::string_view stored;
  while (ReadDatabaseLine(db, pos, stored))
    if (IsKeyLine(stored) && UpperCase(LineText(stored)) == ":SUPPORT") return pos;
  return std::nullopt;
}

// Calls visit with each non-empty stored line from pos up to the next key line or the end of
// the file; stops early when visit answers true, and answers whether it did.
template <typename Visit>
bool VisitBlock(const MessageDbState& db, size_t pos, Visit visit) {
  std::string_view stored;
  while (ReadDatabaseLine(db, pos, stored)) {
    if (stored.empty()) continue;
    if (IsKeyLine(stored)) return false;
    if (visit(stored)) return true;
  }
  return false;
}

std::string WithoutTrailingBlanks(std::string line) {
  const size_t end = line.find_last_not_of(' ');
  line.erase(end == std::string::npos ? 0 : end + 1);
  return line;
}

// Copies the walkthrough lines (descrambled, trailing blanks removed, CR LF line ends) into the
// walkthrough file. The file is created only when it does not exist yet, so a file the player
// already has is never touched; a file that cannot be written is given up quietly (the
// platform removes one left half-written, so that a later start can write it whole).
void WriteWalkthrough(Game& g, size_t start) {
  std::string text;
  VisitBlock(g.data.db, start, [&](std::string_view stored) {
    text += WithoutTrailingBlanks(scramble::DescrambleLine(stored)) + "\r\n";
    return false;
  });
  g.platform->CreateNewFile(g.platform->SavePath(kWalkthroughFile), text);
}

}  // namespace

int ApplyCommandRules(Game& g, int section, std::string command) {
  const std::optional<size_t> start = SectionStart(g, section);
  if (!start) return 0;
  if (section == section::kWalkthrough) {
    WriteWalkthrough(g, *start);
    return 0;
  }
  const std::optional<size_t> block = FindRuleBlock(g.data.db, *start);
  if (!block) return 0;
  std::string key;
  const bool matched = VisitBlock(g.data.db, *block, [&](std::string_view stored) {
    const std::optional<CommandRule> rule = SplitRule(LineText(stored));
    if (!rule || !RuleMatches(g, *rule, command)) return false;
    key = rule->key;
    return true;
  });
  if (!matched) return 0;
  ShowReply(g, ChooseReply(g, section, key));
  return 1;
}

// A reply KEY can have further wordings under KEY_2, KEY_3 and so on (a person's answers to
// questions they have no answer for); builds that know no wordings show the first.
std::string ChooseReply(Game& g, int section, const std::string& key) {
  constexpr int kMostVariants = 9;
  std::vector<std::string> replies = {GetMessage(g, section, key)};
  for (int n = 2; n <= kMostVariants; ++n) {
    std::string variant = GetMessage(g, section, key + "_" + std::to_string(n));
    if (variant.empty()) break;
    replies.push_back(std::move(variant));
  }
  if (replies.size() == 1) return replies[0];
  return replies[static_cast<size_t>(g.rng.Between(0, static_cast<int>(replies.size()) - 1))];
}

}  // namespace qv
