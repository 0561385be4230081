// The world: the current room, the objects' locations, the numbered state values, the change
// flags, the pronoun referents, the committed copy used by undo and saving.
#pragma once

namespace qv {

struct GameState {};

}  // namespace qv
