/*
 * Tests NormaliseCommand, which turns a typed command into the text the parser reads. Pronouns
 * become their stored referents, and phrases become fixed commands when the room, the carried
 * objects and the state values allow it. A person addressed at the start of a command gets TALK
 * put in front. Each table row sets up the world, normalises one command and compares the text
 * that comes back.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "parser/new_game_fixture.h"
#include "parser/parser.h"

namespace qv::test {
namespace {

using NormaliseTest = NewGame;

struct PronounCase {
  const char* command;
  const char* it;
  const char* them;
  const char* him;
  const char* her;
  const char* expected;
};

TEST_F(NormaliseTest, PronounsAreReplacedByTheirReferents) {
  // A pronoun is replaced only as a whole word after a blank, matched in any case, and the rest
  // keeps its case: "item" and a bare "it" stay, and an empty referent leaves "drop ". The blank
  // stored before a them referent doubles the gap in the middle of a command, but at the end it
  // takes the gap's place.
  const PronounCase cases[] = {
      {"drop it", "KNIFE", "", "", "", "drop KNIFE"},
      {"drop it", "", "", "", "", "drop "},
      {"it", "KNIFE", "", "", "", "it"},  // the end test needs a blank before the pronoun
      {"put it in the cup", "KNIFE", "", "", "", "put KNIFE in the cup"},
      {"give them to him", "", " CUP KNIFE", "TODD", "", "give  CUP KNIFE to TODD"},
      {"put it on it", "CUP", "", "", "", "put CUP on CUP"},
      {"ask her about him", "", "", "TODD", "KANDI", "ask KANDI about TODD"},
      {"drop them", "", " CUP NOTE", "", "", "drop CUP NOTE"},
      {"hit the item", "CUP", "", "", "", "hit the item"},
      {"Give It To Him", "CUP", "", "TODD", "", "Give CUP To TODD"},
  };
  for (const PronounCase& c : cases) {
    g.state.pronounIt = c.it;
    g.state.pronounThem = c.them;
    g.state.pronounHim = c.him;
    g.state.pronounHer = c.her;
    SetCurrentRoom(g, room::kYourOffice);
    EXPECT_EQ(NormaliseCommand(g, c.command), c.expected) << c.command;
  }
}

// One rewrite case: the room, the carried objects, state values to set, the command and what
// it becomes.
struct RewriteCase {
  int room;
  std::vector<int> carried;
  // State numbers, each with the value written to it before the command is normalised.
  std::vector<std::pair<int, float>> values;
  const char* command;
  const char* expected;
};

TEST_F(NormaliseTest, PhraseRewrites) {
  // The same phrase can become different commands by room, as climb ladder does in rooms 6, 12 and
  // 5. Many rewrites also need an object carried or a state value: state value 1 at 4 lets the
  // salt phrase through, while 2 does not.
  const RewriteCase cases[] = {
      {6, {}, {}, "climb ladder", "down"},
      {12, {}, {}, "climb ladder", "up"},
      {5, {}, {}, "climb ladder", "climb ladder"},
      {8, {}, {}, "enter the car", "OPEN CAR DOOR"},
      {16, {}, {}, "drive car", "OPEN CAR DOOR"},
      {17, {19}, {}, "insert gear in machine", "REPAIR APPARATUS WITH GEAR"},
      {17, {}, {}, "insert gear in machine", "insert gear in machine"},
      {17, {1}, {}, "put water in apparatus", "POUR SALTWATER INTO FUNNEL"},
      {17, {1}, {}, "put my water in the apparatus", "POUR SALTWATER INTO FUNNEL"},
      {17, {1}, {{1, 4}}, "put salt in funnel", "POUR SALTWATER INTO FUNNEL"},
      {17, {1}, {{1, 2}}, "put salt in funnel", "put salt in funnel"},
      {17, {1}, {{22, 1}}, "put butter in cup", "GET BUTTER IN CUP"},
      {17, {1}, {{22, 1}, {1, 3}}, "put butter on the ice", "GET BUTTER IN CUP"},
      {17, {1}, {}, "put butter in cup", "put butter in cup"},
      {27, {}, {}, "take a shower", "GET INTO TUB"},
      {36, {}, {}, "take bath", "GET INTO TUB"},
      {27, {1}, {}, "fill cup", "GET WATER IN CUP"},
      {36, {1}, {}, "fill mug", "GET WATER IN CUP"},
      {27, {}, {}, "fill cup", "fill cup"},
      {5, {10}, {}, "put tray under shirt", "WEAR TRAY"},
      {5, {10}, {}, "put tray in my clothes", "WEAR TRAY"},
      {5, {10}, {}, "use tray on myself", "WEAR TRAY"},
      {5, {}, {}, "put tray under shirt", "put tray under shirt"},
      {33, {}, {}, "move mattress", "LOOK UNDER MATTRESS"},
      {32, {}, {}, "lift mattress", "LOOK UNDER MATTRESS"},
      {33, {}, {}, "lift rug", "LOOK UNDER RUG"},
      {32, {}, {}, "lift rug", "lift rug"},
      {5, {1, 11}, {}, "pour salt into cup", "PUT SALT INTO CUP"},
      {5, {1, 11}, {}, "mix salt and water", "PUT SALT INTO CUP"},
      {5, {1}, {}, "mix salt and water", "mix salt and water"},
      {18, {11}, {}, "throw salt at squid", "POUR SALT ON SQUID"},
      {18, {11}, {{8, 1}}, "throw salt at squid", "throw salt at squid"},
      {5, {8}, {}, "put goggles on my face", "WEAR GOGGLES"},
      // A later rewrite replaces an earlier one; conditions are tested on the command as typed.
      {5, {1, 8, 11}, {}, "mix salt cup goggles self", "WEAR GOGGLES"},
  };
  for (const RewriteCase& c : cases) {
    // Restarting for each row keeps the objects carried and the values set for earlier rows out of
    // later ones.
    StartNewGame(g);
    SetCurrentRoom(g, c.room);
    for (int object : c.carried) SetObjectLocation(g, object, loc::kCarried);
    for (const auto& [n, value] : c.values) SetStateValue(g, n, value);
    EXPECT_EQ(NormaliseCommand(g, c.command), c.expected) << "room " << c.room << ": " << c.command;
  }
}

TEST_F(NormaliseTest, AddressingAPersonInTheRoomBecomesTalk) {
  // A name of someone present, followed by a comma or a blank and more words, gets TALK put in
  // front. A name alone, a leading comma or a name later in the command is left as typed, and the
  // guard counts in room 28 but not in room 21.
  const RewriteCase cases[] = {
      {7, {}, {}, "todd, give me the key", "TALK todd, give me the key"},
      {7, {}, {}, "todd give", "TALK todd give"},
      {7, {}, {}, "todd", "todd"},
      {7, {}, {}, "todd,hello there", "TALK todd,hello there"},
      {7, {}, {}, "nurse, hello", "TALK nurse, hello"},
      {7, {}, {}, ",todd hello", ",todd hello"},
      {28, {}, {}, "guard, open", "TALK guard, open"},
      {21, {}, {}, "guard, open", "guard, open"},
      {21, {}, {}, "man, open the door", "TALK man, open the door"},
      {28, {}, {}, "lady, hello", "TALK lady, hello"},
      {5, {}, {}, "kandi hi", "TALK kandi hi"},
      {5, {}, {}, "look at kandi", "look at kandi"},
      {27, {1}, {}, "fill cup", "GET WATER IN CUP"},
  };
  // There is no restart between rows here, so carried objects would pile up; only the last row
  // carries anything.
  for (const RewriteCase& c : cases) {
    SetCurrentRoom(g, c.room);
    for (int object : c.carried) SetObjectLocation(g, object, loc::kCarried);
    EXPECT_EQ(NormaliseCommand(g, c.command), c.expected) << "room " << c.room << ": " << c.command;
  }
}

}  // namespace
}  // namespace qv::test
