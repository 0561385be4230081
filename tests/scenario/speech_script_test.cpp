// A script plays the real game with speech on and reads back what would have been spoken: the
// room, the replies and the death menu, without block art and without the typed commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "basic/classic_numbers.h"
#include "frontends/headless/script.h"
#include "shell/shell.h"
#include "support/test_game.h"

namespace qv {
namespace {

// Counts every occurrence of the part; the search restarts one character past each find, so
// overlapping matches count too, and "aa" is found twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(SpeechScript, TheDeathMenuIsReadOutAndNeitherArtNorCommandsAre) {
  test::TestGame t;
  t.UseRealData();
  // Without the built picture archive the game cannot run as played here, so the test is skipped
  // rather than failed.
  if (!std::filesystem::exists(t.pc.DataPath("QUORVEX2.DAT"))) GTEST_SKIP() << "the game data is not built";
  const std::string spoken = t.dir + "/spoken.txt";
  // The script's first step sends the spoken text to a file in the test's own folder, which is
  // read back once the game has ended.
  const ParsedScript script = ParseScript("speech " + spoken +
                                          "\n"
                                          "key Enter\nkey Enter\n"  // the introduction's two pictures
                                          "type look at desk. get cup. get cigarettes\nkey Enter\n"
                                          "type s. fill cup. n. unplug fridge\nkey Enter\n"
                                          "type put cup in fridge\nkey Enter\n"
                                          "type w. talk to man. talk to man\nkey Enter\n"
                                          "type ask man about key. get pill. eat pill\nkey Enter\n"
                                          "type look at west chair. get tray\nkey Enter\n"
                                          "type e. unlock east door. open east door\nkey Enter\n"
                                          "type e. s\nkey Enter\n"
                                          "type give cigarettes to jenkins\nkey Enter\n"
                                          "type open southwest door. sw\nkey Enter\n"
                                          "type w\nkey Enter\n"
                                          "type u\n"      // the death menu: undo the move
                                          "key Ctrl+R\n"  // the last reply again
                                          "type quit\nkey Enter\ntype y\n");
  // An empty error means every line of the script was understood; any other value stops the test
  // before the game runs.
  ASSERT_EQ(script.error, "");
  t.pc.SetDisplayAvailable(true);
  t.pc.RunScript(script.steps);
  // The display is on, so the spoken text is checked against the graphic game, and the fixed seed
  // makes every run play the same way.
  t.pc.SetGiveUpAfter(5);
  t.g.settings.FixedSeed = 1;
  // The game ends by throwing ProgramEnded after "quit" and "y", and it is caught here so that the
  // checks below still run.
  try {
    RunGame(t.g, "Q");
  } catch (const ProgramEnded&) {
  }
  // The file is read in binary, so the UTF-8 bytes reach the checks exactly as they were written.
  std::ifstream in(spoken, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();

  EXPECT_EQ(Count(s, "Quorvex: The Frenzy Ring. Press a key."), 1u) << s;
  // These two bytes begin the UTF-8 form of the block and shade characters used for the title art.
  EXPECT_EQ(s.find("\xE2\x96"), std::string::npos) << "block art\n" << s;
  EXPECT_NE(s.find("Miss Jenkins snatches the pack"), std::string::npos) << s;
  EXPECT_NE(s.find("The light burns straight through your eyelids."), std::string::npos) << s;
  EXPECT_NE(s.find("(Q)uit, (U)ndo Move, (R)estore, (S)tart Over:"), std::string::npos) << s;
  // The undo message is spoken once when the move is undone and once more when Ctrl+R repeats the
  // last reply.
  EXPECT_EQ(Count(s, "\"W\" is now undone."), 2u) << "said, then repeated\n" << s;
  EXPECT_NE(s.find("Do you really want to quit? (Y/N):"), std::string::npos) << s;
  // The spoken text is upper-cased before each search, so a typed command in any mix of cases
  // would still be caught.
  for (const char* typed : {"LOOK AT DESK", "GIVE CIGARETTES", "EAT PILL", "OPEN SOUTHWEST DOOR"})
    EXPECT_EQ(UpperCase(s).find(typed), std::string::npos) << typed << "\n" << s;
}

}  // namespace
}  // namespace qv
