// The verb handlers: the game's puzzle logic. Each takes the working command and answers 1 when
// it dealt with it (it has shown at least one reply), 0 when the command is not its business
// (it has then shown and changed nothing).
#pragma once

#include <string>

#include "game.h"

namespace qv {

int VerbGetSpecial(Game& g, const std::string& command);
int VerbTakeDrop(Game& g, const std::string& command);
int VerbInventory(Game& g, const std::string& command);

int VerbLookItem(Game& g, const std::string& command);
int VerbLook(Game& g, const std::string& command);

int VerbTalk(Game& g, const std::string& command);
int VerbGive(Game& g, const std::string& command);
int VerbBuy(Game& g, const std::string& command);
int VerbHypnotize(Game& g, const std::string& command);

int VerbOpen(Game& g, const std::string& command);
int VerbClose(Game& g, const std::string& command);
int VerbUnlock(Game& g, const std::string& command);
int VerbMove(Game& g, const std::string& command);

int VerbEat(Game& g, const std::string& command);
int VerbDrink(Game& g, const std::string& command);
int VerbPut(Game& g, const std::string& command);
int VerbPour(Game& g, const std::string& command);

int VerbUnplug(Game& g, const std::string& command);
int VerbWear(Game& g, const std::string& command);
int VerbInject(Game& g, const std::string& command);
int VerbPress(Game& g, const std::string& command);
int VerbInsert(Game& g, const std::string& command);
int VerbRepair(Game& g, const std::string& command);
int VerbTurn(Game& g, const std::string& command);
int VerbSit(Game& g, const std::string& command);
int VerbSpray(Game& g, const std::string& command);
int VerbThrow(Game& g, const std::string& command);
int VerbCut(Game& g, const std::string& command);
int WireOrderIn(Game& g, const std::string& command);

int VerbMisc(Game& g, const std::string& command);

// What walking into the current room brings about: the hazards that kill on arrival and the
// changes an arrival makes. The dispatcher calls it after every move; rawCommand is the
// command as typed, for the death menu.
void RoomEntryHazards(Game& g, const std::string& rawCommand);

}  // namespace qv
