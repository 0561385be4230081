// The whole game on the headless PC with the real game data: a new game with a fixed seed is
// played along the intended solution to the ending, reading the random codes from what the game
// shows, and the deaths worth guarding are met on the way and taken back with the death menu.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "getdata/getdata.h"
#include "parser/parser.h"
#include "shell/shell.h"
#include "support/quiet_text_mode.h"
#include "support/test_game.h"
#include "support/world_text.h"

namespace qv::test {
namespace {

constexpr uint32_t kSeed = 1995;

// The world as numbers, to tell whether a death and its undo left it as it was.
struct World {
  int room;
  std::array<int, 26> at{};
  std::array<float, 51> value{};
  bool operator==(const World&) const = default;
};

World WorldOf(Game& g) {
  World w{CurrentRoom(g)};
  for (int o = 1; o <= 25; ++o) w.at[o] = ObjectLocation(g, o);
  for (int n = 1; n <= 50; ++n) w.value[n] = StateValue(g, n);
  return w;
}

class Playthrough {
 public:
  explicit Playthrough(uint32_t seed) {
    t.UseRealData();
    test::UseQuietTextMode(g.settings);
    g.rng.Seed(seed);
    StartNewGame(g);
    CopyStateForUndo(g);
    SetRoomExits(g, CurrentRoom(g));
  }

  // Runs commands separated by ". " as the player would type them one by one; answers what
  // they printed, with line ends and runs of blanks made single blanks.
  std::string Play(std::string_view line) {
    const size_t before = t.pc.Transcript().size();
    size_t start = 0;
    while (start <= line.size()) {
      size_t end = line.find(". ", start);
      if (end == std::string_view::npos) end = line.size();
      const std::string command(line.substr(start, end - start));
      SCOPED_TRACE(command);
      EXPECT_EQ(RunCommand(g, command), CommandOutcome::kNone) << "died: " << Tail(before);
      start = end + 2;
    }
    return Tail(before);
  }

  // Runs one fatal command, answers the death menu with "undo" and checks that the world is
  // back as it was.
  void DieAndUndo(const std::string& command) {
    SCOPED_TRACE("dying by " + command);
    const World before = WorldOf(g);
    const size_t printed = t.pc.Transcript().size();
    t.pc.Type("u\r");
    EXPECT_EQ(RunCommand(g, command), CommandOutcome::kDied) << Tail(printed);
    EXPECT_TRUE(WorldOf(g) == before) << Tail(printed);
  }

  std::string Tail(size_t from) const {
    std::string text = t.pc.Transcript().substr(from);
    std::string out;
    for (char ch : text) {
      if (ch == '\n' || ch == '\r') ch = ' ';
      if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
      out += ch;
    }
    return out;
  }

  void Expect(int room, std::string_view assignments) {
    EXPECT_EQ(CurrentRoom(g), room);
    ExpectWorld(g, assignments);
  }

  TestGame t;
  Game& g = t.g;
};

std::string Capture(const std::string& text, const std::regex& pattern, int group = 1) {
  std::smatch m;
  if (!std::regex_search(text, m, pattern)) {
    ADD_FAILURE() << "nothing matches in: " << text;
    return "";
  }
  return m[group].str();
}

// The note's six number words, as the button colours to press.
std::vector<std::string> NoteColours(const std::string& text) {
  static const std::map<std::string, std::string> kButton = {{"one", "RED"},      {"two", "PURPLE"},
                                                             {"three", "YELLOW"}, {"four", "BLUE"},
                                                             {"five", "GREEN"},   {"six", "ORANGE"}};
  static const std::regex kNote(
      "(\\w+) then (\\w+) then (\\w+) you'll press\\. (\\w+) then (\\w+) then (\\w+), no less",
      std::regex::icase);
  std::vector<std::string> colours;
  for (int i = 1; i <= 6; ++i) {
    std::string word = Capture(text, kNote, i);
    for (char& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const auto it = kButton.find(word);
    colours.push_back(it == kButton.end() ? "?" + word : it->second);
  }
  return colours;
}

// Xavier's six colour words, as the wires they stand for.
std::string XavierWires(const std::string& text) {
  static const std::map<std::string, std::string> kWire = {{"SKY", "BLUE"},    {"BLOOD", "RED"},
                                                           {"GRASS", "GREEN"}, {"MUD", "BROWN"},
                                                           {"ASH", "GRAY"},    {"NIGHT", "BLACK"}};
  static const std::regex kList("([A-Z]+), ([A-Z]+), ([A-Z]+), ([A-Z]+), ([A-Z]+), ([A-Z]+)\\. ");
  std::string wires;
  for (int i = 1; i <= 6; ++i) {
    const auto it = kWire.find(Capture(text, kList, i));
    wires += (it == kWire.end() ? "?" : it->second) + " ";
  }
  return wires;
}

std::string Reversed(const std::string& wires) {
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t end; (end = wires.find(' ', start)) != std::string::npos; start = end + 1)
    words.push_back(wires.substr(start, end - start));
  std::string out;
  for (auto it = words.rbegin(); it != words.rend(); ++it) out += *it + " ";
  return out;
}

TEST(FullGame, PlaysTheIntendedSolutionToTheEnding) {
  Playthrough p(kSeed);
  Game& g = p.g;

  // 1. The key to your own office.
  p.Play("LOOK AT DESK. GET CUP. GET CIGARETTES");
  p.Play("S. FILL CUP. N. UNPLUG FRIDGE. PUT CUP IN FRIDGE");
  p.Expect(room::kYourOffice, Place(obj::kCup, loc::kCarried) + Place(obj::kCigarettes, loc::kCarried) +
                                  Value(state::kCupContents, cup::kColdWater) +
                                  Value(state::kFridgeUnplugged, 1));
  p.Play("W. TALK TO MAN. TALK TO MAN. ASK MAN ABOUT KEY. GET PILL. EAT PILL");
  p.Expect(room::kEntrance, Place(obj::kOfficeKey, loc::kCarried) + Place(obj::kPill, loc::kUsedUp) +
                                Value(state::kCupContents, cup::kEmpty) +
                                Value(state::kEntranceManTalk, entrance_man::kPillSwallowed));
  p.Play("LOOK AT WEST CHAIR. GET TRAY");
  p.Play("E. UNLOCK EAST DOOR. OPEN EAST DOOR. E. S");
  p.Expect(room::kGuardedCellDoors,
           Value(state::kOfficeDoor, door::kOpen) + Place(obj::kTray, loc::kCarried));

  // 2. Bribing the guards; the blinding closet on the way.
  p.Play("GIVE CIGARETTES TO JENKINS. OPEN SOUTHWEST DOOR. SW");
  p.Play("LOOK UNDER MATTRESS. GET CASH");
  p.Expect(room::kCell129, Value(state::kCellDoorSouthWest, door::kOpen) +
                               Place(obj::kCigarettes, loc::kUsedUp) + Place(obj::kCash, loc::kCarried) +
                               Value(state::kCashAmount, 100));
  p.DieAndUndo("W");  // Cell #129's Closet blinds without goggles
  p.Play("NE. GIVE CASH TO GORDON. OPEN SOUTH DOOR. S");
  p.Play("LOOK UNDER RUG. GET CASH. LOOK UNDER MATTRESS. GET CARD. N");
  p.Expect(room::kGuardedCellDoors, Value(state::kCellDoorSouth, door::kOpen) +
                                        Place(obj::kCash, loc::kCarried) + Value(state::kCashAmount, 200) +
                                        Place(obj::kValentine, loc::kCarried));
  p.Play("GIVE CASH TO GORDON. OPEN SOUTHEAST DOOR. OPEN EAST DOOR");
  p.Play("E. LOOK UNDER BED. GET SYRINGE. W");
  p.Expect(room::kGuardedCellDoors, Place(obj::kCash, loc::kWithKandiOrGordon) +
                                        Value(state::kCellDoorSouthEast, door::kOpen) +
                                        Value(state::kCellDoorEast, latch::kOpen) +
                                        Place(obj::kSyringe, loc::kCarried) + Value(state::kSyringeFull, 1));

  // 3. Chuck, the note and the colour code.
  p.DieAndUndo("SE");  // Chuck stabs whoever walks in without the tray under the shirt
  p.Play("WEAR TRAY. SE");
  p.DieAndUndo("E");  // Chuck's closet, while Chuck is still on his feet
  p.Play("INJECT CHUCK WITH SYRINGE. DROP SYRINGE. LOOK AT CHUCK. GET KNIFE");
  p.Play("LOOK UNDER BED. GET GOGGLES. E. GET NOTE");
  p.Expect(room::kCell127Closet, Value(state::kTrayWorn, 1) + Value(state::kChuckInjected, 1) +
                                     Place(obj::kKnife, loc::kCarried) + Place(obj::kGoggles, loc::kCarried) +
                                     Place(obj::kNote, loc::kCarried));
  const std::vector<std::string> buttons = NoteColours(p.Play("READ NOTE"));
  p.Play("DROP NOTE. W. NW. E. E");
  ASSERT_EQ(CurrentRoom(g), room::kCell126Closet);
  for (const std::string& colour : buttons) p.Play("PRESS " + colour + " BUTTON");
  p.Play("GET LENS. FIX GOGGLES WITH LENS. WEAR GOGGLES");
  p.Expect(room::kCell126Closet,
           Place(obj::kLens, loc::kUsedUp) + Value(state::kGogglesWorn, 1) + Value(state::kDigitsPressed, 0));

  // 4. Salt and the squid; the floor number in the laboratory.
  p.Play("W. W. SW. W. GET SALT");
  p.Expect(room::kCell129Closet, Place(obj::kSalt, loc::kCarried) + Value(state::kTapRunsCold, 1));
  p.Play("E. DROP GOGGLES. NE. N. N");
  p.Play("POUR SALT ON SQUID. UNLOCK WEST DOOR. OPEN WEST DOOR. DROP OFFICE KEY. W");
  p.Expect(room::kLaboratory, Value(state::kSquidSalted, 1) + Value(state::kLabDoor, door::kOpen) +
                                  Place(obj::kSalt, loc::kCarried));
  const std::string floor = Capture(p.Play("LOOK AT BAG"), std::regex("\"(\\d+)\""));
  EXPECT_EQ(floor, std::to_string(StateValue(g, state::kUpperFloorNumber)));

  // 5. The gear, the water gun and the butter.
  p.Play("E. E. E. PUSH PANEL. GET GEAR");
  p.Play("PRESS " + floor);
  p.Expect(room::kElevator,
           Value(state::kElevatorFloor, elevator::kUpperFloor) + Place(obj::kGear, loc::kCarried));
  p.Play("W. LOOK AT PLANT. GET GUN. GET WATER IN CUP. PUT SALT IN CUP");
  p.Expect(room::kHotTub, Place(obj::kWaterGun, loc::kCarried) + Value(state::kCupContents, cup::kSaltWater));
  p.Play("E. PRESS 1. W. W. W");
  p.Play("REPAIR MACHINE WITH GEAR. POUR WATER INTO FUNNEL");
  p.Expect(room::kLaboratory, Place(obj::kGear, loc::kUsedUp) + Value(state::kButterWaiting, 1) +
                                  Value(state::kCupContents, cup::kEmpty));
  p.Play("E. S. W. S. FILL CUP. N. PUT CUP IN FRIDGE");
  p.Expect(room::kYourOffice, Value(state::kCupContents, cup::kIce));
  p.Play("E. N. W. GET BUTTER");
  p.Expect(room::kLaboratory, Place(obj::kButter, loc::kCarried) + Value(state::kButterWaiting, 0));

  // 6. Sandy's soup and the napkin.
  p.Play("E. E. N. N. GIVE GUN TO SOCRATES. S");
  p.Play("NE. GIVE TRAY TO NAPOLEON. SW. E");
  p.Expect(room::kKitchen, Place(obj::kPotato, loc::kCarried) + Place(obj::kTray, loc::kUsedUp) +
                               Place(obj::kCash, loc::kCarried) + Value(state::kCashAmount, 300));
  p.Play("GIVE BUTTER TO SANDY. GIVE SALT TO SANDY. GIVE POTATO TO SANDY");
  p.Play("GIVE CASH TO SANDY. DROP CUP. DROP SALT");
  p.Expect(room::kKitchen, Value(state::kSandyReceived, 15) + Place(obj::kSoup, loc::kCarried) +
                               Place(obj::kCash, loc::kWithSandy));
  p.Play("W. S. W. S. W. W");
  p.Play("GIVE SOUP TO MAN. GET NAPKIN");
  p.Expect(room::kEntrance, Place(obj::kSoup, loc::kUsedUp) + Place(obj::kNapkin, loc::kCarried));
  const std::string napkin = Capture(p.Play("READ NAPKIN"), std::regex("(1[01]{3})\\."));
  EXPECT_EQ(napkin, std::to_string(StateValue(g, state::kShockDoorNumber)));
  p.Play("DROP NAPKIN");

  // 7. The shock chair and the statue.
  p.Play("E. E. N. E. S");
  p.Play("PRESS " + napkin);
  p.Expect(room::kShockTherapyDoor, Value(state::kShockDoorUnlocked, 1) + Value(state::kNapkinRead, 1));
  p.Play("E");
  p.DieAndUndo("SIT IN CHAIR");  // the chair is live until its dial is turned
  p.Play("TURN DIAL. SIT IN CHAIR");
  p.Expect(room::kShockTherapyRoom, Value(state::kShockChairSafe, 1) + Value(state::kSatInShockChair, 1));
  p.Play("W. N. W. N. MOVE STATUE. N");
  p.Expect(room::kOddWard, Value(state::kStatueWallOpen, 1));

  // 8. The Odd Ward: spray, umbrella, Xavier's wire colours and the passcard.
  p.Play("LOOK UNDER CAR. GET SPRAY. SPRAY BUGS. DROP SPRAY");
  p.Play("OPEN TRUNK. GET UMBRELLA");
  p.Expect(room::kOddWard, Value(state::kBugsSprayed, 1) + Place(obj::kUmbrella, loc::kCarried));
  p.DieAndUndo("OPEN UMBRELLA");  // never indoors
  p.Play("OPEN NORTH DOOR. OPEN NORTHWEST DOOR. OPEN NORTHEAST DOOR");
  p.Expect(room::kOddWard, Value(state::kOddCellNorthWest, latch::kOpen) +
                               Value(state::kOddCellNorth, latch::kOpen) +
                               Value(state::kOddCellNorthEast, latch::kOpen));
  p.Play("N");
  const std::string wires = XavierWires(p.Play("ASK XAVIER ABOUT WIRES"));
  p.Play("S. NE. E. GIVE CARD TO KANDI. ASK KANDI FOR PASSCARD. W. SW. S");
  p.Expect(room::kHallway3,
           Place(obj::kValentine, loc::kWithKandiOrGordon) + Place(obj::kPasscard, loc::kCarried));

  // 9. The conference room, the book and the wrench.
  p.Play("UNLOCK WEST DOOR. OPEN WEST DOOR. W");
  p.Play("LOOK UNDER TABLE. GET BOOK. STUDY BOOK. DROP BOOK");
  p.Expect(room::kConferenceRoom, Value(state::kConferenceDoor, door::kOpen) +
                                      Value(state::kHypnosisLearned, 1) +
                                      Place(obj::kBook, room::kConferenceRoom));
  p.Play("W. ASK ROB ABOUT GASKET. GET WRENCH. E");
  p.Expect(room::kConferenceRoom, Place(obj::kWrench, loc::kCarried));

  // 10. The bomb.
  p.Play("UP");
  p.DieAndUndo("UP");  // the heating room roasts whoever comes in while the fans run
  p.Play("TURN DIAL WITH WRENCH. UP. OPEN CABINET");
  p.Expect(room::kCentralHeatingRoom, Value(state::kFansOff, 1) + Value(state::kCabinet, cabinet::kOpen));
  p.DieAndUndo("CUT " + Reversed(wires) + "WIRES");
  p.Play("CUT " + wires + "WIRES");
  p.Expect(room::kCentralHeatingRoom, Value(state::kCabinet, cabinet::kWiresCut));
  p.Play("DOWN. DOWN. E. S. S. W. W");
  p.Expect(room::kEntrance, Value(state::kEntranceManGone, 1));

  // 11. The goats and the way out.
  p.Play("S");
  p.DieAndUndo("TALK TO GOATS");  // not before they are hypnotised
  p.Play("OPEN UMBRELLA. HYPNOTIZE GOATS WITH UMBRELLA");
  p.Play("ASK GOATS FOR MASTER KEY. GET MASTER KEY");
  p.Expect(room::kFrenzyRing, Value(state::kGoatsHypnotised, 1) + Value(state::kGoatsGone, 1) +
                                  Place(obj::kMasterKey, loc::kCarried));
  p.DieAndUndo("N");  // an open umbrella under a roof again
  p.Play("CLOSE UMBRELLA. N. UNLOCK NORTH DOOR. OPEN NORTH DOOR. N");
  p.Expect(room::kOutside, Value(state::kExitDoor, door::kOpen) + Value(state::kUmbrellaOpen, 0));
  EXPECT_THROW(RunCommand(g, "LOOK AT GRASS"), ProgramEnded);
}

}  // namespace
}  // namespace qv::test
