/*
 * Tests VerbTakeDrop, VerbInventory and VerbGetSpecial on the NewGame fixture, shown on the text
 * screen with a small message database for the butter, water and no-drop replies. Each test places
 * objects and state values directly, calls a handler, and compares its result, the text read back
 * through Shown(), and object locations or state values afterwards. Table tests restart with
 * StartNewGame on every row, and call Shown() once before the handler to discard the earlier
 * output.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "parser/new_game_fixture.h"
#include "parser/parser.h"
#include "verbs/verbs.h"

namespace qv::test {
namespace {

// The handlers on the text screen, with a small message database holding the replies they
// fetch; what they show is read back from the screen's transcript.
class TakeDropTest : public NewGame {
 protected:
  // Sections 27 and 36 both hold GETWATER1 and GETWATER2 with different texts, so each reply shows
  // which room's section it was fetched from.
  TakeDropTest() {
    t.UseMessages({
        {17,
         {":GETGLOB1", "glob one", ":GETGLOB2", "glob two", ":GETGLOB3", "glob three", ":GETGLOB4",
          "glob four"}},
        {27,
         {":GETWATER1", "bath one", ":GETWATER2", "bath two", ":GETWATER3", "bath three", ":GETWATER4",
          "bath four"}},
        {36, {":GETWATER1", "tub one", ":GETWATER2", "tub two"}},
        {38, {":NODROPX1", "You may not drop the", ":NODROPX2", "Chuck is about."}},
    });
    g.settings.DisplayMode = display::kText;
    g.settings.MsgWidth = 79;
  }

  // What was shown since the last call, with line breaks and runs of blanks made single blanks
  // (the screen wraps long replies).
  std::string Shown() {
    // Starting at seen_ and refusing a blank when text is still empty or already ends in one also
    // drops leading blanks. For example, "a\r\n  b" becomes "a b".
    const std::string& all = t.pc.Transcript();
    std::string text;
    for (size_t i = seen_; i < all.size(); ++i) {
      const char c = (all[i] == '\n' || all[i] == '\r') ? ' ' : all[i];
      if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
      text += c;
    }
    seen_ = all.size();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

  void Carry(std::initializer_list<int> objects) {
    for (int object : objects) SetObjectLocation(g, object, loc::kCarried);
  }

  // Object numbers 1 through 25 are scanned in order, so the result is ascending and compares
  // directly with the sorted expectations. An object counts when its location is 0.
  std::vector<int> CarriedObjects() {
    std::vector<int> carried;
    for (int object = 1; object <= 25; ++object)
      if (ObjectLocation(g, object) == 0) carried.push_back(object);
    return carried;
  }

 private:
  size_t seen_ = 0;
};

// "get key" matches both keys lying here and takes them in object order, 4 and then 25, while the
// cup in another room is not touched. pronounIt becomes the noun, and pronounThem gains a
// blank-prefixed entry for each object taken.
TEST_F(TakeDropTest, GetTakesEveryNamedObjectLyingHere) {
  SetCurrentRoom(g, room::kCell158Closet);
  SetObjectLocation(g, obj::kOfficeKey, room::kCell158Closet);
  SetObjectLocation(g, obj::kMasterKey, room::kCell158Closet);
  SetObjectLocation(g, obj::kCup, room::kCentralCoolingRoom);
  EXPECT_EQ(VerbTakeDrop(g, "get key"), 1);
  EXPECT_EQ(Shown(), "You pick up the office key. You pick up the master key.");
  EXPECT_EQ(CarriedObjects(), (std::vector<int>{4, 25}));
  EXPECT_EQ(g.state.pronounIt, "KEY");
  EXPECT_EQ(g.state.pronounThem, " KEY KEY");
}

// In graphic mode, pane 1 holds the three reply lines. The cup line from the first command gets
// the "`7" prefix when the second command starts replying, while neither key line has it, so
// dimming happens once per command and not once per reply.
TEST_F(TakeDropTest, OnlyTheFirstReplyOfACommandDimsTheEarlierOnes) {
  g.settings.DisplayMode = display::kGraphic;
  g.settings.MsgWidth = 50;
  SetCurrentRoom(g, room::kCell158Closet);
  SetObjectLocation(g, obj::kCup, room::kCell158Closet);
  SetObjectLocation(g, obj::kOfficeKey, room::kCell158Closet);
  SetObjectLocation(g, obj::kMasterKey, room::kCell158Closet);
  ASSERT_EQ(VerbTakeDrop(g, "get cup"), 1);
  ASSERT_EQ(VerbTakeDrop(g, "get key"), 1);
  const TextPane& pane = g.gfx.panes[1];
  ASSERT_EQ(pane.lineCount, 3);
  // The earlier command's reply is dimmed; both replies of this command keep the current colour.
  EXPECT_TRUE(pane.lines[0].starts_with("`7")) << pane.lines[0];
  EXPECT_NE(pane.lines[0].find("the cup"), std::string::npos);
  for (int i : {1, 2}) EXPECT_FALSE(pane.lines[i].starts_with("`7")) << pane.lines[i];
  EXPECT_NE(pane.lines[1].find("the office key"), std::string::npos);
  EXPECT_NE(pane.lines[2].find("the master key"), std::string::npos);
}

// Objects in the room and in hand before a GET command, and what it leaves in hand.
struct GetCase {
  const char* command;
  std::vector<int> here;
  std::vector<int> carried;
  int result;
  std::vector<int> carriedAfter;
  std::string shown;
};

// Six carried objects leave room for exactly one more: "get all" takes object 2 and then prints
// the full message once and stops. With seven carried, "get cup" prints only that message.
// Commands that find nothing to take or drop return 0 and print nothing.
TEST_F(TakeDropTest, GetCases) {
  const std::string full = "You're holding as many items as you can. Drop something first.";
  const GetCase cases[] = {
      {"get all",
       {2, 3, 7, 9},
       {12, 13, 14, 15, 16, 19},
       1,
       {2, 12, 13, 14, 15, 16, 19},
       "You pick up the pack of cigarettes. " + full},
      {"take everything", {1, 24}, {}, 1, {1, 24}, "You pick up the cup. You pick up the book."},
      {"get all", {}, {1}, 0, {1}, ""},
      {"get cup", {}, {1}, 0, {1}, ""},  // already carried
      {"get cup", {24}, {}, 0, {}, ""},  // not here
      {"get the ball", {1}, {}, 0, {}, ""},
      {"get cup", {1}, {2, 3, 4, 5, 7, 8, 9}, 1, {2, 3, 4, 5, 7, 8, 9}, full},
      {"pick up mug and book", {1, 24}, {}, 1, {1, 24}, "You pick up the cup. You pick up the book."},
      {"drop cup", {1}, {}, 0, {}, ""},  // nothing carried to drop
  };
  for (const GetCase& c : cases) {
    // Each row starts from a new game in the closet, so placements from earlier rows do not carry
    // over.
    StartNewGame(g);
    SetCurrentRoom(g, room::kCell158Closet);
    for (int object : c.here) SetObjectLocation(g, object, room::kCell158Closet);
    for (int object : c.carried) SetObjectLocation(g, object, loc::kCarried);
    Shown();
    EXPECT_EQ(VerbTakeDrop(g, c.command), c.result) << c.command;
    EXPECT_EQ(CarriedObjects(), c.carriedAfter) << c.command;
    EXPECT_EQ(Shown(), c.shown) << c.command;
  }
}

// With kGogglesWorn set in Cell #129's closet, "drop all" still drops the cup and the book, but
// refuses the goggles with the NODROPX1 text followed by the object's name. kGogglesWorn stays 1.
TEST_F(TakeDropTest, DropAllLeavesTheGogglesOnInTheBrightRoom) {
  SetCurrentRoom(g, room::kCell129Closet);
  Carry({1, 8, 24});
  SetStateValue(g, state::kGogglesWorn, 1);
  EXPECT_EQ(VerbTakeDrop(g, "drop all"), 1);
  EXPECT_EQ(Shown(),
            "You drop the cup here. You may not drop thepair of welder's goggles here. "
            "You drop the book here.");
  EXPECT_EQ(CarriedObjects(), (std::vector<int>{8}));
  EXPECT_EQ(StateValue(g, state::kGogglesWorn), 1);
  EXPECT_EQ(ObjectLocation(g, obj::kCup), room::kCell129Closet);
  EXPECT_EQ(ObjectLocation(g, obj::kBook), room::kCell129Closet);
}

// While kChuckInjected is 0, a worn tray is refused with both NODROPX texts. After the injection
// the drop goes through and clears kTrayWorn.
TEST_F(TakeDropTest, TheTrayStaysOnWhileChuckIsAbout) {
  SetCurrentRoom(g, room::kCell127);
  Carry({10});
  SetStateValue(g, state::kTrayWorn, 1);
  EXPECT_EQ(VerbTakeDrop(g, "drop tray"), 1);
  EXPECT_EQ(Shown(), "You may not drop thecafeteria tray here. Chuck is about.");
  EXPECT_EQ(ObjectLocation(g, obj::kTray), loc::kCarried);

  SetStateValue(g, state::kChuckInjected, 1);
  EXPECT_EQ(VerbTakeDrop(g, "drop tray"), 1);
  EXPECT_EQ(Shown(), "You drop the cafeteria tray here.");
  EXPECT_EQ(ObjectLocation(g, obj::kTray), room::kCell127);
  EXPECT_EQ(StateValue(g, state::kTrayWorn), 0);  // no longer worn
}

// The cup and the butter: what a drop says and leaves behind.
struct SpillCase {
  // The command, the value written into state 1 before the drop, the objects in hand, the expected
  // reply, and the butter's location afterwards.
  const char* command;
  float cupContent;
  std::vector<int> carried;
  const char* shown;
  int butterAfter;
};

// The spill text depends on state 1, which the check below reads back as kCupContents. Two of the
// values print "It spills.", another prints the ice message, and with the butter (17) in hand the
// butter also melts and moves to location 100. A content of 0 prints only the drop line and leaves
// the butter at 0. Every cup drop resets the contents to 0 and leaves the cup in the room.
TEST_F(TakeDropTest, DroppingTheCupSpillsItAndTheButterMelts) {
  const SpillCase cases[] = {
      {"drop cup", room::kCell156, {1}, "You drop the cup here. It spills.", 100},
      {"drop cup", room::kCell158, {1}, "You drop the cup here. It spills.", 100},
      {"drop cup", room::kCell157, {1}, "You drop the cup here. The ice spills out.", 100},
      {"drop cup",
       room::kCell157,
       {1, 17},
       "You drop the cup here. The ice spills out and the butter melts.",
       100},
      {"drop cup", 0, {1, 17}, "You drop the cup here.", 0},
      {"drop butter", room::kCell157, {1, 17}, "You drop the glob of butter here. It melts away.", 100},
  };
  for (const SpillCase& c : cases) {
    StartNewGame(g);
    SetCurrentRoom(g, room::kCell158Closet);
    for (int object : c.carried) SetObjectLocation(g, object, loc::kCarried);
    SetStateValue(g, 1, c.cupContent);
    Shown();
    EXPECT_EQ(VerbTakeDrop(g, c.command), 1) << c.command;
    EXPECT_EQ(Shown(), c.shown) << c.command << " " << c.cupContent;
    EXPECT_EQ(ObjectLocation(g, obj::kButter), c.butterAfter) << c.command << " " << c.cupContent;
    if (std::string(c.command) == "drop cup") {
      EXPECT_EQ(StateValue(g, state::kCupContents), 0);
      EXPECT_EQ(ObjectLocation(g, obj::kCup), room::kCell158Closet);
    }
  }
}

// An empty inventory prints "Nothing!". Each carried object gets an article ("an umbrella") and a
// note taken from its state: cup contents, cash amount, goggles worn, syringe full, umbrella
// opened. An extra word makes the handler refuse the command, return 0 and print nothing.
TEST_F(TakeDropTest, InventoryListsWithArticlesAndAnnotations) {
  EXPECT_EQ(VerbInventory(g, "i"), 1);
  EXPECT_EQ(Shown(), "You're carrying: Nothing!");

  Carry({1, 2, 5, 8, 10, 12, 23});
  SetStateValue(g, state::kCupContents, cup::kIce);
  SetStateValue(g, state::kCashAmount, 300);
  SetStateValue(g, state::kGogglesWorn, 1);
  SetStateValue(g, state::kSyringeFull, 1);
  SetStateValue(g, state::kUmbrellaOpen, 1);
  EXPECT_EQ(VerbInventory(g, "inventory"), 1);
  EXPECT_EQ(Shown(),
            "You're carrying: a cup (filled with ice), a pack of cigarettes, a stack of crazy bucks ($300), "
            "a pair of welder's goggles (being worn), a cafeteria tray, a hypodermic syringe (full), "
            "an umbrella (opened).");
  EXPECT_EQ(VerbInventory(g, "inventory please"), 0);
  EXPECT_EQ(Shown(), "");
}

// Dropping the tray clears kTrayWorn, so taking it again lists it without the "being worn" note.
TEST_F(TakeDropTest, ATrayDroppedAndTakenAgainIsNoLongerWorn) {
  SetCurrentRoom(g, room::kCell158Closet);
  Carry({10});
  SetStateValue(g, state::kTrayWorn, 1);
  EXPECT_EQ(VerbTakeDrop(g, "drop tray"), 1);
  EXPECT_EQ(VerbTakeDrop(g, "get tray"), 1);
  Shown();
  EXPECT_EQ(VerbInventory(g, "i"), 1);
  EXPECT_EQ(Shown(), "You're carrying: a cafeteria tray.");
}

// Room, carried objects, state values, a command for VerbGetSpecial, its result, its reply, and
// the cup content, butter-waiting value and butter location after it.
struct SpecialCase {
  int room;
  std::vector<int> carried;
  // Raw state numbers and values written before the command runs.
  std::vector<std::pair<int, float>> values;
  const char* command;
  int result;
  const char* shown;
  float cupAfter;
  float butterWaitingAfter;
  int butterAfter;
};

// In the laboratory (17), the butter needs state 22, read back as kButterWaiting, to be set. If
// the butter is already in hand, "glob one" leaves the flag at 1. With cup contents 3 the butter
// is taken ("glob two"), while contents 2 ("glob three") and having no cup ("glob four") leave it
// at 100, and all three clear the flag. At the tap, naming the cup fills it to 1, or to 2 when
// state 18 is set. A cup already holding 4 keeps its contents, and other rooms, or "get into", are
// refused.
TEST_F(TakeDropTest, GetSpecialButterAndWater) {
  const SpecialCase cases[] = {
      // the laboratory's glob of butter
      {17, {17}, {{22, 1}}, "get butter", 1, "glob one", 0, 1, 0},
      {17, {1}, {{22, 1}, {1, 3}}, "get butter", 1, "glob two", 3, 0, 0},
      {17, {1}, {{22, 1}, {1, 2}}, "get glob", 1, "glob three", 2, 0, 100},
      {17, {}, {{22, 1}}, "get butter", 1, "glob four", 0, 0, 100},
      {17, {}, {}, "get butter", 0, "", 0, 0, 100},
      {17, {}, {{22, 1}}, "eat butter", 0, "", 0, 1, 100},
      // the bathroom tap
      {27, {1}, {}, "get water", 1, "bath one", 0, 0, 100},
      {27, {1}, {}, "g in water", 1, "bath one", 0, 0, 100},  // " IN " too early to count
      {27, {1, 13}, {}, "get water with knife", 1, "bath two", 0, 0, 100},
      {27, {}, {}, "get water in cup", 1, "bath two", 0, 0, 100},
      {27, {1}, {}, "get water in cup", 1, "bath three", 1, 0, 100},
      {27, {1}, {{18, 1}}, "get water using the mug", 1, "bath three", 2, 0, 100},
      {27, {1}, {{1, 4}}, "get water into cup", 1, "bath four", 4, 0, 100},
      {27, {1}, {}, "get into the water", 0, "", 0, 0, 100},
      {5, {1}, {}, "get water in cup", 0, "", 0, 0, 100},
      // the hot tub borrows the bathroom's refusals
      {36, {1}, {}, "get water", 1, "tub one", 0, 0, 100},
      {36, {}, {}, "get water in cup", 1, "bath two", 0, 0, 100},
      {36, {1}, {{18, 1}}, "get water in cup", 1, "tub two", 1, 0, 100},
      {36, {1}, {{1, 3}}, "get water in cup", 1, "bath four", 3, 0, 100},
  };
  for (const SpecialCase& c : cases) {
    StartNewGame(g);
    SetCurrentRoom(g, c.room);
    for (int object : c.carried) SetObjectLocation(g, object, loc::kCarried);
    for (const auto& [n, value] : c.values) SetStateValue(g, n, value);
    Shown();
    const std::string what = std::to_string(c.room) + ": " + c.command;
    EXPECT_EQ(VerbGetSpecial(g, c.command), c.result) << what;
    EXPECT_EQ(Shown(), c.shown) << what;
    EXPECT_EQ(StateValue(g, state::kCupContents), c.cupAfter) << what;
    EXPECT_EQ(StateValue(g, state::kButterWaiting), c.butterWaitingAfter) << what;
    EXPECT_EQ(ObjectLocation(g, obj::kButter), c.butterAfter) << what;
  }
}

}  // namespace
}  // namespace qv::test
