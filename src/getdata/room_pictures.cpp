#include "getdata/room_pictures.h"

#include "getdata/getdata.h"
#include "graphics/graphics.h"
#include "parser/parser.h"
#include "parser/vocabulary.h"

namespace qv {

namespace {

// The lens, once fitted into the goggles, is taken out of play with this code.
constexpr int kUsedUp = 101;

// The closet of cell #129 shows the same picture as cell #127's closet only to a player who
// carries and wears the goggles with the lens fitted into them.
bool SeenThroughGoggles(Game& g) {
  return ObjectLocation(g, obj::kGoggles) == loc::kCarried && StateValue(g, 12) >= 1 &&
         ObjectLocation(g, obj::kLens) == kUsedUp;
}
bool BugsNotSprayed(Game& g) { return StateValue(g, 34) == 0; }
bool WallClosed(Game& g) { return StateValue(g, 24) == 0; }
bool SquidNotSalted(Game& g) { return StateValue(g, 8) == 0; }
bool ExitDoorOpen(Game& g) { return StateValue(g, 42) == 2; }
bool TherapyDoorLocked(Game& g) { return StateValue(g, 27) == 0; }
bool GoatsPresent(Game& g) { return StateValue(g, 37) == 0; }

// One row per room: the picture shown while the room's condition holds (or always, when the
// room has none), and the one shown otherwise. Letters and case are passed on as written.
struct RoomPicture {
  int room;
  const char* picture;
  bool (*condition)(Game&);
  const char* otherwise;
};

constexpr RoomPicture kRoomPictures[] = {
    {1, "pipes", nullptr, nullptr},
    {2, "room1-9", nullptr, nullptr},
    {3, "room1-10", nullptr, nullptr},
    {4, "room1-7", nullptr, nullptr},
    {5, "kandi", nullptr, nullptr},
    {6, "fans", nullptr, nullptr},
    {7, "todd", nullptr, nullptr},
    {8, "oddward1", BugsNotSprayed, "OddWard2"},
    {9, "socrat-1", nullptr, nullptr},
    {10, "napol-1", nullptr, nullptr},
    {11, "constr", nullptr, nullptr},
    {12, "meetroom", nullptr, nullptr},
    {13, "hall5", WallClosed, "Hall7"},
    {14, "cafe", nullptr, nullptr},
    {15, "caflady", nullptr, nullptr},
    {16, "grounds", nullptr, nullptr},
    {17, "lab2", nullptr, nullptr},
    {18, "hall2", SquidNotSalted, "hall3"},
    {19, "hallway4", nullptr, nullptr},
    {20, "Elevator", nullptr, nullptr},
    {21, "exitdor2", ExitDoorOpen, "exitdoor"},
    {22, "office1", nullptr, nullptr},
    {23, "hall1", nullptr, nullptr},
    {24, "esc_door", TherapyDoorLocked, "Escdoor2"},
    {25, "chair1", nullptr, nullptr},
    {26, "goats2", GoatsPresent, "hall6"},
    {27, "bathroom", nullptr, nullptr},
    {28, "guard", nullptr, nullptr},
    {29, "room1-8", nullptr, nullptr},
    {30, "closet2", nullptr, nullptr},
    {31, "closet", SeenThroughGoggles, "closet3"},
    {32, "room1-5", nullptr, nullptr},
    {33, "room1-4", nullptr, nullptr},
    {34, "room1-6", nullptr, nullptr},
    {35, "closet", nullptr, nullptr},
    {36, "hottub", nullptr, nullptr},
};

constexpr int kRoomPictureKind = 1;

}  // namespace

std::string RoomPictureName(Game& g, int room) {
  for (const RoomPicture& p : kRoomPictures) {
    if (p.room != room) continue;
    return p.condition == nullptr || p.condition(g) ? p.picture : p.otherwise;
  }
  return {};
}

void ShowRoomPicture(Game& g, int room) {
  if (g.settings.DisplayMode != 0) return;
  const std::string name = RoomPictureName(g, room);
  if (!name.empty()) ShowPicture(g, name, kRoomPictureKind);
}

}  // namespace qv
