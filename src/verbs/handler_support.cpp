/*
 * Shows a keyed message as the reply, taken from a given section or else from the current room's.
 */
#include "verbs/handler_support.h"

#include "getdata/getdata.h"
#include "graphics/graphics.h"
#include "parser/parser.h"

namespace qv {

void Reply(Game& g, const std::string& key) { Reply(g, key, CurrentRoom(g)); }

void Reply(Game& g, const std::string& key, int section) { ShowReply(g, GetMessage(g, section, key)); }

}  // namespace qv
