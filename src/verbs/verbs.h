// The verb handlers: the game's puzzle logic. Each takes the working command and answers 1 when
// it dealt with it (it has shown at least one reply), 0 when the command is not its business
// (it has then shown and changed nothing).
#pragma once

#include <string>

#include "game.h"

namespace qv {

int VerbGetSpecial(Game& g, std::string command);
int VerbTakeDrop(Game& g, std::string command);
int VerbInventory(Game& g, std::string command);

int VerbLookItem(Game& g, std::string command);
int VerbLook(Game& g, std::string command);

int VerbTalk(Game& g, std::string command);
int VerbGive(Game& g, std::string command);
int VerbBuy(Game& g, std::string command);
int VerbHypnotize(Game& g, std::string command);

int VerbOpen(Game& g, std::string command);
int VerbClose(Game& g, std::string command);
int VerbUnlock(Game& g, std::string command);
int VerbMove(Game& g, std::string command);

int VerbEat(Game& g, std::string command);
int VerbDrink(Game& g, std::string command);
int VerbPut(Game& g, std::string command);
int VerbPour(Game& g, std::string command);

int VerbUnplug(Game& g, std::string command);
int VerbWear(Game& g, std::string command);
int VerbInject(Game& g, std::string command);
int VerbPress(Game& g, std::string command);
int VerbInsert(Game& g, std::string command);
int VerbRepair(Game& g, std::string command);
int VerbTurn(Game& g, std::string command);
int VerbSit(Game& g, std::string command);
int VerbSpray(Game& g, std::string command);
int VerbThrow(Game& g, std::string command);
int VerbCut(Game& g, std::string command);
int WireOrderIn(Game& g, std::string command);

int VerbMisc(Game& g, std::string command);

// What walking into the current room brings about: the hazards that kill on arrival and the
// changes an arrival makes. The dispatcher calls it after every move; rawCommand is the
// command as typed, for the death menu.
void RoomEntryHazards(Game& g, std::string rawCommand);

}  // namespace qv
