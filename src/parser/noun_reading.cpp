/*
 * Finds every object and scenery name in an upper-cased command, then drops any name overlapped by
 * a better name of another owner. ReadNames gathers hits from each object's synonyms, from display
 * names and from the room's NOUNS; the last two count only where they begin a word. A scenery
 * noun's owner is the object it names, or 0 when it names none. StandingNames keeps one reading
 * per room and command in the parser state, so the three public queries share it rather than
 * reading the command again.
 */
#include "parser/noun_reading.h"

#include <algorithm>
#include <cctype>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "world/game_state.h"

namespace qv {

namespace {

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

void AddHits(const std::string& upper, const std::string& name, int owner, int word, bool onlyAtWordStart,
             std::vector<NameHit>& hits) {
  if (name.empty()) return;
  // The search restarts one past each hit, so overlapping occurrences all count: "AA" in "AAA" is
  // found at 0 and at 1.
  for (size_t at = upper.find(name); at != std::string::npos; at = upper.find(name, at + 1)) {
    const bool wordStart = at == 0 || !IsWordCharacter(upper[at - 1]);
    if (onlyAtWordStart && !wordStart) continue;
    hits.push_back({at, at + name.size(), owner, word, wordStart});
  }
}

// Whether hit a beats hit b where they overlap: a name that begins a word beats one that starts
// inside a word, and then the longer name wins.
bool Beats(const NameHit& a, const NameHit& b) {
  // Hits whose word start and length are the same beat neither way, so both stand; this is how
  // "key" names both keys.
  if (a.wordStart != b.wordStart) return a.wordStart;
  return a.end - a.begin > b.end - b.begin;
}

bool Overlap(const NameHit& a, const NameHit& b) { return a.begin < b.end && b.begin < a.end; }

// Every name the command holds, weighed: a name overlapped by a better name of another owner
// drops out.
std::vector<NameHit> ReadNames(Game& g, const std::string& upper) {
  std::vector<NameHit> hits;
  for (int object = 1; object <= ObjectCount(g); ++object) {
    for (int k = 1; k <= kSynonymsPerObject; ++k)
      AddHits(upper, ObjectSynonym(g, object, k), object, k, false, hits);
    AddHits(upper, UpperCase(ObjectName(g, object)), object, NameHit::kDisplayName, true, hits);
  }
  for (const std::string& noun : RoomNouns(g, CurrentRoom(g)))
    AddHits(upper, noun, ObjectNamedBy(g, noun), 0, true, hits);
  std::vector<NameHit> standing;
  // Hits of the same owner never remove each other, so an object can keep several overlapping
  // names.
  for (const NameHit& hit : hits) {
    const bool beaten = std::ranges::any_of(hits, [&](const NameHit& other) {
      return other.owner != hit.owner && Overlap(other, hit) && Beats(other, hit);
    });
    if (!beaten) standing.push_back(hit);
  }
  return standing;
}

const std::vector<NameHit>& StandingNames(Game& g, const std::string& upper) {
  ParserState& p = g.parser;
  // A new room or a different command text throws the cached reading away; the same command asked
  // again in the same room reuses it.
  if (p.readRoom != CurrentRoom(g) || p.readCommand != upper) {
    p.readNames = ReadNames(g, upper);
    p.readRoom = CurrentRoom(g);
    p.readCommand = upper;
  }
  return p.readNames;
}

}  // namespace

std::vector<std::string> RoomNouns(Game& g, int room) {
  std::vector<std::string> nouns;
  const std::string list = UpperCase(GetMessage(g, room, "NOUNS"));
  // Taking the minimum with the size lets the last item, which has no comma after it, end at the
  // text's end. Blank items are skipped: "DOOR, ,RUG" gives DOOR and RUG.
  for (size_t from = 0; from < list.size();) {
    const size_t comma = std::min(list.find(',', from), list.size());
    std::string noun = TrimBlanks(list.substr(from, comma - from));
    if (!noun.empty()) nouns.push_back(std::move(noun));
    from = comma + 1;
  }
  return nouns;
}

bool NounNamesObject(Game& g, std::string_view noun, int object) {
  const std::string word = UpperCase(noun);
  const std::string name = UpperCase(ObjectName(g, object));
  // A whole last word matches, so "BUCKS" names "STACK OF CRAZY BUCKS", but "BAG" does not name
  // "BAG OF SALT".
  return name == word || name.ends_with(" " + word);
}

int ObjectNamedBy(Game& g, std::string_view noun) {
  for (int object = 1; object <= ObjectCount(g); ++object)
    if (NounNamesObject(g, noun, object)) return object;
  return 0;
}

bool NamesObject(Game& g, const std::string& upper, int object, bool firstWords, size_t from) {
  return std::ranges::any_of(StandingNames(g, upper), [&](const NameHit& hit) {
    // With firstWords set, only the synonym numbered kSynonymsPerObject is excluded.
    return hit.owner == object && hit.begin >= from && (!firstWords || hit.word != kSynonymsPerObject);
  });
}

bool ObjectTiesWithScenery(Game& g, const std::string& upper, int object) {
  const std::vector<NameHit>& names = StandingNames(g, upper);
  bool named = false;
  for (const NameHit& hit : names) {
    if (hit.owner != object) continue;
    named = true;
    const bool tied = std::ranges::any_of(
        names, [&](const NameHit& other) { return other.owner == 0 && Overlap(other, hit); });
    // One name of the object that no scenery overlaps is enough to answer false.
    if (!tied) return false;
  }
  return named;
}

bool InsideObjectName(Game& g, const std::string& upper, size_t begin, size_t end) {
  return std::ranges::any_of(StandingNames(g, upper), [&](const NameHit& hit) {
    // The enclosing name must be strictly longer than the span. Scenery hits with owner 0 never
    // count.
    return hit.owner != 0 && hit.begin <= begin && end <= hit.end && hit.end - hit.begin > end - begin;
  });
}

}  // namespace qv
