/*
 * Chooses the game's folders from the command-line options, the program's own folder and the
 * player's home and XDG variables, and can print or create them. ChoosePaths tests each data
 * candidate with HasDatabase and turns the XDG variables into folders with BaseFolder. ProgramDir
 * and InstalledDataDir supply the candidates found from the program's location. When ChoosePaths
 * sets createSaves, the caller is expected to make that folder with MakeFolder, and PathsText
 * shows the chosen folders for --paths.
 */
#include "frontends/game_paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace qv {

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool HasDatabase(const std::string& dir) {
  std::error_code ec;
  // The error_code overload turns an unreadable or missing folder into "no database" instead of an
  // exception.
  return fs::is_regular_file(fs::path(dir) / "QUORVEX1.DAT", ec);
}

// An XDG base folder: the variable when it is an absolute path, else the default under $HOME.
std::string BaseFolder(const std::string& variable, const std::string& home, const char* underHome) {
  // An empty or relative variable falls through to the default: XDG_DATA_HOME="share" with
  // HOME=/home/p gives /home/p/.local/share.
  if (fs::path(variable).is_absolute()) return variable;
  if (!home.empty()) return (fs::path(home) / underHome).string();
  return {};
}

}  // namespace

HomeFolders HomeFolders::FromEnvironment() {
  return {Environment("HOME"), Environment("XDG_DATA_HOME"), Environment("XDG_CONFIG_HOME")};
}

GamePaths ChoosePaths(const std::string& dataOption, const std::string& saveOption,
                      const std::string& programDir, const HomeFolders& home) {
  GamePaths paths;
  const std::string installedData = InstalledDataDir(programDir);
  // Where nothing holds the data, the current folder: the game reports the missing file.
  paths.data = ".";
  // The current folder wins whenever it holds QUORVEX1.DAT, because both later branches need
  // HasDatabase(".") to be false; only then are the program folder and the installed folder tried,
  // in that order.
  if (!dataOption.empty())
    paths.data = dataOption;
  else if (!HasDatabase(".") && !programDir.empty() && HasDatabase(programDir))
    paths.data = programDir;
  else if (!HasDatabase(".") && !installedData.empty() && HasDatabase(installedData))
    paths.data = installedData;

  const std::string dataHome = BaseFolder(home.dataHome, home.home, ".local/share");
  if (!saveOption.empty()) {
    paths.saves = saveOption;
  } else if ((!programDir.empty() && HasDatabase(programDir)) || dataHome.empty()) {
    paths.saves = ".";
  } else {
    paths.saves = (fs::path(dataHome) / "quorvex").string();
    // The player's folder may not exist yet, so the caller is told to make it.
    paths.createSaves = true;
  }

  const std::string configHome = BaseFolder(home.configHome, home.home, ".config");
  if (!configHome.empty()) paths.settings = (fs::path(configHome) / "quorvex" / "settings.ini").string();
  return paths;
}

std::string ProgramDir() {
  std::error_code ec;
  // This relies on the Linux /proc link; without it the error gives an empty result, which
  // ChoosePaths treats as "no program folder".
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::string InstalledDataDir(const std::string& programDir) {
  if (programDir.empty()) return {};
  // lexically_normal folds ".." parts away on paper, without touching the disk.
  return (fs::path(programDir) / QUORVEX_DATA_FROM_PROGRAM).lexically_normal().string();
}

std::string PathsText(const GamePaths& paths) {
  const auto shown = [](const std::string& dir) {
    std::error_code ec;
    fs::path absolute = fs::absolute(dir, ec).lexically_normal();
    if (ec) return dir;
    // A folder such as "." normalises to "/a/b/" with an empty filename; taking the parent gives
    // "/a/b". The root "/" is left as it is.
    if (!absolute.has_filename() && absolute != absolute.root_path()) absolute = absolute.parent_path();
    return absolute.string();
  };
  return "data:     " + shown(paths.data) + "\n" + "saves:    " + shown(paths.saves) + "\n" +
         "settings: " + (paths.settings.empty() ? "(none: no home folder)" : paths.settings) + "\n";
}

bool MakeFolder(const std::string& dir, std::string& why) {
  fs::path made;
  // Iterating a path yields the root first and then each part, so `made` grows one level at a
  // time: "/", "/home", "/home/p", and so on.
  for (const fs::path& part : fs::path(dir)) {
    made /= part;
    std::error_code ec;
    if (fs::is_directory(made, ec)) continue;
    // EEXIST is accepted, so a folder that appears between the is_directory check and mkdir does
    // not count as a failure.
    if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
      why = "cannot make the folder " + made.string() + " (" + std::strerror(errno) + ")";
      return false;
    }
  }
  return true;
}

}  // namespace qv
