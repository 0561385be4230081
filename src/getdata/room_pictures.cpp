/*
 * Chooses the picture the frame shows for a room by looking the room up in a fixed table; a row
 * either names one picture or pairs two with a condition read from the game state. RoomPictureName
 * returns the first row's choice for the room, and ShowRoomPicture passes that name to ShowPicture
 * as a room picture, but only in graphic display mode. Conditions are evaluated only when their
 * room is asked for, so the choice always follows the state as it stands at that call.
 */
#include "getdata/room_pictures.h"

#include "getdata/getdata.h"
#include "graphics/graphics.h"
#include "world/game_state.h"
#include "world/world.h"

namespace qv {

namespace {

// The closet of cell #129 shows the same picture as cell #127's closet only to a player who
// carries and wears the goggles with the lens fitted into them.
bool SeenThroughGoggles(Game& g) {
  return ObjectLocation(g, obj::kGoggles) == loc::kCarried && StateValue(g, state::kGogglesWorn) >= 1 &&
         ObjectLocation(g, obj::kLens) == loc::kUsedUp;
}
// Each of these holds while its state value is still 0, except ExitDoorOpen, which compares
// against door::kOpen. The row's first picture shows in that state and its otherwise picture once
// the value changes.
bool BugsNotSprayed(Game& g) { return StateValue(g, state::kBugsSprayed) == 0; }
bool WallClosed(Game& g) { return StateValue(g, state::kStatueWallOpen) == 0; }
bool SquidNotSalted(Game& g) { return StateValue(g, state::kSquidSalted) == 0; }
bool ExitDoorOpen(Game& g) { return StateValue(g, state::kExitDoor) == door::kOpen; }
bool TherapyDoorLocked(Game& g) { return StateValue(g, state::kShockDoorUnlocked) == 0; }
bool GoatsPresent(Game& g) { return StateValue(g, state::kGoatsGone) == 0; }

// One row per room: the picture shown while the room's condition holds (or always, when the
// room has none), and the one shown otherwise. Letters and case are passed on as written.
struct RoomPicture {
  int room;
  const char* picture;
  bool (*condition)(Game&);
  const char* otherwise;
};

// A row with a null condition leaves otherwise null, which is never returned because a null
// condition always selects the first picture.
constexpr RoomPicture kRoomPictures[] = {
    {room::kCentralHeatingRoom, "pipes", nullptr, nullptr},
    {room::kCell156, "room1-9", nullptr, nullptr},
    {room::kCell157, "room1-10", nullptr, nullptr},
    {room::kCell158, "room1-7", nullptr, nullptr},
    {room::kCell158Closet, "kandi", nullptr, nullptr},
    {room::kCentralCoolingRoom, "fans", nullptr, nullptr},
    {room::kCell156Closet, "todd", nullptr, nullptr},
    {room::kOddWard, "oddward1", BugsNotSprayed, "OddWard2"},
    {room::kWeaponsDealer, "socrat-1", nullptr, nullptr},
    {room::kDefenseDealer, "napol-1", nullptr, nullptr},
    {room::kStaffLounge, "constr", nullptr, nullptr},
    {room::kConferenceRoom, "meetroom", nullptr, nullptr},
    {room::kHallway3, "hall5", WallClosed, "Hall7"},
    {room::kCafeteria, "cafe", nullptr, nullptr},
    {room::kKitchen, "caflady", nullptr, nullptr},
    {room::kOutside, "grounds", nullptr, nullptr},
    {room::kLaboratory, "lab2", nullptr, nullptr},
    {room::kHallway2, "hall2", SquidNotSalted, "hall3"},
    {room::kPatientAccessHallway, "hallway4", nullptr, nullptr},
    {room::kElevator, "Elevator", nullptr, nullptr},
    {room::kEntrance, "exitdor2", ExitDoorOpen, "exitdoor"},
    {room::kYourOffice, "office1", nullptr, nullptr},
    {room::kHallway1, "hall1", nullptr, nullptr},
    {room::kShockTherapyDoor, "esc_door", TherapyDoorLocked, "Escdoor2"},
    {room::kShockTherapyRoom, "chair1", nullptr, nullptr},
    {room::kFrenzyRing, "goats2", GoatsPresent, "hall6"},
    {room::kBathroom, "bathroom", nullptr, nullptr},
    {room::kGuardedCellDoors, "guard", nullptr, nullptr},
    {room::kCell126, "room1-8", nullptr, nullptr},
    {room::kCell126Closet, "closet2", nullptr, nullptr},
    {room::kCell129Closet, "closet", SeenThroughGoggles, "closet3"},
    {room::kCell129, "room1-5", nullptr, nullptr},
    {room::kCell128, "room1-4", nullptr, nullptr},
    {room::kCell127, "room1-6", nullptr, nullptr},
    {room::kCell127Closet, "closet", nullptr, nullptr},
    {room::kHotTub, "hottub", nullptr, nullptr},
};

}  // namespace

// The scan stops at the first row for the room and evaluates only that row's condition. For
// example, for kEntrance the result is "exitdor2" while the exit door state equals door::kOpen and
// "exitdoor" otherwise; a number found in no row falls through to the empty string.
std::string RoomPictureName(Game& g, int room) {
  for (const RoomPicture& p : kRoomPictures) {
    if (p.room != room) continue;
    return p.condition == nullptr || p.condition(g) ? p.picture : p.otherwise;
  }
  return {};
}

// Outside graphic mode this returns before any lookup. An empty name, meaning a room with no row,
// leads to no ShowPicture call.
void ShowRoomPicture(Game& g, int room) {
  if (g.settings.DisplayMode != display::kGraphic) return;
  const std::string name = RoomPictureName(g, room);
  if (!name.empty()) ShowPicture(g, name, picture_kind::kRoom);
}

}  // namespace qv
