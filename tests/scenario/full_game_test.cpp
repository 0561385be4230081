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
      EXPECT_EQ(DispatchCommand(g, command), 0);
      EXPECT_FALSE(g.state.deathMenuRan) << "died: " << Tail(before);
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
    EXPECT_EQ(DispatchCommand(g, command), 0);
    EXPECT_TRUE(g.state.deathMenuRan) << Tail(printed);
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
  p.Expect(22, "o1=0 o2=0 s1=2 s3=1");
  p.Play("W. TALK TO MAN. TALK TO MAN. ASK MAN ABOUT KEY. GET PILL. EAT PILL");
  p.Expect(21, "o4=0 o3=101 s1=0 s2=3");
  p.Play("LOOK AT WEST CHAIR. GET TRAY");
  p.Play("E. UNLOCK EAST DOOR. OPEN EAST DOOR. E. S");
  p.Expect(28, "s4=2 o10=0");

  // 2. Bribing the guards; the blinding closet on the way.
  p.Play("GIVE CIGARETTES TO JENKINS. OPEN SOUTHWEST DOOR. SW");
  p.Play("LOOK UNDER MATTRESS. GET CASH");
  p.Expect(32, "s5=2 o2=101 o5=0 s10=100");
  p.DieAndUndo("W");  // Cell #129's Closet blinds without goggles
  p.Play("NE. GIVE CASH TO GORDON. OPEN SOUTH DOOR. S");
  p.Play("LOOK UNDER RUG. GET CASH. LOOK UNDER MATTRESS. GET CARD. N");
  p.Expect(28, "s6=2 o5=0 s10=200 o7=0");
  p.Play("GIVE CASH TO GORDON. OPEN SOUTHEAST DOOR. OPEN EAST DOOR");
  p.Play("E. LOOK UNDER BED. GET SYRINGE. W");
  p.Expect(28, "o5=102 s7=2 s9=1 o12=0 s15=1");

  // 3. Chuck, the note and the colour code.
  p.DieAndUndo("SE");  // Chuck stabs whoever walks in without the tray under the shirt
  p.Play("WEAR TRAY. SE");
  p.DieAndUndo("E");  // Chuck's closet, while Chuck is still on his feet
  p.Play("INJECT CHUCK WITH SYRINGE. DROP SYRINGE. LOOK AT CHUCK. GET KNIFE");
  p.Play("LOOK UNDER BED. GET GOGGLES. E. GET NOTE");
  p.Expect(35, "s13=1 s14=1 o13=0 o8=0 o6=0");
  const std::vector<std::string> buttons = NoteColours(p.Play("READ NOTE"));
  p.Play("DROP NOTE. W. NW. E. E");
  ASSERT_EQ(CurrentRoom(g), 30);
  for (const std::string& colour : buttons) p.Play("PRESS " + colour + " BUTTON");
  p.Play("GET LENS. FIX GOGGLES WITH LENS. WEAR GOGGLES");
  p.Expect(30, "o9=101 s12=1 s16=0");

  // 4. Salt and the squid; the floor number in the laboratory.
  p.Play("W. W. SW. W. GET SALT");
  p.Expect(31, "o11=0 s18=1");
  p.Play("E. DROP GOGGLES. NE. N. N");
  p.Play("POUR SALT ON SQUID. UNLOCK WEST DOOR. OPEN WEST DOOR. DROP OFFICE KEY. W");
  p.Expect(17, "s8=1 s19=2 o11=0");
  const std::string floor = Capture(p.Play("LOOK AT BAG"), std::regex("\"(\\d+)\""));
  EXPECT_EQ(floor, std::to_string(static_cast<int>(StateValue(g, 20))));

  // 5. The gear, the water gun and the butter.
  p.Play("E. E. E. PUSH PANEL. GET GEAR");
  p.Play("PRESS " + floor);
  p.Expect(20, "s21=2 o19=0");
  p.Play("W. LOOK AT PLANT. GET GUN. GET WATER IN CUP. PUT SALT IN CUP");
  p.Expect(36, "o14=0 s1=4");
  p.Play("E. PRESS 1. W. W. W");
  p.Play("REPAIR MACHINE WITH GEAR. POUR WATER INTO FUNNEL");
  p.Expect(17, "o19=101 s22=1 s1=0");
  p.Play("E. S. W. S. FILL CUP. N. PUT CUP IN FRIDGE");
  p.Expect(22, "s1=3");
  p.Play("E. N. W. GET BUTTER");
  p.Expect(17, "o17=0 s22=0");

  // 6. Sandy's soup and the napkin.
  p.Play("E. E. N. N. GIVE GUN TO SOCRATES. S");
  p.Play("NE. GIVE TRAY TO NAPOLEON. SW. E");
  p.Expect(15, "o16=0 o10=101 o5=0 s10=300");
  p.Play("GIVE BUTTER TO SANDY. GIVE SALT TO SANDY. GIVE POTATO TO SANDY");
  p.Play("GIVE CASH TO SANDY. DROP CUP. DROP SALT");
  p.Expect(15, "s25=15 o15=0 o5=103");
  p.Play("W. S. W. S. W. W");
  p.Play("GIVE SOUP TO MAN. GET NAPKIN");
  p.Expect(21, "o15=101 o20=0");
  const std::string napkin = Capture(p.Play("READ NAPKIN"), std::regex("(1[01]{3})\\."));
  EXPECT_EQ(napkin, std::to_string(static_cast<int>(StateValue(g, 26))));
  p.Play("DROP NAPKIN");

  // 7. The shock chair and the statue.
  p.Play("E. E. N. E. S");
  p.Play("PRESS " + napkin);
  p.Expect(24, "s27=1 s43=1");
  p.Play("E");
  p.DieAndUndo("SIT IN CHAIR");  // the chair is live until its dial is turned
  p.Play("TURN DIAL. SIT IN CHAIR");
  p.Expect(25, "s28=1 s29=1");
  p.Play("W. N. W. N. MOVE STATUE. N");
  p.Expect(8, "s24=1");

  // 8. The Odd Ward: spray, umbrella, Xavier's wire colours and the passcard.
  p.Play("LOOK UNDER CAR. GET SPRAY. SPRAY BUGS. DROP SPRAY");
  p.Play("OPEN TRUNK. GET UMBRELLA");
  p.Expect(8, "s34=1 o23=0");
  p.DieAndUndo("OPEN UMBRELLA");  // never indoors
  p.Play("OPEN NORTH DOOR. OPEN NORTHWEST DOOR. OPEN NORTHEAST DOOR");
  p.Expect(8, "s30=1 s31=1 s32=1");
  p.Play("N");
  const std::string wires = XavierWires(p.Play("ASK XAVIER ABOUT WIRES"));
  p.Play("S. NE. E. GIVE CARD TO KANDI. ASK KANDI FOR PASSCARD. W. SW. S");
  p.Expect(13, "o7=102 o18=0");

  // 9. The conference room, the book and the wrench.
  p.Play("UNLOCK WEST DOOR. OPEN WEST DOOR. W");
  p.Play("LOOK UNDER TABLE. GET BOOK. STUDY BOOK. DROP BOOK");
  p.Expect(12, "s23=2 s40=1 o24=12");
  p.Play("W. ASK ROB ABOUT GASKET. GET WRENCH. E");
  p.Expect(12, "o21=0");

  // 10. The bomb.
  p.Play("UP");
  p.DieAndUndo("UP");  // the heating room roasts whoever comes in while the fans run
  p.Play("TURN DIAL WITH WRENCH. UP. OPEN CABINET");
  p.Expect(1, "s35=1 s36=1");
  p.DieAndUndo("CUT " + Reversed(wires) + "WIRES");
  p.Play("CUT " + wires + "WIRES");
  p.Expect(1, "s36=2");
  p.Play("DOWN. DOWN. E. S. S. W. W");
  p.Expect(21, "s17=1");

  // 11. The goats and the way out.
  p.Play("S");
  p.DieAndUndo("TALK TO GOATS");  // not before they are hypnotised
  p.Play("OPEN UMBRELLA. HYPNOTIZE GOATS WITH UMBRELLA");
  p.Play("ASK GOATS FOR MASTER KEY. GET MASTER KEY");
  p.Expect(26, "s41=1 s37=1 o25=0");
  p.DieAndUndo("N");  // an open umbrella under a roof again
  p.Play("CLOSE UMBRELLA. N. UNLOCK NORTH DOOR. OPEN NORTH DOOR. N");
  p.Expect(16, "s42=2 s38=0");
  EXPECT_THROW(DispatchCommand(g, "LOOK AT GRASS"), ProgramEnded);
}

}  // namespace
}  // namespace qv::test
