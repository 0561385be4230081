// Where the game's files live, and the remembered settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontends/frontend.h"
#include "frontends/game_paths.h"
#include "frontends/settings_file.h"
#include "support/test_game.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Reads the file byte for byte; it returns an empty string when the file cannot be opened.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A program folder and a working folder of their own, with the working folder current.
struct Folders {
  // The current folder is recorded before it changes, and the destructor restores it, so "." in
  // these tests means the work folder. Copying is deleted so the folder is restored once.
  Folders() : cwd(fs::current_path()) {
    fs::create_directories(program);
    fs::create_directories(work);
    fs::current_path(work);
  }
  ~Folders() { fs::current_path(cwd); }
  Folders(const Folders&) = delete;
  Folders& operator=(const Folders&) = delete;
  // t must stay declared before program and work, because their initialisers read t.dir.
  test::TestGame t;
  fs::path cwd;
  std::string program = t.dir + "/prefix/bin";
  std::string work = t.dir + "/work";
};

// The order traced is the given folder first, then the current folder, then beside the program,
// then prefix/share/quorvex worked out from prefix/bin; with no data file anywhere the result is
// ".".
TEST(GamePaths, FindsTheDataInTheCurrentFolderBesideTheProgramOrInstalled) {
  Folders f;
  const HomeFolders home{"/home/p", "", ""};
  EXPECT_EQ(ChoosePaths("/given", "", f.program, home).data, "/given");
  EXPECT_EQ(ChoosePaths("", "", f.program, home).data, ".");  // nowhere: the game reports it
  const std::string installed = InstalledDataDir(f.program);
  EXPECT_EQ(installed, f.t.dir + "/prefix/share/quorvex");
  fs::create_directories(installed);
  std::ofstream(installed + "/QUORVEX1.DAT") << "x";
  EXPECT_EQ(ChoosePaths("", "", f.program, home).data, installed);
  std::ofstream(f.program + "/QUORVEX1.DAT") << "x";
  EXPECT_EQ(ChoosePaths("", "", f.program, home).data, f.program);
  std::ofstream(f.work + "/QUORVEX1.DAT") << "x";
  // With a data file in all three places, the current folder wins.
  EXPECT_EQ(ChoosePaths("", "", f.program, home).data, ".");
}

// Saves go to the XDG data folder, or to ~/.local/share without one, unless a save option is
// given. Settings go to the XDG config folder or to ~/.config. Without a home folder, saves go to
// "." and there is no settings path.
TEST(GamePaths, AnInstalledGameSavesInThePlayersDataFolder) {
  Folders f;
  struct Case {
    HomeFolders home;
    std::string saveOption;
    std::string saves, settings;
  };
  const Case cases[] = {
      {{"/home/p", "", ""}, "", "/home/p/.local/share/quorvex", "/home/p/.config/quorvex/settings.ini"},
      {{"/home/p", "/xdg/data", "/xdg/config"}, "", "/xdg/data/quorvex", "/xdg/config/quorvex/settings.ini"},
      // Relative XDG folders are not used.
      {{"/home/p", "data", "config"},
       "",
       "/home/p/.local/share/quorvex",
       "/home/p/.config/quorvex/settings.ini"},
      {{"/home/p", "", ""}, "/my/saves", "/my/saves", "/home/p/.config/quorvex/settings.ini"},
      {{"", "", ""}, "", ".", ""},  // no home folder: the current folder, no settings
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.home.home + "|" + c.home.dataHome + "|" + c.saveOption);
    const GamePaths paths = ChoosePaths("", c.saveOption, f.program, c.home);
    EXPECT_EQ(paths.saves, c.saves);
    // createSaves is true only for the defaulted folders under the player's data folder, not for a
    // given option or ".".
    EXPECT_EQ(paths.createSaves, c.saves.starts_with("/home/p/.local") || c.saves.starts_with("/xdg"));
    EXPECT_EQ(paths.settings, c.settings);
  }
  // A program that lies beside its data (a build folder) saves in the current folder.
  std::ofstream(f.program + "/QUORVEX1.DAT") << "x";
  // Once data lies beside the program, saves stay in "." even when the data folder is given
  // elsewhere.
  EXPECT_EQ(ChoosePaths("", "", f.program, {"/home/p", "", ""}).saves, ".");
  EXPECT_EQ(ChoosePaths("/other", "", f.program, {"/home/p", "", ""}).saves, ".");
}

// The folder, with its missing parents, is made with owner-only permissions; an existing folder
// counts as success. A path under a regular file fails, and the message names that path.
TEST(GamePaths, MakesTheSaveFolderForThePlayerAlone) {
  test::TestGame t;
  const std::string dir = t.dir + "/share/quorvex";
  std::string why;
  ASSERT_TRUE(MakeFolder(dir, why)) << why;
  // Only the permission bits are compared, so the folder must be exactly owner read, write and
  // execute.
  EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(MakeFolder(dir, why));  // already there
  std::ofstream(t.dir + "/file") << "x";
  EXPECT_FALSE(MakeFolder(t.dir + "/file/below", why));
  EXPECT_NE(why.find(t.dir + "/file/below"), std::string::npos);
}

TEST(Settings, ReadsTheKeysAndReportsWhatItDoesNotUnderstand) {
  test::TestGame t;
  const std::string path = t.dir + "/settings.ini";
  std::ofstream(path) << "# my settings\n"
                         "text = yes\n"
                         "  Scale=3  \n"
                         "colour = green\n"
                         "[quorvex]\n"
                         "\n"
                         "intro = no\r\n"
                         "mouse = maybe\n";
  SettingsFile file(path);
  EXPECT_EQ(file.Value("text"), "yes");
  EXPECT_EQ(file.Value("scale"), "3");
  EXPECT_EQ(file.Value("intro"), "no");
  EXPECT_EQ(file.Value("quiet"), std::nullopt);
  const EngineOptions o = OptionsFromSettings(file);
  // text = yes and intro = no come out as the tail "T Y"; the mouse problem carries no line
  // number.
  EXPECT_EQ(o.commandTail, "T Y");
  EXPECT_EQ(o.scale, 3);
  const std::vector<std::string> expected = {
      path + ", line 4: unknown setting 'colour'; kept and ignored",
      path + ", line 5: not a 'key = value' line; kept and ignored",
      path + ": 'maybe' is not a value for mouse; ignored",
  };
  EXPECT_EQ(file.Problems(), expected);
}

// Every key in the file is understood, so there are no problems; command-line options then replace
// the file's values for this run only.
TEST(Settings, TheCommandLineOverridesTheFileForOneRun) {
  test::TestGame t;
  const std::string path = t.dir + "/settings.ini";
  std::ofstream(path) << "quiet = yes\nmouse = no\nupper = no\nscale = 2\nfullscreen = yes\n"
                         "stretch = integer\nspeech = on\nopl = mame\nblack-and-white = 1\n";
  SettingsFile file(path);
  // With no arguments, ParseCommandLine returns the settings it was given unchanged.
  const EngineOptions fromFile = ParseCommandLine({}, OptionsFromSettings(file));
  EXPECT_TRUE(file.Problems().empty());
  EXPECT_EQ(fromFile.commandTail, "B Q M");
  EXPECT_EQ(fromFile.scale, 2);
  EXPECT_TRUE(fromFile.fullscreen);
  EXPECT_EQ(fromFile.stretch, Stretch::kInteger);
  EXPECT_TRUE(fromFile.speech);
  EXPECT_EQ(fromFile.opl, OplEmulator::kMame);

  // Both --key=value and --key value forms are read, and a plain word such as "y" is added after
  // the file's tail.
  const EngineOptions given = ParseCommandLine(
      {"--scale=4", "--fullscreen=no", "--stretch", "fit", "--speech=off", "--opl=woody", "y"},
      OptionsFromSettings(file));
  EXPECT_EQ(given.commandTail, "B Q M y");
  EXPECT_EQ(given.scale, 4);
  EXPECT_FALSE(given.fullscreen);
  EXPECT_EQ(given.stretch, Stretch::kFit);
  EXPECT_FALSE(given.speech);
  EXPECT_EQ(given.opl, OplEmulator::kWoody);
}

// Remember makes the missing folders and the file. It rewrites the first line whose key matches
// without regard to case in the form "key = value", appends new keys at the end, and keeps every
// other line, including ones it cannot read.
TEST(Settings, RemembersAChoiceInItsOwnLineAndKeepsEveryOtherLine) {
  test::TestGame t;
  const std::string path = t.dir + "/config/quorvex/settings.ini";  // the folders are made
  SettingsFile fresh(path);
  fresh.Remember("fullscreen", "yes");
  EXPECT_EQ(ReadAll(path), "fullscreen = yes\n");

  std::ofstream(path) << "# comment\nFullScreen=yes\nwhatever this is\nscale = 2\n";
  SettingsFile file(path);
  file.Remember("fullscreen", "no");
  file.Remember("speech", "yes");
  EXPECT_EQ(ReadAll(path), "# comment\nfullscreen = no\nwhatever this is\nscale = 2\nspeech = yes\n");
  EXPECT_EQ(SettingsFile(path).Value("fullscreen"), "no");
  // No leftover file with the .new suffix remains after writing.
  EXPECT_FALSE(fs::exists(path + ".new"));
}

// The string constructor takes only the first 10 bytes, so the file ends mid-line after \x80
// followed by "sca", which gives two problem lines.
TEST(Settings, ADamagedFileNeverStopsTheGameAndIsLeftAlone) {
  test::TestGame t;
  const std::string binary = t.dir + "/binary.ini";
  std::ofstream(binary, std::ios::binary) << std::string("\0\xff\xfe=\x01\n\x80scale\n", 10);
  SettingsFile damaged(binary);
  ASSERT_EQ(damaged.Problems().size(), 2U);
  // No byte of the file reaches the terminal as a control code.
  EXPECT_EQ(damaged.Problems()[0], binary + ", line 1: unknown setting '?\?\?'; kept and ignored");
  EXPECT_EQ(OptionsFromSettings(damaged).commandTail, "");

  // A 100 KiB file and a folder both give a single "can be read" problem, and Remember then leaves
  // each untouched, as the size and type checks after the loop confirm.
  const std::string large = t.dir + "/large.ini";
  std::ofstream(large) << std::string(100 * 1024, '#');
  const std::string folder = t.dir + "/folder.ini";
  fs::create_directory(folder);
  for (const std::string& path : {large, folder}) {
    SettingsFile file(path);
    ASSERT_EQ(file.Problems().size(), 1U) << path;
    EXPECT_NE(file.Problems()[0].find("can be read"), std::string::npos);
    file.Remember("scale", "2");  // not written over what could not be read
  }
  EXPECT_EQ(fs::file_size(large), 100U * 1024U);
  EXPECT_TRUE(fs::is_directory(folder));

  // An empty path reads nothing, writes nothing and reports no problem.
  SettingsFile none("");  // no home folder: nothing read, nothing written
  none.Remember("scale", "2");
  EXPECT_TRUE(none.Problems().empty());
}

}  // namespace
}  // namespace qv
