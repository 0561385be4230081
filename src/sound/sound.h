// The music player: tunes in the game's notation played on the FM synthesizer.
#pragma once

#include <string>

#include "game.h"

namespace qv {

void InitMusic(Game& g);
void PlayMusic(Game& g, int repeats, int interruptible, const std::string& tune);
void SendNote(Game& g, const NoteField& note);

}  // namespace qv
