// Saving and restoring positions, and the undo ring: the commands SAVE, LOAD and UNDO, the
// undo record the dispatcher writes after every command that changed the world, and the
// autosave record, written after every such command too and offered at the next start.
//
// The autosave record names the undo ring that goes with it in its two reserved numbers: the
// slot of the newest undo record, and the number of records with a fingerprint of their bytes.
// A continued game takes those records back only while the file still holds exactly them, so
// UNDO never brings back a world that another copy of the game wrote into the ring.
#include "parser/save_game.h"

#include <algorithm>
#include <utility>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "graphics/graphics.h"
#include "mouse/mouse.h"
#include "parser/parser.h"
#include "prompt/prompt.h"
#include "sound/sound.h"
#include "textlib/textlib.h"

namespace qv {

namespace {

// The position the text after SAVE or LOAD names: 1 to 9, alone or after '#' ("SAVE 8",
// "SAVE #8"). Anything else names no position (a larger number, a number after a word, an
// exponent) and gives 0, so the player is asked rather than a position they never named
// overwritten.
int NamedPosition(std::string_view command) {
  const size_t blank = command.find(' ');
  if (blank == std::string_view::npos) return 0;
  std::string rest = TrimBlanks(command.substr(blank + 1));
  if (!rest.empty() && rest.front() == '#') rest.erase(0, 1);
  rest.erase(0, std::min(rest.find_first_not_of('0'), rest.size()));
  return rest.size() == 1 && rest[0] >= '1' && rest[0] <= '9' ? rest[0] - '0' : 0;
}

void Tune(Game& g, const std::string& tune) {
  if (g.settings.MusicOn == 1) PlayMusic(g, 0, 1, tune);
}

// Asks a question; in the text display the answer's line is followed by a colour reset.
int Ask(Game& g, const std::string& question, int kind) {
  const int answer = AskQuestion(g, question, kind);
  if (g.settings.DisplayMode == display::kText) PrintColored(g, "`7`7");
  return answer;
}

std::string SaveFilePath(Game& g) { return g.platform->SavePath(kSaveFileName); }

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

// The whole world at once, without the change flag: a restore is not a move to take back.
void LoadWorld(Game& g, const SaveRecord& record) {
  GameState& s = g.state;
  s.objectLocation = record.objectLocation;
  s.stateValue = record.stateValue;
  s.currentRoom = record.room;
}

bool WriteRecord(Game& g, int n, const SaveRecord& record) {
  const std::string bytes = EncodeSaveRecord(record);
  return !bytes.empty() && WriteSaveRecord(*g.platform, SaveFilePath(g), n, bytes);
}

// What a saved position holds. Never written (past the end of the file, or no file) is empty.
enum class Held { kEmpty, kGame, kDamaged, kUnreadable };
Held ReadPosition(Game& g, int n, SaveRecord& record) {
  std::string bytes;
  if (!ReadSaveRecord(*g.platform, SaveFilePath(g), n, bytes))
    return FileExists(g, kSaveFileName) == 0 ? Held::kEmpty : Held::kUnreadable;
  if (bytes == std::string(kSaveRecordSize, '\0')) return Held::kEmpty;
  return DecodeSaveRecord(bytes, record) ? Held::kGame : Held::kDamaged;
}

// Lists the nine positions with what each holds, before the player is asked for one. Without
// a saved-game file there is nothing to list.
void ListPositions(Game& g) {
  if (FileExists(g, kSaveFileName) == 0) return;
  std::string list = "`2Saved games:";
  for (int n = 1; n <= kSavePositions; ++n) {
    SaveRecord record;
    const Held held = ReadPosition(g, n, record);
    if (held == Held::kUnreadable) return;  // the error is told when the position is used
    std::string what = held == Held::kEmpty     ? "empty"
                       : held == Held::kDamaged ? "cannot be restored"
                                                : record.description;
    std::replace(what.begin(), what.end(), '\r', ' ');
    list += "\r`0#" + std::to_string(n) + " `2" + what;
  }
  ShowReply(g, list);
}

// The position a SAVE or LOAD command names, asked for when it names none; 0 when the answer
// is no position, and then the player is told that nothing was `done` ("saved", "loaded").
int ChoosePosition(Game& g, const std::string& command, const std::string& prompt, const std::string& done) {
  const int n = NamedPosition(command);
  if (n != 0) return n;
  ListPositions(g);
  const int asked = Ask(g, prompt, question::kDigit);
  if (asked >= 1 && asked <= kSavePositions) return asked;
  ShowReply(g, "`2No position from 1 to 9 was chosen, so nothing was " + done + ".");
  return 0;
}

// A hash of an undo record's bytes in its slot (FNV-1a): the same record in another slot differs.
uint32_t RecordHash(int slot, std::string_view bytes) {
  uint32_t hash = 2166136261U ^ static_cast<uint32_t>(slot);
  for (const char c : bytes) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619U;
  return hash;
}

// The slot `back` records before the newest.
int RingSlot(int newest, int back) { return (newest - 1 - back + 2 * kUndoSlots) % kUndoSlots + 1; }

// The ring as the autosave record names it: the fingerprint is the sum of the records' hashes,
// cut to 17 bits so that the count and the fingerprint together stay a whole number a
// single-precision value holds exactly.
constexpr uint32_t kFingerprintSpan = 1U << 17;
uint32_t RingFingerprint(const GameState& s) {
  uint32_t sum = 0;
  for (int back = 0; back < s.undoCount; ++back)
    sum += s.undoHash[static_cast<size_t>(RingSlot(s.undoRingIndex, back))];
  return sum % kFingerprintSpan;
}

// Writes the committed world as the newest undo record, marked as this run's. A record that
// cannot be written leaves the ring where it was and empties it: UNDO would otherwise skip back
// past this command. The player is told once.
void WriteUndoRecord(Game& g, const std::string& text) {
  GameState& s = g.state;
  const int slot = s.undoRingIndex % kUndoSlots + 1;
  SaveRecord record = CommittedWorld(s);
  record.description = text;
  const std::string bytes = EncodeSaveRecord(record);
  if (!bytes.empty() && WriteSaveRecord(*g.platform, SaveFilePath(g), slot + kSavePositions, bytes)) {
    s.undoWritten[static_cast<size_t>(slot)] = bytes;
    s.undoHash[static_cast<size_t>(slot)] = RecordHash(slot, bytes);
    s.undoRingIndex = static_cast<int16_t>(slot);
    s.undoCount = static_cast<int16_t>(std::min(s.undoCount + 1, kUndoSlots));
    return;
  }
  s.undoCount = 0;
  if (bytes.empty() || s.undoUnavailableSaid) return;
  s.undoUnavailableSaid = true;
  ShowReply(g, "`2UNDO is not available: the file `0QuorVex.SGM`2 cannot be written.");
}

// Loads the newest undo record; false (and the player told why) when there is none this run
// can use.
bool LoadUndoRecord(Game& g) {
  GameState& s = g.state;
  const auto slot = static_cast<size_t>(s.undoRingIndex);
  if (FileExists(g, kSaveFileName) == 0) {
    ShowReply(g, "`2No Undo information exists.");
    return false;
  }
  std::string bytes;
  if (!ReadSaveRecord(*g.platform, SaveFilePath(g), s.undoRingIndex + kSavePositions, bytes)) {
    ShowReply(g, "`2An error exists in the undo information. Cannot undo the last move.");
    return false;
  }
  SaveRecord record;
  if (bytes != s.undoWritten[slot] || !DecodeSaveRecord(bytes, record)) {
    // Damaged, or written by another run since: its world is not this game's past.
    ShowReply(g, "`2Undo information is invalid. Cannot undo the last move.");
    return false;
  }
  LoadWorld(g, record);
  // The command is shown as typed: colour codes in it are text, not orders to the printer.
  ShowReply(g, "`2\x93" + UpperCase(StripColorCodes(record.description)) + "\x94 is now undone.");
  return true;
}

}  // namespace

int SaveGame(Game& g, const std::string& command, std::string description) {
  if (IsVerb(g, command, "SAVE") != 1) return 0;
  const int n =
      ChoosePosition(g, command, "`2Which position do you wish to SAVE? `0(`%1 `7to `%9`7`0)`2:", "saved");
  if (n == 0) return 1;
  SaveRecord stored;
  const Held held = ReadPosition(g, n, stored);
  if ((held == Held::kGame || held == Held::kDamaged) &&
      Ask(g, "`2Save over position #" + std::to_string(n) + "? `0(`%Y`7`2/`%N`7`0)`2:", question::kYesNo) !=
          1) {
    ShowReply(g, "`2Nothing was saved.");
    return 1;
  }
  SaveRecord record = LiveWorld(g.state);
  record.description = std::move(description);
  if (!WriteRecord(g, n, record)) {
    ShowReply(
        g, "`7Error: `2Game could not be SAVED. A problem was encountered saving the file `0QuorVex.SGM`2.");
    return 1;
  }
  Tune(g, "#F$C");
  if (const std::string why = g.platform->SavesNotKept(); !why.empty()) {
    // The record is only in this run's copy of the file: the player is not told it was saved.
    ShowReply(g, "`2Game held as #" + std::to_string(n) +
                     " until the game is closed. To restore it, type `0LOAD.`2");
    ShowReply(g, "`7" + why);
    return 1;
  }
  ShowReply(g, "`2Game Saved as #" + std::to_string(n) + ". To restore later, type `0LOAD.`2");
  return 1;
}

int RestoreGame(Game& g, const std::string& command) {
  if (IsVerb(g, command, "LOAD") != 1) return 0;
  const int n =
      ChoosePosition(g, command, "`2Which save do you wish to RESTORE? `0(`%1 `7to `%9`7`0)`2:", "loaded");
  if (n == 0) return 1;
  if (FileExists(g, kSaveFileName) == 0) {
    ShowReply(g, "`2You haven't saved a game yet.");
    return 1;
  }
  SaveRecord record;
  switch (ReadPosition(g, n, record)) {
    case Held::kUnreadable:
      ShowReply(g,
                "`2Error: `2Your game could not be loaded. A problem was encountered trying to use the file "
                "`0QuorVex.SGM`2.");
      return 1;
    case Held::kEmpty:
      ShowReply(g, "`2Position #" + std::to_string(n) + " is empty: no game was saved there.");
      return 1;
    case Held::kDamaged:
      ShowReply(g, "`2Sorry. You have attempted to load an INVALID save position for this game!");
      return 1;
    case Held::kGame:
      break;
  }
  if (g.settings.DisplayMode == display::kText) PrintColored(g, "`7`7");
  ShowReply(g, "Saved Game #" + std::to_string(n) + " is at " + record.description + ".");
  if (Ask(g, "`2Is this what you want to restore? `0(`%Y`7`2/`%N`7`0)`2:", question::kYesNo) != 1) {
    ShowReply(g, "`2Nothing was loaded.");
    return 1;
  }
  LoadWorld(g, record);
  Tune(g, "@fcf");
  CopyStateForUndo(g);
  UndoStep(g, "RESET");
  return 2;
}

int UndoStep(Game& g, const std::string& text) {
  GameState& s = g.state;
  const std::string upper = UpperCase(text);
  if (upper == "RESET") {
    s.undoRingIndex = 0;
    s.undoCount = 0;
    return 1;
  }
  if (upper != "UNDO") {
    WriteUndoRecord(g, text);
    return 1;
  }
  if (s.undoCount <= 0) {
    ShowReply(g, "`2No commands can be undone at this time.");
    return 0;
  }
  const int roomBefore = CurrentRoom(g);
  if (!LoadUndoRecord(g)) return 0;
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

int UndoCommand(Game& g, const std::string& command) {
  if (IsVerb(g, command, "UNDO") != 1) return 0;
  UndoStep(g, "UNDO");
  return 1;
}

int FileExists(Game& g, const std::string& name) {
  return g.platform->ProbeFile(g.platform->SavePath(name)) == FileStatus::kMissing ? 0 : 1;
}

int AutoSave(Game& g) {
  GameState& s = g.state;
  if (!s.autosaveDue) return 1;
  SaveRecord record = CommittedWorld(s);
  record.description = SaveDescription(g, record.room);
  record.reserved4 = s.undoRingIndex;
  record.reserved8 =
      static_cast<float>(static_cast<uint32_t>(s.undoCount) * kFingerprintSpan + RingFingerprint(s));
  if (!WriteRecord(g, kAutosaveRecord, record)) return 0;
  s.autosaveDue = false;
  return 1;
}

void KeepAutosave(Game& g) {
  GameState& s = g.state;
  if (AutoSave(g) == 1 || s.autosaveUnavailableSaid) return;
  s.autosaveUnavailableSaid = true;
  ShowReply(g, "`2Your game cannot be kept for the next start: the file `0QuorVex.SGM`2 cannot be written.");
}

int AutoSaveBeforeQuit(Game& g) {
  if (AutoSave(g) == 1) return 1;
  ShowReply(g,
            "`7Error: `2Your game could not be kept for the next start: the file `0QuorVex.SGM`2 cannot be "
            "written. If you quit now, it is lost.");
  return AskQuestion(g, GetMessage(g, section::kNotes, "NT8"), question::kYesNo) == 1 ? 1 : 0;
}

void ForgetAutosave(Game& g) {
  g.state.autosaveDue = false;
  if (FileExists(g, kSaveFileName) == 1)
    WriteSaveRecord(*g.platform, SaveFilePath(g), kAutosaveRecord, std::string(kSaveRecordSize, '\0'));
}

namespace {

// Takes back the undo ring the autosave record names, when the file still holds the very records
// that game wrote; otherwise the continued game starts with no undo moves.
void RestoreUndoRing(Game& g, const SaveRecord& autosave) {
  GameState& s = g.state;
  const int newest = autosave.reserved4;
  const auto named = static_cast<int64_t>(autosave.reserved8);
  const auto count = static_cast<int>(named / kFingerprintSpan);
  if (newest < 1 || newest > kUndoSlots || count < 1 || count > kUndoSlots) return;
  std::string ring;
  if (!ReadSaveRecords(*g.platform, SaveFilePath(g), kSavePositions + 1, kUndoSlots, ring)) return;
  std::array<std::string, kUndoSlots + 1> written;
  std::array<uint32_t, kUndoSlots + 1> hash{};
  uint32_t sum = 0;
  for (int back = 0; back < count; ++back) {
    const auto slot = static_cast<size_t>(RingSlot(newest, back));
    written[slot] = ring.substr((slot - 1) * kSaveRecordSize, kSaveRecordSize);
    hash[slot] = RecordHash(static_cast<int>(slot), written[slot]);
    sum += hash[slot];
  }
  if (sum % kFingerprintSpan != static_cast<uint32_t>(named % kFingerprintSpan)) return;
  s.undoWritten = std::move(written);
  s.undoHash = hash;
  s.undoRingIndex = static_cast<int16_t>(newest);
  s.undoCount = static_cast<int16_t>(count);
}

// Asks until the answer is Y or N: a stray key must not decide.
bool AskYesOrNo(Game& g, const std::string& question) {
  int answer = 0;
  do {
    answer = AskInText(g, question, question::kYesOrNo);
    PrintColored(g, "`7`7");
  } while (answer == 0);
  return answer == 1;
}

// The player chose a new game: the game left goes into the first empty position, since the new
// game's first move overwrites the autosave record. With no position free, the player says
// whether it may go. False when the player goes back to it after all.
bool SetLeftGameAside(Game& g, SaveRecord left, std::string& note) {
  left.reserved4 = 0;
  left.reserved8 = 0;
  for (int n = 1; n <= kSavePositions; ++n) {
    SaveRecord held;
    if (ReadPosition(g, n, held) != Held::kEmpty) continue;
    if (!WriteRecord(g, n, left)) break;
    ForgetAutosave(g);
    note = "`2The game you left is kept as saved game #" + std::to_string(n) + ". Type `0LOAD " +
           std::to_string(n) + "`2 to go back to it.";
    return true;
  }
  if (!AskYesOrNo(g,
                  "`2No save position is free to keep the game you left: it will be lost. Start a new "
                  "game all the same? `0(`%Y`7`2/`%N`7`0)`2 "))
    return false;
  ForgetAutosave(g);
  return true;
}

}  // namespace

int ContinueFromAutosave(Game& g, std::string& note) {
  std::string bytes;
  SaveRecord record;
  const bool left =
      ReadSaveRecord(*g.platform, SaveFilePath(g), kAutosaveRecord, bytes) && DecodeSaveRecord(bytes, record);
  // A new game has nothing to keep until its first move.
  g.state.autosaveDue = false;
  if (!left) return 0;
  // Keys typed before the question was there are no answer to it.
  DiscardTypeAhead(g);
  if (!AskYesOrNo(g, "Continue where you left off? `0(`%Y`7`2/`%N`7`0)`2 ") &&
      SetLeftGameAside(g, record, note))
    return 0;
  LoadWorld(g, record);
  CopyStateForUndo(g);
  UndoStep(g, "RESET");
  RestoreUndoRing(g, record);
  g.state.autosaveDue = false;
  return 1;
}

}  // namespace qv
