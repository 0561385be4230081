// Small helpers the verb handlers share to answer the player.
#pragma once

#include <string>

#include "game.h"
#include "graphics/graphics.h"

namespace qv {

// Shows the message of a key from the current room's section as the first output.
void Reply(Game& g, const std::string& key);
// Shows the message of a key from a fixed section as the first output.
void Reply(Game& g, const std::string& key, int section);

}  // namespace qv
