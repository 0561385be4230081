// Small helpers the verb handlers share to answer the player.
#pragma once

#include <string>

#include "game.h"

namespace qv {

// Shows a reply in the message pane; fresh 1 marks the first output of a command (earlier
// pane text is dimmed first), fresh 0 a continuation.
void ShowReply(Game& g, const std::string& text, int fresh = 1);
// Shows the message of a key from the current room's section as the first output.
void Reply(Game& g, const std::string& key);
// Shows the message of a key from a fixed section as the first output.
void Reply(Game& g, const std::string& key, int section);

}  // namespace qv
