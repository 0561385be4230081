// The names of the world's numbers: every room, every object, every numbered state value and
// the values each one takes, the location codes and the direction numbers.
//
// The numbers themselves are fixed. Saved games store them, and the message database's
// condition lines test state values by number, so a name may change but its value never does.
//
// How to read the names:
//   room::kYourOffice           a room number, 1 to kRoomCount
//   obj::kCup                   an object number, 1 to kObjectCount
//   loc::kCarried               an object location code (a room number is one too)
//   state::kOfficeDoor          a state value number, 1 to kStateValueCount
//   door::kOpen, cup::kIce ...  the values a state value takes, one namespace per kind of value
//   direction::kNorth           a direction number, as the recognisers and the room map use them
//
// State values not listed with a value namespace are flags (0 no, 1 yes), counts or numbers
// whose meaning the comment gives. All start at 0 in a new game except the puzzle codes and the
// elevator's floor, which StartNewGame draws or sets.
#pragma once

namespace qv {

inline constexpr int kRoomCount = 36;
inline constexpr int kObjectCount = 25;
inline constexpr int kStateValueCount = 50;

// Rooms, with the names the status line shows.
namespace room {
inline constexpr int kCentralHeatingRoom = 1;
inline constexpr int kCell156 = 2;  // "Patient Cell #156"
inline constexpr int kCell157 = 3;
inline constexpr int kCell158 = 4;
inline constexpr int kCell158Closet = 5;
inline constexpr int kCentralCoolingRoom = 6;
inline constexpr int kCell156Closet = 7;
inline constexpr int kOddWard = 8;
inline constexpr int kWeaponsDealer = 9;   // "Socrates: Weapons Dealer"
inline constexpr int kDefenseDealer = 10;  // "Napoleon: Defense Dealer"
inline constexpr int kStaffLounge = 11;    // "Unfinished Staff Lounge"
inline constexpr int kConferenceRoom = 12;
inline constexpr int kHallway3 = 13;  // "Employee's Hallway #3"
inline constexpr int kCafeteria = 14;
inline constexpr int kKitchen = 15;
inline constexpr int kOutside = 16;  // "Outside The Institution"
inline constexpr int kLaboratory = 17;
inline constexpr int kHallway2 = 18;  // "Employee's Hallway #2"
inline constexpr int kPatientAccessHallway = 19;
inline constexpr int kElevator = 20;
inline constexpr int kEntrance = 21;  // "The Asylum Entrance"
inline constexpr int kYourOffice = 22;
inline constexpr int kHallway1 = 23;  // "Employee's Hallway #1"
inline constexpr int kShockTherapyDoor = 24;
inline constexpr int kShockTherapyRoom = 25;
inline constexpr int kFrenzyRing = 26;  // "The Main Asylum Hallway" once the goats are gone
inline constexpr int kBathroom = 27;    // "Your Private Bathroom"
inline constexpr int kGuardedCellDoors = 28;
inline constexpr int kCell126 = 29;
inline constexpr int kCell126Closet = 30;
inline constexpr int kCell129Closet = 31;
inline constexpr int kCell129 = 32;
inline constexpr int kCell128 = 33;
inline constexpr int kCell127 = 34;
inline constexpr int kCell127Closet = 35;
inline constexpr int kHotTub = 36;  // "Nurse Todd's Hot Tub"

inline constexpr int kStart = kYourOffice;  // where a new game begins
}  // namespace room

// Objects, with their display names where the name differs.
namespace obj {
inline constexpr int kCup = 1;
inline constexpr int kCigarettes = 2;  // "pack of cigarettes"
inline constexpr int kPill = 3;
inline constexpr int kOfficeKey = 4;
inline constexpr int kCash = 5;  // "stack of crazy bucks"; its amount is state::kCashAmount
inline constexpr int kNote = 6;
inline constexpr int kValentine = 7;  // "valentine card"
inline constexpr int kGoggles = 8;    // "pair of welder's goggles"
inline constexpr int kLens = 9;       // "glass lens"
inline constexpr int kTray = 10;      // "cafeteria tray"
inline constexpr int kSalt = 11;      // "bag of salt"
inline constexpr int kSyringe = 12;   // "hypodermic syringe"
inline constexpr int kKnife = 13;     // "glass knife"
inline constexpr int kWaterGun = 14;
inline constexpr int kSoup = 15;    // "bowl of potato soup"
inline constexpr int kPotato = 16;  // "rotten potato"
inline constexpr int kButter = 17;  // "glob of butter"
inline constexpr int kPasscard = 18;
inline constexpr int kGear = 19;
inline constexpr int kNapkin = 20;
inline constexpr int kWrench = 21;
inline constexpr int kSpray = 22;  // "can of insect spray"
inline constexpr int kUmbrella = 23;
inline constexpr int kBook = 24;
inline constexpr int kMasterKey = 25;
}  // namespace obj

// Where an object is: a room number 1 to kRoomCount, or one of these codes. Only kCarried
// counts against the carry limit; no listing shows the codes from kNotInPlay on.
namespace loc {
inline constexpr int kCarried = 0;      // carried by the player (worn objects too)
inline constexpr int kNotInPlay = 100;  // not yet found, or gone for good
inline constexpr int kUsedUp = 101;     // used up, fitted into a device or handed over for good
// Handed over where a later test asks who received it.
inline constexpr int kWithKandiOrGordon = 102;  // the valentine with Kandi, the $200 with Gordon
inline constexpr int kWithSandy = 103;          // the cash with Sandy
}  // namespace loc

// The numbered state values.
namespace state {
inline constexpr int kCupContents = 1;        // cup::
inline constexpr int kEntranceManTalk = 2;    // entrance_man::, talk with the man at the Entrance
inline constexpr int kFridgeUnplugged = 3;    // the office fridge
inline constexpr int kOfficeDoor = 4;         // door::, Your Office, east
inline constexpr int kCellDoorSouthWest = 5;  // door::, the Guarded Cell Doors' three locked
inline constexpr int kCellDoorSouth = 6;      //   doors
inline constexpr int kCellDoorSouthEast = 7;
inline constexpr int kSquidSalted = 8;   // the squid in Employee's Hallway #2
inline constexpr int kCellDoorEast = 9;  // latch::, the Guarded Cell Doors' door without lock
inline constexpr int kCashAmount = 10;   // what obj::kCash is worth: 0, 100, 200 or 300
inline constexpr int kDoorCode = 11;     // six digits, 1 to 6 each once
inline constexpr int kGogglesWorn = 12;
inline constexpr int kTrayWorn = 13;  // under the shirt
inline constexpr int kChuckInjected = 14;
inline constexpr int kSyringeFull = 15;
inline constexpr int kDigitsPressed = 16;  // the code typed so far in Cell #126's Closet, 0 none
inline constexpr int kEntranceManGone = 17;
inline constexpr int kTapRunsCold = 18;       // set by the first safe visit to Cell #129's Closet
inline constexpr int kLabDoor = 19;           // door::, Employee's Hallway #2, west
inline constexpr int kUpperFloorNumber = 20;  // the elevator's upper floor, 1001 to 1998
inline constexpr int kElevatorFloor = 21;     // elevator::
inline constexpr int kButterWaiting = 22;     // a glob of butter in the laboratory apparatus
inline constexpr int kConferenceDoor = 23;    // door::, Employee's Hallway #3
inline constexpr int kStatueWallOpen = 24;    // the wall behind the statue
inline constexpr int kSandyReceived = 25;     // sandy::, bits
inline constexpr int kShockDoorNumber = 26;   // a 1 followed by three digits 0 or 1
inline constexpr int kShockDoorUnlocked = 27;
inline constexpr int kShockChairSafe = 28;    // the chair's dial turned
inline constexpr int kSatInShockChair = 29;   // in the safe chair
inline constexpr int kOddCellNorthWest = 30;  // latch::, The Odd Ward's three cell doors
inline constexpr int kOddCellNorth = 31;
inline constexpr int kOddCellNorthEast = 32;
inline constexpr int kWireOrder = 33;    // six digits, 1 to 6 each once
inline constexpr int kBugsSprayed = 34;  // the bugs of The Odd Ward
inline constexpr int kFansOff = 35;      // the cooling fans
inline constexpr int kCabinet = 36;      // cabinet::, in the Central Heating Room
inline constexpr int kGoatsGone = 37;    // from The Frenzy Ring, which then changes its name
inline constexpr int kUmbrellaOpen = 38;
// 39 is not used.
inline constexpr int kHypnosisLearned = 40;  // from the book
inline constexpr int kGoatsHypnotised = 41;
inline constexpr int kExitDoor = 42;  // door::, the Asylum Entrance, north
inline constexpr int kNapkinRead = 43;
// 44 to 50 are not used.
}  // namespace state

// state::kCupContents
namespace cup {
inline constexpr int kEmpty = 0;
inline constexpr int kHotWater = 1;
inline constexpr int kColdWater = 2;
inline constexpr int kIce = 3;
inline constexpr int kSaltWater = 4;
}  // namespace cup

// state::kEntranceManTalk: the stages of the talk, then the pill.
namespace entrance_man {
inline constexpr int kNotTalked = 0;
inline constexpr int kTalkedOnce = 1;
inline constexpr int kTalkedTwice = 2;
inline constexpr int kPillSwallowed = 3;
}  // namespace entrance_man

// A door with a lock: state::kOfficeDoor, kCellDoorSouthWest/South/SouthEast, kLabDoor,
// kConferenceDoor, kExitDoor.
namespace door {
inline constexpr int kLocked = 0;
inline constexpr int kUnlocked = 1;
inline constexpr int kOpen = 2;
}  // namespace door

// A door without a lock: state::kCellDoorEast, kOddCellNorthWest/North/NorthEast.
namespace latch {
inline constexpr int kClosed = 0;
inline constexpr int kOpen = 1;
}  // namespace latch

// state::kElevatorFloor
namespace elevator {
inline constexpr int kFloorOne = 1;
inline constexpr int kUpperFloor = 2;  // numbered state::kUpperFloorNumber
}  // namespace elevator

// state::kSandyReceived: one bit for each thing Sandy has been given.
namespace sandy {
inline constexpr int kButter = 1;
inline constexpr int kSalt = 2;
inline constexpr int kPotato = 4;
inline constexpr int kMoney = 8;
inline constexpr int kEverything = kButter | kSalt | kPotato | kMoney;
}  // namespace sandy

// state::kCabinet
namespace cabinet {
inline constexpr int kClosed = 0;
inline constexpr int kOpen = 1;
inline constexpr int kWiresCut = 2;
}  // namespace cabinet

// Direction numbers, as the recognisers give them and the room map is laid out.
namespace direction {
inline constexpr int kNone = 0;  // the command names no direction
inline constexpr int kNorth = 1;
inline constexpr int kSouth = 2;
inline constexpr int kEast = 3;
inline constexpr int kWest = 4;
inline constexpr int kUp = 5;
inline constexpr int kDown = 6;
inline constexpr int kNorthEast = 7;
inline constexpr int kSouthEast = 8;
inline constexpr int kSouthWest = 9;
inline constexpr int kNorthWest = 10;
inline constexpr int kCount = 10;
}  // namespace direction

}  // namespace qv
