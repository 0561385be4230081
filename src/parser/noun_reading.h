// How the names in a command are read: which objects it names once every name it holds has
// been weighed against the others. The recognisers of parser.h (MentionsObject,
// FindMentionedObject, MentionsFixture) and the look at an object ask here.
//
// The names are the objects' words and display names, and the nouns of the current room's
// scenery (the room section's NOUNS text, a list separated by commas). Where two names overlap
// in the command, a name that begins a word beats one that starts inside a word, and then the
// longer name beats the shorter: in "card reader" the scenery's name wins over the valentine's
// CARD, in "gearbox" over the gear's GEAR, in "passcard" over CARD. Names that tie both stand
// ("key" names both keys).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game.h"

namespace qv {

// What NOUNS lists for a room, upper-cased, in the order written.
std::vector<std::string> RoomNouns(Game& g, int room);

// Whether a noun is a name of the object: its display name or the end of it ("crazy bucks" of
// "stack of crazy bucks"), compared in upper case. One of its words alone is not: the "bag" of
// the laboratory is the duffel bag, not the bag of salt.
bool NounNamesObject(Game& g, std::string_view noun, int object);
// The first object a noun is a name of, 0 when it names none.
int ObjectNamedBy(Game& g, std::string_view noun);

// Whether the command (upper case) names the object by a name that stands. `firstWords` limits
// the object's words to its first four and its display name (the look at an object does not
// take its fifth word). `from` is the first position a name may begin at.
bool NamesObject(Game& g, const std::string& upper, int object, bool firstWords = false, size_t from = 0);

// Whether each name the command gives the object also names scenery of the room (a tie):
// "bag" in the laboratory, where the duffel bag is. False when the object is not named.
bool ObjectTiesWithScenery(Game& g, const std::string& upper, int object);

// Whether the text from `begin` to `end` of the command lies inside a longer name of an object
// that stands: "water" in "water gun". A fixture's pattern found there does not count.
bool InsideObjectName(Game& g, const std::string& upper, size_t begin, size_t end);

}  // namespace qv
