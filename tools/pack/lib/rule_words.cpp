#include "rule_words.h"

#include <string>

#include "game.h"
#include "parser/parser.h"
#include "parser/vocabulary.h"
#include "platform/null_platform.h"

namespace qv::pack {

struct RuleWords::ScratchGame {
  NullPlatform pc;
  Game g{pc};
};

RuleWords::RuleWords() : game_(std::make_unique<ScratchGame>()) { StartNewGame(game_->g); }

RuleWords::~RuleWords() = default;

// The key checks read the recognisers' tables rather than the scratch game, yet belong to the
// one object a lint holds and asks every question.
// NOLINTBEGIN(readability-convert-member-functions-to-static): one interface with NamesObject
bool RuleWords::IsVerbKey(std::string_view word) const { return IsKnownVerbKey(word); }

bool RuleWords::IsFixtureKey(std::string_view word) const { return IsKnownFixtureKey(word); }

bool RuleWords::IsPrepositionWord(std::string_view word) const { return !word.starts_with('|'); }
// NOLINTEND(readability-convert-member-functions-to-static)

bool RuleWords::NamesObject(std::string_view word) const {
  return FindMentionedObject(game_->g, " " + std::string(word)) != 0;
}

}  // namespace qv::pack
