// Scripts for the headless PC: one command a line, carried out in order as the game waits
// for input, each once the game has waited for five virtual seconds (a patient typist: a tune
// or a timed screen runs its course before the next step, and costs no real time).
//
//   type TEXT      types the characters of TEXT
//   key NAME       presses Enter, Escape, Backspace, Tab, Up, Down, Left, Right, PageUp,
//                  PageDown, Delete, ShiftTab, Home, End, Ctrl+A to Ctrl+Z, or a single
//                  character
//   click X Y      a left click at pixel X,Y of the 320x200 screen
//   move X Y       moves the mouse to pixel X,Y
//   press          holds the left button down
//   release        lets it go
//   wheel N        turns the mouse wheel N notches: positive towards the player (further
//                  down), negative away
//   wait SECONDS   lets that much virtual time pass
//   screen FILE    writes the text screen as UTF-8 text
//   shot FILE      writes the screen as a PNG picture: the VGA screen (320x200), or in the text
//                  mode the text screen (640x400)
//   speech FILE    turns speech on for the whole run (wherever the line stands) and writes
//                  what would be spoken into FILE, each piece ending with a line end
//   quit           ends the program
//   close          closes the window: the game's closing step runs, then the program ends
//
// Blank lines and lines starting with # are ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct ScriptStep {
  enum class Kind {
    kKey,
    kClick,
    kMove,
    kPress,
    kRelease,
    kWheel,
    kWait,
    kScreen,
    kShot,
    kSpeech,
    kQuit,
    kClose
  };
  Kind kind = Kind::kKey;
  std::string text = {};  // the key (one character, or "\0" + scan code), or the file to write
  int x = 0, y = 0;       // pixel position for click and move; x: the notches of a wheel turn
  double seconds = 0;     // for wait
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::string error;  // "line N: ..." when the script cannot be used
};

ParsedScript ParseScript(std::string_view text);

// The key a name stands for, as ReadKey hands it over; empty for an unknown name.
std::string KeyFromName(std::string_view name);

}  // namespace qv
