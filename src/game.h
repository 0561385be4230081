// The one record that lives for the whole run: settings, the world, the panes, the histories,
// the printer, the pointer, the music tables and the open database. Every operation takes it
// as its first argument, so a test makes a fresh game in one line and two games share nothing.
#pragma once

#include "basic/random.h"
#include "getdata/getdata_state.h"
#include "graphics/graphics_state.h"
#include "mouse/mouse_state.h"
#include "parser/parser_state.h"
#include "platform/platform.h"
#include "prompt/prompt_state.h"
#include "shell/settings.h"
#include "shell/shell_state.h"
#include "sound/sound_state.h"
#include "textlib/textlib_state.h"
#include "world/world_state.h"

namespace qv {

struct Game {
  explicit Game(Platform& device) : platform(&device) {}

  Platform* platform;
  Settings settings;
  Random rng;
  ShellState shell;    // command loop
  PromptState prompt;  // command line, command history
  TextlibState text;   // colour printer and line editor
  GetdataState data;   // message database, room exits
  GraphicsState gfx;   // panes, font, palettes
  GameState state;     // the world: room, objects, state values, undo copy, pronouns
  ParserState parser;  // how the last command's names read
  SoundState sound;    // synthesizer tables
  MouseState mouse;    // pointer position and saved pixels
};

}  // namespace qv
