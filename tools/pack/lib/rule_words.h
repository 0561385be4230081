// The words a command rule may name, as the engine's recognisers know them.
#pragma once

#include <memory>
#include <string_view>

namespace qv::pack {

struct RuleWords {
  RuleWords();
  ~RuleWords();

  bool IsVerbKey(std::string_view word) const;
  bool IsFixtureKey(std::string_view word) const;
  // The recognisers offer no list of preposition keys: a preposition word is only checked not
  // to use the "|" form, which only verbs and fixtures have.
  bool IsPrepositionWord(std::string_view word) const;
  // Whether the object recogniser finds an object in a blank followed by the word, as rule
  // matching looks for it.
  bool NamesObject(std::string_view word) const;

 private:
  struct ScratchGame;
  std::unique_ptr<ScratchGame> game_;  // a fresh game whose object words the recogniser reads
};

}  // namespace qv::pack
