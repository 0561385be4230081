// The music player: tunes in the game's notation played on the FM synthesizer.
#pragma once

#include <string>

#include "game.h"

namespace qv {

// Reads the synthesizer's register tables from the message database; the first tune that is
// played rather than skipped does so, so a game that plays none never parses them.
void ReadMusicTables(Game& g);
void PlayMusic(Game& g, int repeats, int interruptible, const std::string& tune);
void SendNote(Game& g, const NoteField& note);

}  // namespace qv
