// Saving and restoring positions, and the undo ring: the commands SAVE, LOAD and UNDO, and the
// undo record the dispatcher writes after every command that changed the world.
#include "parser/save_game.h"

#include <algorithm>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "graphics/graphics.h"
#include "parser/parser.h"
#include "shell/shell.h"
#include "sound/sound.h"
#include "textlib/textlib.h"

namespace qv {

namespace {

// What a command asks of the file: a player's position (1 to 9, 0 when it must be asked for)
// or an undo slot's record (10 to 109).
enum class Mode { kNone, kPosition, kUndo };
struct Target {
  Mode mode = Mode::kNone;
  int n = 0;
};

Target DecideTarget(Game& g, const std::string& command, const std::string& verb) {
  if (IsVerb(g, command, verb) == 1) {
    int n = 0;
    if (command.size() > 4)
      n = RoundHalfEven(ReadNumber(std::string_view(command).substr(command.size() - 2)));
    return {Mode::kPosition, n >= 1 && n <= kSavePositions ? n : 0};
  }
  if (IsVerb(g, command, "UNDO") == 1) {
    const int k = command.size() > 5 ? RoundHalfEven(ReadNumber(std::string_view(command).substr(5))) : 0;
    if (k < 1 || k > kUndoSlots) return {};
    return {Mode::kUndo, k + kSavePositions};
  }
  return {};
}

void Show(Game& g, const std::string& text) { ShowMessage(g, pane::kMessages, text, 1); }

void Tune(Game& g, const std::string& tune) {
  if (g.settings.MusicOn == 1) PlayMusic(g, 0, 1, tune);
}

// Asks a question; in the text display the answer's line is followed by a colour reset.
int Ask(Game& g, const std::string& question, int kind) {
  const int answer = AskQuestion(g, question, kind);
  if (g.settings.DisplayMode == display::kText) PrintColored(g, "`7`7");
  return answer;
}

std::string SaveFilePath(Game& g) { return g.pc->SavePath(kSaveFileName); }

SaveRecord LiveWorld(const GameState& s) {
  SaveRecord r;
  r.stateValue = s.stateValue;
  r.objectLocation = s.objectLocation;
  r.room = s.currentRoom;
  return r;
}

SaveRecord CommittedWorld(const GameState& s) {
  SaveRecord r;
  r.stateValue = s.undoStateValue;
  r.objectLocation = s.undoObjectLocation;
  r.room = s.undoRoom;
  return r;
}

}  // namespace

int SaveGame(Game& g, std::string command, std::string description) {
  const Target target = DecideTarget(g, command, "SAVE");
  if (target.mode == Mode::kNone) return 0;
  const bool position = target.mode == Mode::kPosition;
  int n = target.n;
  if (n == 0) {
    n = Ask(g, "`2Which position do you wish to SAVE? `0(`%1 `7to `%9`7`0)`2:", 2);
    if (n < 1 || n > kSavePositions) return 1;
  }
  SaveRecord record = position ? LiveWorld(g.state) : CommittedWorld(g.state);
  record.description = std::move(description);
  const std::string bytes = EncodeSaveRecord(record);
  if (bytes.empty() || !WriteSaveRecord(*g.pc, SaveFilePath(g), n, bytes)) {
    if (position)
      Show(g,
           "`7Error: `2Game could not be SAVED. A problem was encountered saving the file `0QuorVex.SGM`2.");
    return 1;
  }
  if (position) {
    Tune(g, "#F$C");
    Show(g, "`2Game Saved as #" + std::to_string(n) + ". To restore later, type `0LOAD.`2");
  }
  return 1;
}

int RestoreGame(Game& g, std::string command) {
  const Target target = DecideTarget(g, command, "LOAD");
  if (target.mode == Mode::kNone) return 0;
  const bool position = target.mode == Mode::kPosition;
  int n = target.n;
  if (n == 0) {
    n = Ask(g, "`2Which save do you wish to RESTORE? `0(`%1 `7to `%9`7`0)`2:", 2);
    if (n < 1 || n > kSavePositions) return 1;
  }
  if (FileExists(g, kSaveFileName) == 0) {
    Show(g, position ? "`2You haven't saved a game yet." : "`2No Undo information exists.");
    return 1;
  }
  std::string bytes;
  if (!ReadSaveRecord(*g.pc, SaveFilePath(g), n, bytes)) {
    Show(g,
         position
             ? "`2Error: `2Your game could not be loaded. A problem was encountered trying to use the file "
               "`0QuorVex.SGM`2."
             : "`2An error exists in the undo information. Cannot undo the last move.");
    return 1;
  }
  SaveRecord record;
  if (!DecodeSaveRecord(bytes, record)) {
    Show(g, position ? "`2Sorry. You have attempted to load an INVALID save position for this game!"
                     : "`2Undo information is invalid. Cannot undo the last move.");
    return 1;
  }
  if (position) {
    if (g.settings.DisplayMode == display::kText) PrintColored(g, "`7`7");
    Show(g, "Saved Game #" + std::to_string(n) + " is at " + record.description + ".");
    if (Ask(g, "`2Is this what you want to restore? `0(`%Y`7`2/`%N`7`0)`2:", 1) != 1) return 1;
  }
  // The whole world at once, without the change flag: a restore is not a move to take back.
  GameState& s = g.state;
  s.objectLocation = record.objectLocation;
  s.stateValue = record.stateValue;
  s.currentRoom = record.room;
  if (position) {
    Tune(g, "@fcf");
    CopyStateForUndo(g);
    UndoStep(g, "RESET");
  } else {
    Show(g, "`2\x93" + UpperCase(record.description) + "\x94 is now undone.");
  }
  return 2;
}

int UndoStep(Game& g, std::string text) {
  GameState& s = g.state;
  const std::string upper = UpperCase(text);
  if (upper == "RESET") {
    s.undoRingIndex = 0;
    s.undoCount = 0;
    return 1;
  }
  if (upper != "UNDO") {
    s.undoRingIndex = static_cast<int16_t>(s.undoRingIndex % kUndoSlots + 1);
    s.undoCount = static_cast<int16_t>(std::min(s.undoCount + 1, kUndoSlots));
    SaveGame(g, "UNDO " + std::to_string(s.undoRingIndex), text);
    return 1;
  }
  if (s.undoCount <= 0) {
    Show(g, "`2No commands can be undone at this time.");
    return 0;
  }
  const int roomBefore = CurrentRoom(g);
  if (RestoreGame(g, "UNDO " + std::to_string(s.undoRingIndex)) != 2) return 0;
  const int room = CurrentRoom(g);
  SetRoomExits(g, room);
  if (room != roomBefore) {
    ShowRoom(g, room);
  } else if (g.settings.DisplayMode == display::kGraphic) {
    ShowRoomPicture(g, room);
  }
  s.undoRingIndex = static_cast<int16_t>(s.undoRingIndex <= 1 ? kUndoSlots : s.undoRingIndex - 1);
  s.undoCount = static_cast<int16_t>(s.undoCount - 1);
  CopyStateForUndo(g);
  Tune(g, "#EDC");
  return 1;
}

int UndoCommand(Game& g, std::string command) {
  if (IsVerb(g, command, "UNDO") != 1) return 0;
  UndoStep(g, "UNDO");
  return 1;
}

int FileExists(Game& g, std::string name) {
  return g.pc->ProbeFile(g.pc->SavePath(name)) == FileStatus::kMissing ? 0 : 1;
}

}  // namespace qv
