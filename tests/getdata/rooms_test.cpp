// Room names, descriptions with what lies on the floor, the introduction and room pictures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "getdata/getdata.h"
#include "getdata/room_pictures.h"
#include "parser/parser.h"
#include "parser/vocabulary.h"
#include "support/test_game.h"

namespace qv {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A new game with every object out of play, so each test places exactly the objects it lists.
class RoomsTest : public ::testing::Test {
 protected:
  // Section 0 holds the introduction and section 5 a room description. Section 6 has only an
  // :EXITS key and no description. After the new game starts, every object is moved out of play.
  void SetUp() override {
    t.UseMessages({{0, {":DESCRIPTION", "Welcome to the asylum."}},
                   {5, {":DESCRIPTION", "A bare room."}},
                   {6, {":EXITS", "Nothing here."}}});
    StartNewGame(t.g);
    for (int object = 1; object <= ObjectCount(t.g); ++object)
      SetObjectLocation(t.g, object, loc::kNotInPlay);
  }

  // Joins the second pane's stored lines up to lineCount, each ending in a newline. HasSubstr then
  // searches every stored line, including those scrolled out of view.
  std::string Pane2() {
    const TextPane& pane = t.g.gfx.panes[1];
    std::string text;
    for (int i = 0; i < pane.lineCount; ++i) text += pane.lines[static_cast<size_t>(i)] + "\n";
    return text;
  }

  test::TestGame t;
};

// Room 26's name follows state value 37: 0 gives "The Frenzy Ring", and any nonzero value, such as
// 1 or -3, gives "The Main Asylum Hallway". Room 22 keeps its name at either value. Rooms 0, 37
// and -1 give "Unknown".
TEST_F(RoomsTest, NamesFollowTheTableAndOnlyRoom26ChangesWithTheState) {
  struct Case {
    int room;
    float value37;
    const char* name;
  };
  const Case cases[] = {
      {1, 0, "Central Heating Room"},
      {5, 0, "Cell #158's Closet"},
      {22, 0, "Your Office"},
      {22, 1, "Your Office"},
      {36, 0, "Nurse Todd's Hot Tub"},
      {26, 0, "The Frenzy Ring"},
      {26, 1, "The Main Asylum Hallway"},
      {26, -3, "The Main Asylum Hallway"},
      {0, 0, "Unknown"},
      {37, 0, "Unknown"},
      {-1, 1, "Unknown"},
  };
  for (const Case& c : cases) {
    SetStateValue(t.g, 37, c.value37);
    EXPECT_EQ(RoomName(t.g, c.room), c.name) << "room " << c.room << ", state value 37 at " << c.value37;
  }
}

// The floor list follows the description as " On the floor, you see " plus names in object-number
// order. Names are joined by commas, with "and" before the last, and the list ends with a full
// stop. Placing umbrella, cup and cash still lists cup, cash, umbrella. A room without a
// description yields the list alone, starting with its blank.
TEST_F(RoomsTest, DescriptionIsFollowedByTheFloorListInObjectOrder) {
  struct Case {
    const char* what;
    int room;
    std::vector<int> placed;  // objects put into the room, in this order
    std::string expected;
  };
  const Case cases[] = {
      {"nothing on the floor", room::kCell158Closet, {}, "A bare room."},
      {"two objects joined by \"and\", vowel and consonant",
       5,
       {obj::kCup, obj::kOfficeKey},
       "A bare room. On the floor, you see a cup and an office key."},
      {"listed by number, not by drop order, the last after \"and\"",
       5,
       {obj::kUmbrella, obj::kCup, obj::kCash},
       "A bare room. On the floor, you see a cup, a stack of crazy bucks and an umbrella."},
      {"no description of its own", room::kCentralCoolingRoom, {obj::kCup}, " On the floor, you see a cup."},
  };
  for (const Case& c : cases) {
    // Every case first takes all objects out of play, so objects placed by an earlier case do not
    // show up.
    for (int object = 1; object <= ObjectCount(t.g); ++object)
      SetObjectLocation(t.g, object, loc::kNotInPlay);
    for (int object : c.placed) SetObjectLocation(t.g, object, c.room);
    EXPECT_EQ(DescribeRoom(t.g, c.room), c.expected) << c.what;
  }
}

// Objects carried, used up or lying in another room are left out. Only the book in
// room::kCell158Closet appears in room 5's description.
TEST_F(RoomsTest, OnlyObjectsLyingInTheRoomItselfAreListed) {
  SetObjectLocation(t.g, obj::kCup, loc::kCarried);
  SetObjectLocation(t.g, obj::kPill, loc::kUsedUp);
  SetObjectLocation(t.g, obj::kNote, room::kCentralCoolingRoom);
  SetObjectLocation(t.g, obj::kBook, room::kCell158Closet);
  EXPECT_EQ(DescribeRoom(t.g, 5), "A bare room. On the floor, you see a book.");
}

// Names are trimmed before the article is chosen and before they are listed, so "  igloo " becomes
// "an igloo". A leading vowel of either case gets "an". Digits, symbols, consonants and the empty
// name get "a", the empty name leaving "a " before the full stop.
TEST_F(RoomsTest, ArticleDependsOnTheFirstLetterOfTheTrimmedName) {
  struct Case {
    const char* name;
    const char* listed;
  };
  const Case cases[] = {
      {"egg", "an egg"},
      {"Apple", "an Apple"},
      {"  igloo ", "an igloo"},
      {"$5 bill", "a $5 bill"},
      {"3 coins", "a 3 coins"},
      {"yo-yo", "a yo-yo"},
      {"", "a "},
  };
  SetObjectLocation(t.g, obj::kCup, room::kCell158Closet);
  for (const Case& c : cases) {
    // The display names are fixed by the object table; a test gives the cup other names.
    t.g.state.objectName[obj::kCup] = c.name;
    EXPECT_EQ(DescribeRoom(t.g, 5), std::string("A bare room. On the floor, you see ") + c.listed + ".")
        << '"' << c.name << '"';
  }
}

// In text mode the introduction waits for Enter, so the typed "\r" is consumed and no key remains
// queued. The text is also stored in pane 2 with its first line visible.
TEST_F(RoomsTest, IntroductionInTextModeWaitsForEnter) {
  t.g.settings.DisplayMode = display::kText;
  t.g.settings.MsgWidth = 79;
  t.pc.Type("\r");
  ShowIntroduction(t.g);
  EXPECT_EQ(t.pc.KeysPending(), 0u);
  EXPECT_THAT(t.pc.ScreenText(), Not(HasSubstr("[ENTER]"))) << "the prompt is erased after the answer";
  EXPECT_THAT(Pane2(), HasSubstr("Welcome to the asylum."));
  EXPECT_EQ(t.g.gfx.panes[1].firstVisible, 1);
}

// In VGA mode the introduction only fills the pane, so the typed Enter stays in the key queue.
TEST_F(RoomsTest, IntroductionInVgaModeStaysInThePaneWithoutWaiting) {
  t.pc.SetDisplayAvailable(true);
  ASSERT_TRUE(t.pc.SetVgaMode());
  t.g.settings.DisplayMode = display::kGraphic;
  t.pc.Type("\r");
  ShowIntroduction(t.g);
  EXPECT_EQ(t.pc.KeysPending(), 1u);
  EXPECT_THAT(Pane2(), HasSubstr("Welcome to the asylum."));
}

// Cases share one game and nothing is reset between them. A value number of 0 means the picture
// depends on no state, so nothing is set. Room 21 shows "exitdor2" only at value 42 equal to 2,
// and "exitdoor" at 0, 1 or 3. Rooms 0 and 37 give an empty name.
TEST_F(RoomsTest, PictureFollowsTheRoomAndItsState) {
  struct Case {
    int room;
    int value;  // the state value the room's picture depends on
    float setTo;
    const char* picture;
  };
  const Case cases[] = {
      {22, 0, 0, "office1"},   {20, 0, 0, "Elevator"},  {35, 0, 0, "closet"},    {21, 42, 0, "exitdoor"},
      {21, 42, 1, "exitdoor"}, {21, 42, 2, "exitdor2"}, {21, 42, 3, "exitdoor"}, {8, 34, 0, "oddward1"},
      {8, 34, 1, "OddWard2"},  {13, 24, 1, "Hall7"},    {18, 8, 1, "hall3"},     {24, 27, 0, "esc_door"},
      {24, 27, 1, "Escdoor2"}, {26, 37, 0, "goats2"},   {26, 37, 1, "hall6"},    {0, 0, 0, ""},
      {37, 0, 0, ""},
  };
  for (const Case& c : cases) {
    if (c.value != 0) SetStateValue(t.g, c.value, c.setTo);
    EXPECT_EQ(RoomPictureName(t.g, c.room), c.picture) << "room " << c.room << ", value " << c.setTo;
  }
}

TEST_F(RoomsTest, ClosetOf129NeedsWornGogglesWithTheLensFitted) {
  // Restores the full condition: goggles carried, the worn flag at 1 and the lens used up. Each
  // check calls it first and then breaks exactly one part.
  auto fitted = [&] {
    SetObjectLocation(t.g, obj::kGoggles, loc::kCarried);
    SetStateValue(t.g, state::kGogglesWorn, 1);
    SetObjectLocation(t.g, obj::kLens, loc::kUsedUp);
  };
  fitted();
  EXPECT_EQ(RoomPictureName(t.g, 31), "closet");
  fitted();
  SetObjectLocation(t.g, obj::kGoggles, room::kCell129Closet);
  EXPECT_EQ(RoomPictureName(t.g, 31), "closet3") << "goggles lying in the room";
  fitted();
  SetStateValue(t.g, state::kGogglesWorn, 0);
  EXPECT_EQ(RoomPictureName(t.g, 31), "closet3") << "goggles not worn";
  fitted();
  SetObjectLocation(t.g, obj::kLens, loc::kCarried);
  EXPECT_EQ(RoomPictureName(t.g, 31), "closet3") << "lens not fitted";
}

// In text mode no temp.pic is written to the test directory and every VGA pixel stays 0.
TEST_F(RoomsTest, TextModeDrawsNoPicture) {
  t.g.settings.DisplayMode = display::kText;
  ShowRoomPicture(t.g, 22);
  EXPECT_FALSE(std::filesystem::exists(t.dir + "/temp.pic"));
  for (uint8_t pixel : t.pc.Vga()) ASSERT_EQ(pixel, 0);
}

}  // namespace
}  // namespace qv
