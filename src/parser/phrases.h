// Phrase rewrites: a way of saying something that the handlers do not understand, rewritten
// into one they do. Rows come from two places and are one mechanism: the normaliser's own
// table (normalise.cpp) and the phrase section of the message database, whose rows are text
// that ParsePhraseRow reads into the same PhraseRow. ApplyPhraseRows is the one matcher.
//
// A row of the phrase section, one a line (the format is described in docs/ARCHITECTURE.md):
//   ROOMS CONDITION => "NEW COMMAND" [stop]
//   26 (begins "TWIRL " or begins "SPIN ") and carried UMBRELLA => "HYPNOTIZE GOATS WITH UMBRELLA"
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game.h"
#include "getdata/message_conditions.h"

namespace qv {

enum class PhraseTestKind {
  kBegins,       // the command begins with the text
  kContains,     // the text occurs anywhere in the command
  kEquals,       // the command is exactly the text
  kVerb,         // IsVerb with the key
  kNames,        // MentionsObject with the object
  kFixture,      // MentionsFixture with the key
  kPreposition,  // HasPreposition with the key
  kCarried,      // the object is carried
  kStateValue,   // StateValue(number) op value, as a "/IFS" condition line tests it
  kLocation,     // ObjectLocation(number) op value, as a "/IFO" condition line tests it
};

struct PhraseTest {
  PhraseTestKind kind;
  std::string text;  // the upper-case text, or the key of a verb, fixture or preposition
  int number = 0;    // the object, or the state value
  TestOperator op = TestOperator::kEqual;
  int32_t value = 0;
};

// Holds when any of its tests holds.
struct PhraseClause {
  PhraseClause(PhraseTest test) : anyOf{std::move(test)} {}  // NOLINT: a lone test is a clause
  explicit PhraseClause(std::vector<PhraseTest> tests) : anyOf(std::move(tests)) {}
  std::vector<PhraseTest> anyOf;
};

struct PhraseRow {
  std::vector<int> rooms;               // the rooms it applies in; empty: every room
  std::vector<PhraseClause> condition;  // holds when every clause holds
  // The new command, case as written. A "*" in it stands for what the player typed after the
  // text of the row's first "begins" test that holds: "GET *" turns "grab the cup" into
  // "GET the cup".
  std::string rewrite;
  bool stop = false;  // a match ends normalisation with the new command
};

// Tries the rows in order against `typed`, the command as it stood after pronoun substitution
// (compared in upper case). Every row whose room and condition hold replaces `command` with its
// rewrite, so a later match replaces an earlier one; the conditions keep testing the command as
// typed, never a rewrite. A matching stop row ends the trial. Answers whether a stop row matched.
bool ApplyPhraseRows(Game& g, std::span<const PhraseRow> rows, const std::string& typed,
                     std::string& command);

// Reads one row of the phrase section (the line's text, descrambled and trimmed). Answers the
// row, or why the line is not one. An object is named by one of its synonyms, exactly.
std::variant<PhraseRow, std::string> ParsePhraseRow(std::string_view text);

// Whether a line of the phrase section is a comment: it begins with "#".
bool IsPhraseComment(std::string_view text);

// The rows of the phrase section of the message database, in file order; lines that are no
// row are passed over. None when the database has no phrase section. The section is read the
// first time and the rows kept with the open database.
const std::vector<PhraseRow>& DatabasePhraseRows(Game& g);

}  // namespace qv
