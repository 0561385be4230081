/*
 * Gives rooms their names, builds each room's description from the message database plus a
 * sentence listing the objects lying there, and shows the game's introduction. RoomName indexes a
 * fixed table by room number, except that room 26 takes another name once the goats state is set.
 * DescribeRoom appends the floor sentence only when at least one object's location equals the
 * room. ShowIntroduction puts the shared description in the message pane in both display modes;
 * graphic mode also sends it to the text stream, while text mode waits for a line of input and
 * then wraps an empty text into the pane.
 */
#include <array>
#include <string>
#include <vector>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "graphics/graphics.h"
#include "textlib/textlib.h"
#include "world/game_state.h"
#include "world/world.h"

namespace qv {

namespace {

// Room names by number; room 26 is renamed once the crowd there has been dealt with.
constexpr std::array<const char*, kRoomCount> kRoomNames = {
    "Central Heating Room",      // 1
    "Patient Cell #156",         // 2
    "Patient Cell #157",         // 3
    "Patient Cell #158",         // 4
    "Cell #158's Closet",        // 5
    "Central Cooling Room",      // 6
    "Cell #156's Closet",        // 7
    "The Odd Ward",              // 8
    "Socrates: Weapons Dealer",  // 9
    "Napoleon: Defense Dealer",  // 10
    "Unfinished Staff Lounge",   // 11
    "Staff Conference Room",     // 12
    "Employee's Hallway #3",     // 13
    "The Asylum Cafeteria",      // 14
    "The Kitchen",               // 15
    "Outside The Institution",   // 16
    "Research Laboratory",       // 17
    "Employee's Hallway #2",     // 18
    "Patient Access Hallway",    // 19
    "Inside The Elevator",       // 20
    "The Asylum Entrance",       // 21
    "Your Office",               // 22
    "Employee's Hallway #1",     // 23
    "Shock Therapy Room Door",   // 24
    "Shock Therapy Room",        // 25
    "The Frenzy Ring",           // 26 while state value 37 is 0
    "Your Private Bathroom",     // 27
    "Guarded Cell Doors",        // 28
    "Patient Cell #126",         // 29
    "Cell #126's Closet",        // 30
    "Cell #129's Closet",        // 31
    "Patient Cell #129",         // 32
    "Patient Cell #128",         // 33
    "Patient Cell #127",         // 34
    "Cell #127's Closet",        // 35
    "Nurse Todd's Hot Tub",      // 36
};
constexpr const char* kRenamedName = "The Main Asylum Hallway";

// The first character is uppercased and compared with A, E, I, O and U only, so "apple" gets "an"
// and "yew" gets "a"; an empty name gets "a".
bool StartsWithVowel(const std::string& name) {
  if (name.empty()) return false;
  const char c = UpperCase(name.substr(0, 1))[0];
  return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

}  // namespace

std::string RoomName(Game& g, int room) {
  // Numbers outside 1..kRoomCount return "Unknown" rather than indexing past the table.
  if (room < 1 || room > kRoomCount) return "Unknown";
  // The rename depends on state::kGoatsGone alone, the same value that switches the room's picture
  // in room_pictures.cpp.
  if (room == room::kFrenzyRing && StateValue(g, state::kGoatsGone) != 0) return kRenamedName;
  // The table is zero-based, so room 1 is at index 0.
  return kRoomNames[static_cast<size_t>(room - 1)];
}

// The floor list reads as a sentence: "a cup", "a cup and a note", "a cup, a pill and a note".
std::string DescribeRoom(Game& g, int room) {
  // The description is the message keyed "DESCRIPTION" in the room's own section; RequiredMessages
  // lists it for every room from 1 to kRoomCount.
  std::string text = GetMessage(g, room, "DESCRIPTION");
  std::vector<std::string> items;
  // Objects are listed in object-number order, and only those whose location is exactly this room.
  for (int object = 1; object <= ObjectCount(g); ++object) {
    if (ObjectLocation(g, object) != room) continue;
    // Trimming first keeps padding blanks out of the sentence; a name that trims to empty still
    // gets an article.
    const std::string name = TrimBlanks(ObjectName(g, object));
    items.push_back((StartsWithVowel(name) ? "an " : "a ") + name);
  }
  // With nothing on the floor, the description is returned unchanged, with no period added.
  if (items.empty()) return text;
  std::string list = " On the floor, you see ";
  for (size_t i = 0; i < items.size(); ++i) {
    // The separator before item i is " and " when i is the last index and ", " otherwise. For
    // three items, i = 1 adds ", " and i = 2 adds " and ".
    if (i > 0) list += i + 1 == items.size() ? " and " : ", ";
    list += items[i];
  }
  return text + list + ".";
}

void ShowIntroduction(Game& g) {
  // Any display mode other than graphic counts as text here.
  const bool textMode = g.settings.DisplayMode != display::kGraphic;
  const std::string intro = GetMessage(g, section::kShared, "DESCRIPTION");
  // The prefix sets the text's colour code per mode. With clear 0, the introduction is appended to
  // whatever the pane already holds.
  WrapIntoPane(g, (textMode ? "`2" : "`%") + intro, g.settings.MsgWidth, pane::kMessages, 0);
  ShowPane(g, pane_action::kRedraw, pane::kMessages);
  // In graphic mode the text stays in the pane and also goes to the reader, so nothing waits for
  // input.
  if (!textMode) {
    SayToReader(g, intro);
    return;
  }
  // The text screen has no pane to leave it in: wait until the player has read it.
  PrintColored(g, "`%`9[ENTER]: ");
  std::string typed;
  // What is typed is discarded; the call serves only as the wait.
  EditLine(g, 1, typed, '$', 0);
  ClearInputLine(g);
  WrapIntoPane(g, "", g.settings.MsgWidth, pane::kMessages, 0);
}

}  // namespace qv
