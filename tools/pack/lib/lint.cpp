#include "lint.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "getdata/message_conditions.h"
#include "phrase_lint.h"
#include "rule_words.h"
#include "world/world.h"

namespace qv::pack {

namespace {

constexpr int kRuleWords = 6;

// Where a key or label line of a section is, and whether its text holds a line to show.
struct KeyDefinition {
  int line = 0;
  bool hasText = false;
};

// What the checks of one section leave for the checks across sections.
struct SectionSummary {
  std::map<std::string, KeyDefinition> keys;  // by key in upper case
  bool hasRuleBlock = false;
};

struct Reporter {
  std::string file;
  std::vector<SourceProblem>& problems;
  void operator()(int line, std::string message) const {
    problems.push_back({file, line, std::move(message)});
  }
};

bool IsKeyLine(std::string_view stored) { return !stored.empty() && stored[0] == ':'; }

// The key a key or label line names (its text less the ":" or "/", in upper case).
std::string KeyOf(std::string_view text) { return UpperCase(text.substr(1)); }

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// "ENDS12", "ENDO3": the key of a block end.
bool IsBlockEndKey(std::string_view key) {
  return (key.starts_with("ENDS") || key.starts_with("ENDO")) && IsDigits(key.substr(4));
}

bool IsTestTag(std::string_view text) {
  const std::string tag = UpperCase(text.substr(1, 3));
  return tag == "IFS" || tag == "IFO";
}

// A key or label line that starts a text: not a test and not a block end.
bool StartsText(std::string_view stored, std::string_view text) {
  if (stored.empty() || (stored[0] != ':' && stored[0] != '/')) return false;
  return stored[0] == ':' || (!IsTestTag(text) && !IsBlockEndKey(KeyOf(text)));
}

// Whether the text that starts after line index `from` has a line to show before the next key
// line ends it (labels and tests are passed over).
bool TextFollows(const std::vector<std::string>& lines, size_t from) {
  for (size_t i = from + 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    if (IsKeyLine(lines[i])) return false;
    const std::string text = TrimBlanks(lines[i]);
    if (!text.empty() && text[0] != '/') return true;
  }
  return false;
}

SectionSummary CollectKeys(const std::vector<std::string>& lines, const Reporter& report) {
  SectionSummary summary;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string text = TrimBlanks(lines[i]);
    if (!StartsText(lines[i], text)) continue;
    const int line = static_cast<int>(i) + 1;
    const std::string key = KeyOf(text);
    if (key == "SUPPORT" && IsKeyLine(lines[i])) summary.hasRuleBlock = true;
    const auto [at, added] = summary.keys.try_emplace(key, KeyDefinition{line, TextFollows(lines, i)});
    if (!added)
      report(line, "key " + key + " is already defined at line " + std::to_string(at->second.line) +
                       " of this section; this one is never found");
  }
  return summary;
}

std::string SubjectName(const ConditionTest& test) {
  return test.subject == TestSubject::kStateValue ? "state value" : "object";
}

void LintTest(const ConditionTest& test, std::string_view text, int line, const Reporter& report) {
  const int highest = test.subject == TestSubject::kStateValue ? kTestedStateValues : kTestedObjects;
  if (test.number < 1 || test.number > highest)
    report(line, "there is no " + SubjectName(test) + " " + std::to_string(test.number) + " (1 to " +
                     std::to_string(highest) + "): the test reads 0");
  if (test.op == TestOperator::kNone) {
    report(line, "no comparison operator (>=, <=, <>, !=, >, <, =): the test never holds");
    return;
  }
  // The number is read from characters 5 to 7 only; anything between it and the operator, or
  // digits beyond character 7, would be read differently from how it looks.
  const auto opAt = static_cast<size_t>(test.opText.data() - text.data());
  std::string digits;
  bool onlyDigits = opAt >= 4;
  for (char c : text.substr(4, opAt >= 4 ? opAt - 4 : 0)) {
    if (c >= '0' && c <= '9')
      digits += c;
    else if (c != ' ')
      onlyDigits = false;
  }
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  if (!onlyDigits || digits.empty() || digits != std::to_string(test.number))
    report(line,
           "the " + SubjectName(test) + " number is written in characters 5 to 7, followed by the operator");
  // The value is read from the 6 characters after the operator.
  const std::string_view rest = text.substr(opAt + test.opText.size());
  std::string_view value = rest.substr(std::min(rest.find_first_not_of(' '), rest.size()));
  if (value.starts_with('-')) value.remove_prefix(1);
  if (rest.size() > 6 || !IsDigits(value))
    report(line,
           "the value is a whole number (digits, an optional minus) in the 6 characters after the operator");
}

// An open block: the test that opened it and the key of its end.
struct OpenBlock {
  std::string endKey;
  int line;
  std::string subject;
};

void CloseBlocks(std::vector<OpenBlock>& open, std::string_view where, const Reporter& report) {
  for (const OpenBlock& block : open)
    report(block.line, "the block of this test is not closed (/" + block.endKey + ") " + std::string(where));
  open.clear();
}

// A line of a text that begins with "/": a test, a block end or a label.
void LintSlashLine(std::string_view text, int line, std::vector<OpenBlock>& open, const Reporter& report) {
  if (const std::optional<ConditionTest> test = ParseConditionTest(text)) {
    LintTest(*test, text, line, report);
    const std::string endKey = BlockEndKey(*test);
    for (const OpenBlock& block : open) {
      if (block.endKey == endKey) {
        report(line, "a test of the same " + block.subject + " inside the block opened at line " +
                         std::to_string(block.line) + ": the first /" + endKey + " would end both");
        return;
      }
    }
    open.push_back({endKey, line, SubjectName(*test) + " " + std::to_string(test->number)});
    return;
  }
  if (IsTestTag(text)) {
    report(line, "condition tags are written in upper case (IFS, IFO): this line is read as a label");
    return;
  }
  const std::string key = KeyOf(text);
  if (!IsBlockEndKey(key)) return;  // a label: another text begins here
  for (auto block = open.begin(); block != open.end(); ++block) {
    if (block->endKey == key) {
      open.erase(block);
      return;
    }
  }
  report(line, "block end /" + key + " has no open test of that number in this text");
}

void LintRuleLine(std::string_view text, int line, const SectionSummary& summary, const RuleWords& words,
                  const Reporter& report) {
  std::vector<std::string_view> word;
  size_t from = 0;
  while (word.size() < kRuleWords - 1) {
    const size_t blank = text.find(' ', from);
    if (blank == std::string_view::npos) break;
    word.push_back(text.substr(from, blank - from));
    from = blank + 1;
  }
  bool emptyWord = false;
  for (std::string_view w : word) emptyWord = emptyWord || w.empty();
  if (word.size() < kRuleWords - 1 || emptyWord) {
    report(line,
           "a rule is six words separated by single blanks: verb, preposition, fixture, fixture, "
           "object, reply key");
    return;
  }
  const std::string_view key = text.substr(from);
  const auto barWord = [](std::string_view w) { return w.size() > 1 && w[0] == '|'; };
  if (!barWord(word[0]) && !words.IsVerbKey(word[0]))
    report(line, "unknown verb key " + std::string(word[0]));
  if (UpperCase(word[1]) != "X" && !words.IsPrepositionWord(word[1]))
    report(line, "the preposition word " + std::string(word[1]) + " has no \"|\" form");
  for (size_t k = 2; k <= 3; ++k)
    if (word[k] != "X" && !barWord(word[k]) && !words.IsFixtureKey(word[k]))
      report(line, "unknown fixture key " + std::string(word[k]));
  if (word[4] != "X" && !words.NamesObject(word[4]))
    report(line, "the object word " + std::string(word[4]) + " names no object");
  if (!summary.keys.contains(UpperCase(key)))
    report(line, "the reply key " + std::string(key) + " is not a key of this section");
}

// The lines of a section other than the walkthrough, line by line.
SectionSummary LintSection(const std::vector<std::string>& lines, const RuleWords& words,
                           const Reporter& report) {
  SectionSummary summary = CollectKeys(lines, report);
  // Lines before the first key line belong to the text that runs on from the sections before.
  enum class Reading { kText, kRules } reading = Reading::kText;
  std::vector<OpenBlock> open;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& stored = lines[i];
    const int line = static_cast<int>(i) + 1;
    if (stored.empty()) continue;
    const std::string text = TrimBlanks(stored);
    if (stored[0] == ' ' && !text.empty() && (text[0] == ':' || text[0] == '/')) {
      report(line, "blanks before \"" + text.substr(0, 1) +
                       "\": such a line is never found as a key, label or block end");
      continue;
    }
    if (IsKeyLine(stored)) {
      CloseBlocks(open, "before the key line at line " + std::to_string(line), report);
      const std::string key = KeyOf(text);
      if (IsBlockEndKey(key))
        report(line, "a block end is written /" + key + ": a key line :" + key + " ends the whole text");
      reading = key == "SUPPORT" ? Reading::kRules : Reading::kText;
      continue;
    }
    switch (reading) {
      case Reading::kRules:
        LintRuleLine(text, line, summary, words, report);
        break;
      case Reading::kText:
        if (!text.empty() && text[0] == '/') LintSlashLine(text, line, open, report);
        break;
    }
  }
  CloseBlocks(open, "by the end of the section", report);
  return summary;
}

void LintWalkthrough(const std::vector<std::string>& lines, const Reporter& report) {
  bool any = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    any = true;
    if (IsKeyLine(lines[i]))
      report(static_cast<int>(i) + 1,
             "a line beginning with \":\" ends the walkthrough: the lines after it are "
             "never written");
  }
  if (!any) report(0, "the walkthrough is missing: this section holds no line");
}

const std::vector<std::string>& LinesOfSection(const MessageSources& sources, int section) {
  static const std::vector<std::string> kNone;
  const auto found = sources.sections.find(section);
  return found == sources.sections.end() ? kNone : found->second.lines;
}

// The index of the first or last non-empty line, if any.
std::optional<size_t> FirstLine(const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty()) return i;
  return std::nullopt;
}
std::optional<size_t> LastLine(const std::vector<std::string>& lines) {
  for (size_t i = lines.size(); i-- > 0;)
    if (!lines[i].empty()) return i;
  return std::nullopt;
}

// A section has no end mark: the text being read when a section ends runs on into the lines
// that open the next one. Where a section opens with lines other than a key line (the
// walkthrough always does), the section before must end with a key line of its own, not
// with a text or a rule block.
void LintRunOn(const MessageSources& sources, std::vector<SourceProblem>& problems) {
  for (int section = 1; section < kMessageSections; ++section) {
    const std::vector<std::string>& lines = LinesOfSection(sources, section);
    const std::optional<size_t> first = FirstLine(lines);
    if (!first || IsKeyLine(lines[*first])) continue;
    for (int before = section - 1; before >= 0; --before) {
      const std::vector<std::string>& previous = LinesOfSection(sources, before);
      const std::optional<size_t> last = LastLine(previous);
      if (!last) continue;
      const bool ended = IsKeyLine(previous[*last]) && KeyOf(TrimBlanks(previous[*last])) != "SUPPORT";
      if (!ended)
        problems.push_back({FileOf(sources, before), static_cast<int>(*last) + 1,
                            "the last text of this section runs on into the opening lines of " +
                                FileOf(sources, section) +
                                ": end this section with a key line of its own (such as :END)"});
      break;
    }
  }
}

}  // namespace

std::vector<SourceProblem> LintPhrases(const MessageSources& sources) {
  std::vector<SourceProblem> problems;
  const Reporter report{FileOf(sources, section::kPhrases), problems};
  for (auto& [line, message] : LintPhraseSection(LinesOfSection(sources, section::kPhrases)))
    report(line, std::move(message));
  return problems;
}

std::vector<SourceProblem> LintMessages(const MessageSources& sources,
                                        const std::vector<MessageRef>& required) {
  std::vector<SourceProblem> problems;
  const RuleWords words;
  std::map<int, SectionSummary> summaries;
  for (int section = 0; section < kMessageSections; ++section) {
    const Reporter report{FileOf(sources, section), problems};
    const std::vector<std::string>& lines = LinesOfSection(sources, section);
    if (section == section::kWalkthrough) {
      LintWalkthrough(lines, report);
      continue;
    }
    if (section == section::kPhrases) {
      for (SourceProblem& problem : LintPhrases(sources)) problems.push_back(std::move(problem));
      continue;
    }
    const SectionSummary& summary = summaries[section] = LintSection(lines, words, report);
    const bool needsRules = (section >= 1 && section <= kRoomCount) || section == section::kGlobalRules;
    if (needsRules && !summary.hasRuleBlock)
      report(0, "no :SUPPORT rule block: the rules of a later section would answer here");
  }
  LintRunOn(sources, problems);
  for (const MessageRef& ref : required) {
    const Reporter report{FileOf(sources, ref.section), problems};
    const auto& keys = summaries[ref.section].keys;
    const auto found = keys.find(UpperCase(ref.key));
    if (found == keys.end())
      report(0, "missing " + ref.key + ": the engine fetches it from this section");
    else if (!found->second.hasText)
      report(found->second.line, "the text of " + ref.key + " is empty");
  }
  std::stable_sort(problems.begin(), problems.end(), [](const SourceProblem& a, const SourceProblem& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return problems;
}

}  // namespace qv::pack
