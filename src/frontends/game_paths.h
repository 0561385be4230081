// Where the game's files live: the folder its data is read from, the folder its saves, the
// walkthrough and F12 pictures go to, and the settings file.
//
// A game run from the folder it was built in (the data lies beside the program) keeps its saves
// in the current folder, as ./play.sh expects; an installed game keeps them in the player's
// data folder ($XDG_DATA_HOME/quorvex) wherever it is started from.
#pragma once

#include <string>

namespace qv {

// The player's folders, from the environment. XDG folders that are not absolute paths are
// ignored, as the XDG rules say.
struct HomeFolders {
  std::string home;        // $HOME
  std::string dataHome;    // $XDG_DATA_HOME
  std::string configHome;  // $XDG_CONFIG_HOME
  static HomeFolders FromEnvironment();
};

struct GamePaths {
  std::string data;          // the folder QUORVEX1.DAT and QUORVEX2.DAT are read from
  std::string saves;         // QuorVex.SGM, screenshots, the walkthrough and scratch files
  bool createSaves = false;  // saves is the player's own folder, made when the game starts
  std::string settings;      // settings.ini; empty when there is no home folder to keep it in
};

// The data folder: --data when given; else the current folder, the program's folder or the
// installed data folder found from the program's folder, the first that holds QUORVEX1.DAT;
// else the current folder (and the game reports the missing file).
// The save folder: --save-dir when given; else the current folder when the program lies
// beside its data (a build folder); else $XDG_DATA_HOME/quorvex (~/.local/share/quorvex), or the
// current folder when there is no home folder.
// The settings file: $XDG_CONFIG_HOME/quorvex/settings.ini (~/.config/quorvex/settings.ini).
GamePaths ChoosePaths(const std::string& dataOption, const std::string& saveOption,
                      const std::string& programDir, const HomeFolders& home);

// The folder the running program lies in; empty when it cannot be told.
std::string ProgramDir();
// Where an installed program's data lies, found from the program's folder.
std::string InstalledDataDir(const std::string& programDir);

// What --paths prints.
std::string PathsText(const GamePaths& paths);

// Makes the folder and the folders above it (the new ones readable by the player alone);
// false with the reason when it cannot.
bool MakeFolder(const std::string& dir, std::string& why);

}  // namespace qv
