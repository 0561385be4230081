// UNDO takes back only what this run did. The undo ring lives in the saved-game file, which
// may hold records of an earlier game, or of another copy of the game playing in the same
// folder; none of them is ever loaded. And the command echoed by UNDO is shown as typed.
#include <gtest/gtest.h>

#include <string>

#include "getdata/getdata.h"
#include "parser/parser.h"
#include "parser/save_game.h"
#include "session.h"
#include "support/file_size_limit.h"

namespace qv::test {
namespace {

constexpr char kSaves[] = "QuorVex.SGM";
constexpr int kStartingRoom = 22;
constexpr int kCafeteria = 21;

// A valid record of a world in another room, as another game writes it.
std::string OtherGamesRecord(Game& g, const std::string& description) {
  SaveRecord record;
  record.stateValue = g.state.stateValue;
  record.objectLocation = g.state.objectLocation;
  record.room = kCafeteria;
  record.description = description;
  return EncodeSaveRecord(record);
}

// The file still holds an earlier game's undo ring, and this run cannot write its own.
TEST(UndoAcrossRuns, AnEarlierGamesRecordsAreNeverLoaded) {
  Session s;
  std::string file(kAutosaveRecord * kSaveRecordSize, '\0');
  StartNewGame(s.g);
  for (int slot = 1; slot <= kUndoSlots; ++slot)
    file.replace((kSavePositions + slot - 1) * kSaveRecordSize, kSaveRecordSize,
                 OtherGamesRecord(s.g, "earlier " + std::to_string(slot)));
  s.Put(kSaves, file.substr(0, (kSavePositions + kUndoSlots) * kSaveRecordSize));
  // Writes may not reach the undo ring, whoever the player is.
  FileSizeLimit limit(kSavePositions * kSaveRecordSize);
  EXPECT_EQ(s.Run("TQY", "look at desk\rget cup\rundo\rundo\rquit\ry\r"), 0);
  EXPECT_EQ(s.Seen().find("is now undone"), std::string::npos) << s.Seen();
  EXPECT_NE(s.Seen().find("UNDO is not available"), std::string::npos) << s.Seen();
  EXPECT_EQ(s.g.state.currentRoom, kStartingRoom);
}

// Copy B writes into the slot copy A's last command used: A's UNDO refuses it, while saves stay
// shared.
TEST(UndoAcrossRuns, AnotherCopysRecordIsNeverLoaded) {
  Session a;
  Game& g = a.g;
  g.settings.MusicOn = 0;
  g.settings.DisplayMode = display::kText;
  StartNewGame(g);
  CopyStateForUndo(g);
  SetRoomExits(g, CurrentRoom(g));
  DispatchCommand(g, "look at desk");
  DispatchCommand(g, "get cup");
  ASSERT_GE(g.state.undoCount, 1);
  TestGame b;
  ASSERT_TRUE(WriteSaveRecord(b.pc, a.Path(kSaves), kSavePositions + g.state.undoRingIndex,
                              OtherGamesRecord(g, "copy b")));
  DispatchCommand(g, "undo");
  EXPECT_EQ(a.Seen().find("is now undone"), std::string::npos) << a.Seen();
  EXPECT_NE(a.Seen().find("Undo information is invalid"), std::string::npos) << a.Seen();
  EXPECT_EQ(g.state.currentRoom, kStartingRoom);
}

TEST(UndoEcho, TypedColourCodesAreShownAsText) {
  Session s;
  EXPECT_EQ(s.Run("TQY", "look at desk\rget cup `@`4\rundo\rquit\ry\r"), 0);
  // The closing quote stays, and the rest of the line keeps its colour.
  EXPECT_NE(s.Seen().find("\"GET CUP \" is now undone."), std::string::npos) << s.Seen();
}

}  // namespace
}  // namespace qv::test
