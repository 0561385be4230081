// Plays the game's own walkthrough on the real texts: every line it tells the player to type,
// with the values that change from game to game filled in from the new game, must lead from
// the office to the closing sequence without a death, and the hint must follow the player's
// progress along the way without ever falling back.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game.h"
#include "message_sources.h"
#include "parser/parser.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "support/test_game.h"

namespace qv::test {
namespace {

std::string SourceDir() {
  const char* dir = std::getenv("QUORVEX_SOURCE_DIR");
  return dir != nullptr ? dir : ".";
}

// The real message database, packed from the sources into the game's folder.
void UseGameTexts(TestGame& t) {
  std::vector<pack::SourceProblem> problems;
  const pack::MessageSources sources = pack::ReadMessageSources(SourceDir() + "/data", problems);
  for (const auto& problem : problems) ADD_FAILURE() << pack::FormatProblem(problem);
  t.UseMessages(pack::LinesOf(sources));
}

// The commands of the walkthrough in the order given: every line that starts with "> ", cut at
// each ". ". The values that change from game to game stay as written, in angle brackets.
std::vector<std::string> WalkthroughCommands() {
  std::ifstream file(SourceDir() + "/data/messages/41-walkthrough.txt");
  std::vector<std::string> commands;
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind("> ", 0) != 0) continue;
    std::string rest = line.substr(2);
    for (size_t cut; (cut = rest.find(". ")) != std::string::npos; rest.erase(0, cut + 2)) {
      commands.push_back(rest.substr(0, cut));
    }
    commands.push_back(rest);
  }
  return commands;
}

// The values a player reads in the game, taken from the state of a new game.
struct Secrets {
  std::string noteDigits;  // state value 11: the buttons' colour numbers
  std::string floor;       // state value 20: the number on the duffel bag's tag
  std::string napkin;      // state value 26: the number on the napkin
  std::string wireDigits;  // state value 33: Xavier's wire order
};

std::string Digits(Game& g, int n) { return std::to_string(StateValue(g, n)); }

// The typed keys that take a text-mode game past its title and introduction.
constexpr const char* kPastTheOpening = "\r\r";

Secrets SecretsOfNewGame(int seed) {
  TestGame t;
  UseGameTexts(t);
  t.g.settings.FixedSeed = seed;
  t.pc.Type(kPastTheOpening);
  t.pc.Type("quit\ry\r");
  try {
    RunGame(t.g, "T Q");
  } catch (const ProgramEnded&) {
  }
  return {Digits(t.g, 11), Digits(t.g, 20), Digits(t.g, 26), Digits(t.g, 33)};
}

// Colour names by number: the closet buttons and the bomb's wires.
using ColourNames = std::array<const char*, 6>;
constexpr ColourNames kButtons = {"RED", "PURPLE", "YELLOW", "BLUE", "GREEN", "ORANGE"};
constexpr ColourNames kWires = {"BLUE", "RED", "GREEN", "BROWN", "GRAY", "BLACK"};

// The colours that a code's digits (1 to 6) stand for, separated by blanks.
std::string Colours(const std::string& digits, const ColourNames& names) {
  std::string out;
  for (char d : digits) {
    if (!out.empty()) out += ' ';
    out += names.at(d - '1');
  }
  return out;
}

// A walkthrough command with its value filled in: one command, or six for the note's buttons.
std::vector<std::string> FillIn(const std::string& command, const Secrets& s) {
  const size_t open = command.find('<');
  if (open == std::string::npos) return {command};
  const size_t close = command.find('>', open);
  const std::string what = command.substr(open + 1, close - open - 1);
  const std::string before = command.substr(0, open);
  const std::string after = command.substr(close + 1);
  if (what == "each colour the note names, one per command") {
    std::vector<std::string> presses;
    for (char d : s.noteDigits) presses.push_back(before + Colours(std::string(1, d), kButtons) + after);
    return presses;
  }
  const std::map<std::string, std::string> values = {
      {"the floor number on the bag's tag", s.floor},
      {"the number on the napkin", s.napkin},
      {"Xavier's six wire colours, in his order", Colours(s.wireDigits, kWires)},
  };
  const auto value = values.find(what);
  if (value == values.end()) {
    ADD_FAILURE() << "the walkthrough names a value the test does not know: <" << what << ">";
    return {};
  }
  return {before + value->second + after};
}

// The replies to the hint command, in the order they were given.
std::vector<std::string> HintReplies(const std::string& transcript) {
  std::vector<std::string> hints;
  const std::string asked = "Your Command: hint\n";
  for (size_t at = transcript.find(asked); at != std::string::npos; at = transcript.find(asked, at + 1)) {
    const size_t from = at + asked.size();
    hints.push_back(transcript.substr(from, transcript.find("Your Command:", from) - from));
  }
  return hints;
}

// Types the walkthrough of the game with this seed, each line after a HINT, and plays it on
// the game data t is given.
void PlayWalkthrough(TestGame& t, int seed, const char* openingKeys, const char* switches) {
  const Secrets secrets = SecretsOfNewGame(seed);
  const std::vector<std::string> commands = WalkthroughCommands();
  ASSERT_FALSE(commands.empty());
  t.g.settings.FixedSeed = seed;
  t.pc.Type(openingKeys);
  for (const std::string& command : commands) {
    t.pc.Type("hint\r");
    for (const std::string& typed : FillIn(command, secrets)) t.pc.Type(typed + "\r");
  }
  try {
    RunGame(t.g, switches);
  } catch (const ProgramEnded&) {
  }
}

class Walkthrough : public ::testing::TestWithParam<int> {};

TEST_P(Walkthrough, LeadsFromTheOfficeToTheEnding) {
  TestGame t;
  UseGameTexts(t);
  PlayWalkthrough(t, GetParam(), kPastTheOpening, "T Q");
  const std::string transcript = t.pc.Transcript();
  EXPECT_EQ(transcript.find("Undo Move"), std::string::npos) << "the player died:\n" << transcript;
  EXPECT_NE(transcript.find("THE END..."), std::string::npos) << "no ending:\n" << transcript;

  // Each hint is one of the game's nudges, and once the player has moved past a nudge it never
  // comes back.
  std::vector<std::string> seen;
  for (const std::string& hint : HintReplies(transcript)) {
    ASSERT_GT(hint.size(), 20U) << "an empty hint after:\n" << transcript.substr(0, transcript.rfind(hint));
    if (!seen.empty() && seen.back() == hint) continue;
    for (const std::string& earlier : seen) EXPECT_NE(earlier, hint) << "the hint went back to:\n" << hint;
    seen.push_back(hint);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Walkthrough, ::testing::Values(1, 7, 1999));

// A player who cannot see the graphic screen follows the game by its text stream (speech, the
// browser's log): it carries the whole game, the closing text included, with no death.
TEST(WalkthroughByEar, TheGraphicGamesTextStreamReachesTheEnding) {
  TestGame t;
  t.UseRealData();  // the pictures too
  if (!std::filesystem::exists(t.pc.DataPath("QUORVEX2.DAT"))) GTEST_SKIP() << "the game data is not built";
  t.pc.SetDisplayAvailable(true);
  PlayWalkthrough(t, 1, "  ", "Q");
  ASSERT_EQ(t.g.settings.DisplayMode, display::kGraphic);
  const std::string streamed = t.pc.Streamed();
  EXPECT_EQ(streamed.find("Undo Move"), std::string::npos) << "the player died:\n" << streamed;
  EXPECT_NE(streamed.find("You kneel on the lawn and look at the grass."), std::string::npos)
      << "no ending:\n"
      << streamed;
}

}  // namespace
}  // namespace qv::test
