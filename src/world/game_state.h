// The world's accessors: the only way game code reads and writes the current room, the objects'
// locations and names, and the numbered state values; and the set-up of a new game.
#pragma once

#include <string>

#include "game.h"

namespace qv {

int CurrentRoom(Game& g);
void SetCurrentRoom(Game& g, int room);
int ObjectCount(Game& g);
int CarryLimit(Game& g);
int ObjectLocation(Game& g, int object);
void SetObjectLocation(Game& g, int object, int location);
// Whether the player carries the object (worn objects count as carried).
bool IsCarried(Game& g, int object);
std::string ObjectName(Game& g, int object);
std::string ObjectSynonym(Game& g, int object, int k);
int StateValue(Game& g, int n);
void SetStateValue(Game& g, int n, int value);
void CopyStateForUndo(Game& g);
void StartNewGame(Game& g);

}  // namespace qv
