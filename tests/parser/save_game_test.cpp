/*
 * Tests the save record format, the numbered positions in the save file, and the SAVE, RESTORE or
 * LOAD and UNDO commands built on them. EncodeSaveRecord writes a world into a fixed-size text
 * record of fixed-width fields, and DecodeSaveRecord checks a record before filling its output.
 * ReadSaveRecord and WriteSaveRecord move whole records by position within one file. The commands
 * take their prompt answers from text queued on the headless platform before the call. The file
 * keeps the nine save positions first and the undo ring's records after them.
 */
#include "parser/save_game.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "new_game_fixture.h"
#include "parser/parser.h"

namespace qv::test {
namespace {

// Whether the text was shown, wherever its lines were wrapped.
bool Shown(const HeadlessPlatform& pc, const std::string& text) {
  // Newlines become blanks, so a sentence the display wrapped over two lines is still found.
  std::string shown = pc.Transcript();
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  return shown.find(text) != std::string::npos;
}

SaveRecord SampleRecord() {
  SaveRecord r;
  // Every state value gets i * 37 - 100, so value 4 is 48; the first three are then set to
  // six-character values that fill their fields exactly.
  for (int i = 1; i <= kStateValueCount; ++i) r.stateValue[size_t(i)] = i * 37 - 100;
  r.stateValue[1] = 654321;
  r.stateValue[2] = -99999;
  r.stateValue[3] = 999999;
  const int16_t locations[] = {0, 36, 100, 101, 102, 103, 1};
  // Locations cycle through the list by object number modulo 7: objects 1, 2 and 3 get 36, 100 and
  // 101.
  for (int i = 1; i <= kObjectCount; ++i) r.objectLocation[size_t(i)] = locations[size_t(i) % 7];
  r.room = 36;
  // The carriage return splits the description into its two lines.
  r.description = "Your Office.\rIt was saved at 14:05 on 1995-07-03";
  return r;
}

void ExpectSameWorld(const SaveRecord& a, const SaveRecord& b) {
  EXPECT_EQ(a.stateValue, b.stateValue);
  EXPECT_EQ(a.objectLocation, b.objectLocation);
  EXPECT_EQ(a.room, b.room);
}

TEST(SaveRecord, RoundTripKeepsEveryFieldInItsPlace) {
  const SaveRecord r = SampleRecord();
  const std::string bytes = EncodeSaveRecord(r);
  ASSERT_EQ(bytes.size(), kSaveRecordSize);
  // State values take six characters each with no separator, so 654321, -99999 and 999999 run
  // together, and the 50 values end at offset 300.
  EXPECT_EQ(bytes.substr(0, 18), "654321-99999999999");
  // A shorter value is padded on the right: state value 4 is "48" followed by four blanks.
  EXPECT_EQ(bytes.substr(18, 6), "48    ");
  // Locations follow in three-character fields, with objects 1 to 3 reading 36, 100 and 101; the
  // 25 fields end at 375.
  EXPECT_EQ(bytes.substr(300, 9), "36 100101");
  // The room takes two characters at 375, two reserved numbers written as 0 start at 377 and 381,
  // and the description starts at 389.
  EXPECT_EQ(bytes.substr(375, 14), "360   0       ");
  EXPECT_EQ(bytes.substr(389, r.description.size()), r.description);
  // The description field runs up to 468, so the check text starts at 469.
  EXPECT_NE(bytes[469], ' ');  // the check text follows the description field
  SaveRecord back;
  ASSERT_TRUE(DecodeSaveRecord(bytes, back));
  ExpectSameWorld(back, r);
  EXPECT_EQ(back.description, r.description);
}

TEST(SaveRecord, ADamagedOrEditedRecordIsRefused) {
  const std::string good = EncodeSaveRecord(SampleRecord());
  struct Edit {
    const char* what;
    size_t at;
    std::string text;
  };
  // The offsets follow the layout: 6 * 20 is state value 21, 300 + 3 * 4 is the location of object
  // 5, and the last edit blanks the check text. Even 21, a room number accepted elsewhere, is
  // refused once it is written over the saved room.
  const Edit edits[] = {
      {"a state value", 6 * 20, "1"},
      {"a location", 300 + 3 * 4, "9"},
      {"the room", 375, "21"},
      {"the first reserved number", 377, "1"},
      {"the second reserved number", 381, "2"},
      {"the check text", 470, "8"},
      {"the check text removed", 469, std::string(20, ' ')},
  };
  for (const Edit& e : edits) {
    std::string bytes = good;
    bytes.replace(e.at, e.text.size(), e.text);
    // Makes sure each edit changes the record, since an edit that writes what is already there
    // would test nothing.
    ASSERT_NE(bytes, good) << e.what;
    SaveRecord out = SampleRecord();
    // Marks the output, so the check below shows that a refused record writes nothing into it.
    out.room = 5;
    EXPECT_FALSE(DecodeSaveRecord(bytes, out)) << e.what;
    EXPECT_EQ(out.room, 5) << e.what;
  }
  SaveRecord out;
  EXPECT_FALSE(DecodeSaveRecord(std::string(kSaveRecordSize, '\0'), out));  // never written
  EXPECT_FALSE(DecodeSaveRecord(std::string(kSaveRecordSize, ' '), out));
  EXPECT_FALSE(DecodeSaveRecord(good.substr(0, 400), out));  // cut short
}

TEST(SaveRecord, OnlyWorldsTheGameCanBeInAreAccepted) {
  struct Case {
    int room, location;
    bool accepted;
  };
  // Rooms 1 and 36 and locations 0, 36, 100 and 103 are accepted, and each value one step past
  // those edges is refused.
  const Case cases[] = {{1, 0, true},    {36, 36, true},   {22, 100, true}, {22, 103, true},
                        {0, 0, false},   {37, 0, false},   {-1, 0, false},  {22, 37, false},
                        {22, 99, false}, {22, 104, false}, {22, -1, false}};
  for (const Case& c : cases) {
    SaveRecord r = SampleRecord();
    r.room = int16_t(c.room);
    r.objectLocation[7] = int16_t(c.location);
    const std::string bytes = EncodeSaveRecord(r);
    // Encoding still succeeds for these, so it is decoding that applies the range checks.
    ASSERT_EQ(bytes.size(), kSaveRecordSize);
    SaveRecord out;
    EXPECT_EQ(DecodeSaveRecord(bytes, out), c.accepted) << "room " << c.room << " location " << c.location;
  }
}

TEST(SaveRecord, AValueThatDoesNotFitItsFieldIsNotWritten) {
  struct Case {
    int value, location, room;
  };
  // Each case overflows one field: 1234567 and -100000 need seven characters against six, location
  // 1000 needs four against three, and room 100 needs three against two.
  for (const Case c : {Case{1234567, 0, 22}, Case{-100000, 0, 22}, Case{0, 1000, 22}, Case{0, 0, 100}}) {
    SaveRecord r = SampleRecord();
    r.stateValue[4] = c.value;
    r.objectLocation[4] = int16_t(c.location);
    r.room = int16_t(c.room);
    // A world that cannot fit encodes to an empty string, not to a shortened record.
    EXPECT_EQ(EncodeSaveRecord(r), "") << c.value << " " << c.location << " " << c.room;
  }
}

TEST(SaveFile, WritingOneRecordLeavesTheOthersAlone) {
  TestGame t;
  const std::string path = t.dir + "/QuorVex.SGM";
  SaveRecord first = SampleRecord(), third = SampleRecord();
  third.room = 3;
  // Writing position 3 into a missing file makes the file three records long, and writing position
  // 1 afterwards leaves position 3 where it was.
  ASSERT_TRUE(WriteSaveRecord(t.pc, path, 3, EncodeSaveRecord(third)));
  ASSERT_TRUE(WriteSaveRecord(t.pc, path, 1, EncodeSaveRecord(first)));
  EXPECT_EQ(std::filesystem::file_size(path), 3 * kSaveRecordSize);
  std::string bytes;
  SaveRecord out;
  ASSERT_TRUE(ReadSaveRecord(t.pc, path, 3, bytes));
  ASSERT_TRUE(DecodeSaveRecord(bytes, out));
  EXPECT_EQ(out.room, 3);
  // A record never written inside the file, and one beyond its end, read as zero bytes.
  for (int n : {2, 50}) {
    ASSERT_TRUE(ReadSaveRecord(t.pc, path, n, bytes));
    EXPECT_EQ(bytes, std::string(kSaveRecordSize, '\0'));
  }
  EXPECT_FALSE(ReadSaveRecord(t.pc, t.dir + "/missing.SGM", 1, bytes));
  // A folder given as the file fails both reading and writing.
  EXPECT_FALSE(ReadSaveRecord(t.pc, t.dir, 1, bytes));
  EXPECT_FALSE(WriteSaveRecord(t.pc, t.dir, 1, EncodeSaveRecord(first)));
}

// Saving and restoring through the commands, in the text display with the music off.
class SaveGameTest : public NewGame {
 protected:
  SaveGameTest() {
    t.UseMessages({{22, {":DESCRIPTION", "A small office."}}});
    g.settings.DisplayMode = display::kText;
    g.settings.MusicOn = 0;
    // Commits the started world, which gives the undo tests their first baseline.
    CopyStateForUndo(g);
  }
  std::string SaveFile() const { return t.dir + "/QuorVex.SGM"; }
  // Moves the world away from where it was saved.
  void Disturb() {
    SetCurrentRoom(g, room::kWeaponsDealer);
    SetObjectLocation(g, obj::kCup, room::kCell158Closet);
    SetStateValue(g, state::kGogglesWorn, 0);
  }
  void SetUpSavedWorld() {
    Place(14, {1});
    SetStateValue(g, state::kGogglesWorn, 42);
  }
  bool Said(const std::string& text) const { return Shown(t.pc, text); }
};

TEST_F(SaveGameTest, SaveThenLoadBringsThePositionBack) {
  struct Case {
    const char* save;
    const char* saveAnswer;
    const char* load;
    const char* loadAnswer;
  };
  // The position comes from the command, or from the answer to the prompt when the command has no
  // number or has one past 9, as save 12 does; load works the same way.
  const Case cases[] = {
      {"save 3", "", "load 3", ""},
      {"save", "3", "restore 3", ""},
      {"save 12", "3", "load", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save);
    // A fresh game for each case keeps an earlier case's save file out of this one.
    TestGame fresh;
    Game& game = fresh.g;
    StartNewGame(game);
    game.settings.DisplayMode = display::kText;
    game.settings.MusicOn = 0;
    SetCurrentRoom(game, room::kCafeteria);
    SetObjectLocation(game, obj::kCup, loc::kCarried);
    SetStateValue(game, state::kGogglesWorn, 42);
    // Answers are queued before the call, which reads them as the player's typing.
    if (*c.saveAnswer != 0) fresh.pc.Type(std::string(c.saveAnswer) + "\r");
    EXPECT_EQ(SaveGame(game, c.save, "Staff Lounge.\rIt was saved at 14:05 on 1995-07-03"), 1);
    EXPECT_TRUE(Shown(fresh.pc, "Game Saved as #3. To restore later, type LOAD."));
    EXPECT_EQ(std::filesystem::file_size(fresh.dir + "/QuorVex.SGM"), 3 * kSaveRecordSize);

    SetCurrentRoom(game, room::kWeaponsDealer);
    SetStateValue(game, state::kGogglesWorn, 0);
    game.state.undoRingIndex = 7;
    game.state.undoCount = 7;
    game.state.worldChanged = false;
    if (*c.loadAnswer != 0) fresh.pc.Type(std::string(c.loadAnswer) + "\r");
    // Confirms the question that RestoreGame asks before it replaces the world.
    fresh.pc.Type("y\r");
    // 2 marks a restored world, as against 1 for a command handled without one and 0 for a command
    // that belongs to something else.
    EXPECT_EQ(RestoreGame(game, c.load), 2);
    EXPECT_EQ(CurrentRoom(game), room::kCafeteria);
    EXPECT_EQ(ObjectLocation(game, obj::kCup), loc::kCarried);
    EXPECT_EQ(StateValue(game, state::kGogglesWorn), 42);
    EXPECT_FALSE(game.state.worldChanged);
    // The loaded world is committed as the undo baseline, and both ring counters go back to 0.
    EXPECT_EQ(game.state.undoRoom, 14);  // committed, with no undo history
    EXPECT_EQ(game.state.undoCount, 0);
    EXPECT_EQ(game.state.undoRingIndex, 0);
    EXPECT_TRUE(Shown(fresh.pc, "Saved Game #3 is at Staff Lounge."));
    // The description's two lines are shown as two sentences, each ending with a period.
    EXPECT_TRUE(Shown(fresh.pc, "It was saved at 14:05 on 1995-07-03."));
  }
}

TEST_F(SaveGameTest, NotTheirCommandsAreLeftAlone) {
  // saver and loader begin with the command words but are still refused, so only the whole word
  // counts.
  for (const char* command : {"look", "saver", "loader", "undo", "undo 0"}) {
    EXPECT_EQ(SaveGame(g, command, "x"), 0) << command;
    EXPECT_EQ(RestoreGame(g, command), 0) << command;
  }
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(SaveGameTest, EscapeAtThePositionQuestionDoesNothingAndSaysSo) {
  t.pc.PressKey("\x1b");
  EXPECT_EQ(SaveGame(g, "save", "x"), 1);
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_FALSE(Said("Game Saved"));
  EXPECT_TRUE(Said("No position from 1 to 9 was chosen, so nothing was saved."));
  t.pc.PressKey("\x1b");
  EXPECT_EQ(RestoreGame(g, "load"), 1);
  // No missing-file message appears, because the escape ends the command before the file is read.
  EXPECT_FALSE(Said("haven't saved"));
  EXPECT_TRUE(Said("No position from 1 to 9 was chosen, so nothing was loaded."));
}

TEST_F(SaveGameTest, AnsweringNoToTheConfirmationKeepsTheWorld) {
  SetUpSavedWorld();
  SaveGame(g, "save 2", "x");
  Disturb();
  t.pc.Type("n\r");
  EXPECT_EQ(RestoreGame(g, "load 2"), 1);
  EXPECT_EQ(CurrentRoom(g), room::kWeaponsDealer);
  EXPECT_EQ(StateValue(g, state::kGogglesWorn), 0);
  EXPECT_TRUE(Said("Nothing was loaded."));
}

TEST_F(SaveGameTest, FailuresAreReportedAndTheWorldStaysAsItIs) {
  struct Case {
    const char* what;
    void (*prepare)(Game& g, const std::string& saveFile);
    const char* message;
  };
  const Case cases[] = {
      {"no file", [](Game&, const std::string&) {}, "You haven't saved a game yet."},
      {"a folder in the file's place",
       [](Game&, const std::string& f) { std::filesystem::create_directory(f); },
       "Error: Your game could not be loaded. A problem was encountered trying to use the file QuorVex.SGM."},
      {"a position never saved",
       [](Game&, const std::string& f) {
         // Nine positions of blanks: a blank record reads as invalid, unlike a zero-filled one,
         // which reads as empty.
         std::ofstream(f, std::ios::binary) << std::string(9 * kSaveRecordSize, ' ');
       },
       "Sorry. You have attempted to load an INVALID save position for this game!"},
      {"a value edited by hand",
       [](Game& game, const std::string& f) {
         SaveGame(game, "save 4", "x");
         std::fstream file(f, std::ios::in | std::ios::out | std::ios::binary);
         // Three whole records in, then eleven six-character fields, which lands on state value 12
         // of position 4.
         file.seekp(3 * kSaveRecordSize + 6 * 11);  // state value 12 of position 4
         file << "43";
       },
       "Sorry. You have attempted to load an INVALID save position for this game!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame fresh;
    Game& game = fresh.g;
    StartNewGame(game);
    game.settings.DisplayMode = display::kText;
    game.settings.MusicOn = 0;
    // 42 is saved only in the last case, whose prepare step saves position 4; setting 7 afterwards
    // shows whether a failing load changed the world.
    SetStateValue(game, state::kGogglesWorn, 42);
    const std::string file = fresh.dir + "/QuorVex.SGM";
    c.prepare(game, file);
    SetCurrentRoom(game, room::kWeaponsDealer);
    SetStateValue(game, state::kGogglesWorn, 7);
    fresh.pc.Type("y\r");
    EXPECT_EQ(RestoreGame(game, "load 4"), 1);
    EXPECT_TRUE(Shown(fresh.pc, c.message)) << fresh.pc.Transcript();
    EXPECT_EQ(CurrentRoom(game), room::kWeaponsDealer);
    EXPECT_EQ(StateValue(game, state::kGogglesWorn), 7);
  }
}

// Without a number SAVE and RESTORE list the nine positions first; a used position is saved
// over only when the player says so, and an empty one is reported as empty.
TEST_F(SaveGameTest, PositionsAreListedAndKeptUnlessThePlayerSaysSo) {
  const auto contents = [&] {
    std::ifstream in(SaveFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  SaveGame(g, "save 2", "Staff Lounge.\rIt was saved at 14:05 on 1995-07-03");
  t.pc.Type("0\r");
  EXPECT_EQ(SaveGame(g, "save", "x"), 1);
  for (const char* line : {"#1 empty", "#2 Staff Lounge. It was saved at 14:05 on 1995-07-03", "#9 empty"})
    EXPECT_TRUE(Said(line)) << line << "\n" << t.pc.Transcript();

  const std::string kept = contents();
  // n refuses to overwrite the used position 2, so the file's bytes stay the same.
  t.pc.Type("n\r");
  EXPECT_EQ(SaveGame(g, "save 2", "Somewhere else"), 1);
  EXPECT_TRUE(Said("Nothing was saved."));
  EXPECT_EQ(contents(), kept);
  t.pc.Type("y\r");
  EXPECT_EQ(SaveGame(g, "save 2", "Somewhere else"), 1);
  EXPECT_TRUE(Said("Game Saved as #2."));

  // Position 5 was never written, so it reads as zero bytes and is reported as empty, not as
  // invalid.
  EXPECT_EQ(RestoreGame(g, "load 5"), 1);
  EXPECT_TRUE(Said("Position #5 is empty: no game was saved there."));
  EXPECT_FALSE(Said("INVALID"));
}

TEST_F(SaveGameTest, ASaveThatCannotBeWrittenSaysSo) {
  std::filesystem::create_directory(SaveFile());
  EXPECT_EQ(SaveGame(g, "save 1", "x"), 1);
  EXPECT_TRUE(Said("Error: Game could not be SAVED. A problem was encountered saving the file QuorVex.SGM."));
  EXPECT_FALSE(Said("Game Saved as"));
}

// The dispatcher's part after a command that changed the world: record the world before it,
// then commit the new one.
void Command(Game& g, const std::string& raw) {
  // Given a command's text, UndoStep records the committed world in the next ring slot under that
  // text, and CopyStateForUndo then commits the changed world.
  UndoStep(g, raw);
  CopyStateForUndo(g);
}

TEST_F(SaveGameTest, UndoTakesBackOneCommandAtATime) {
  Place(22);
  // Commits the office, with the note still in its closet, as the first baseline.
  CopyStateForUndo(g);
  SetObjectLocation(g, obj::kNote, loc::kCarried);
  Command(g, "get note");
  SetCurrentRoom(g, room::kEntrance);
  Command(g, "north");

  // One step back restores only the world before NORTH: the room comes back, and the note stays
  // carried.
  EXPECT_EQ(UndoCommand(g, "undo 5"), 1);  // a number after UNDO is ignored
  EXPECT_EQ(CurrentRoom(g), room::kYourOffice);
  EXPECT_EQ(ObjectLocation(g, obj::kNote), loc::kCarried);
  // The undone command is named in upper case.
  EXPECT_TRUE(Said("NORTH") && Said(" is now undone.")) << t.pc.Transcript();
  EXPECT_EQ(UndoCommand(g, "undo"), 1);
  EXPECT_EQ(ObjectLocation(g, obj::kNote), room::kCell127Closet);
  EXPECT_FALSE(Said("No commands can be undone at this time."));
  EXPECT_EQ(UndoCommand(g, "UNDO"), 1);
  EXPECT_TRUE(Said("No commands can be undone at this time."));
  EXPECT_EQ(UndoCommand(g, "undone"), 0);
}

TEST_F(SaveGameTest, TheUndoRingKeepsTheLatestHundredCommands) {
  constexpr int kCommands = 130;
  for (int i = 1; i <= kCommands; ++i) {
    SetStateValue(g, 1, i);
    Command(g, "turn " + std::to_string(i));
  }
  // 130 records go into a 100-slot ring, so the count stops at 100 and the index wraps to 130 -
  // 100 = 30.
  EXPECT_EQ(g.state.undoCount, 100);
  EXPECT_EQ(g.state.undoRingIndex, kCommands - 100);
  // The undo records sit after the nine save positions in the same file.
  EXPECT_EQ(std::filesystem::file_size(SaveFile()), (9 + 100) * kSaveRecordSize);
  for (int k = 1; k <= 100; ++k) {
    ASSERT_EQ(UndoStep(g, "UNDO"), 1) << k;
    // Undo number k brings back the world before command 131 - k, whose state value 1 was 130 - k,
    // and kCupContents reads that same value.
    ASSERT_EQ(StateValue(g, state::kCupContents), kCommands - k) << k;
  }
  EXPECT_EQ(UndoStep(g, "UNDO"), 0);
  EXPECT_EQ(StateValue(g, state::kCupContents), kCommands - 100);
  // A new command after undoing reuses the slot that was taken back.
  SetStateValue(g, state::kCupContents, 500);
  Command(g, "turn again");
  // The count restarts at 1, so only the new command can be undone.
  EXPECT_EQ(g.state.undoCount, 1);
  ASSERT_EQ(UndoStep(g, "UNDO"), 1);
  EXPECT_EQ(StateValue(g, state::kCupContents), kCommands - 100);
}

TEST_F(SaveGameTest, ADamagedUndoRecordIsRefused) {
  SetStateValue(g, state::kGogglesWorn, 5);
  Command(g, "push button");
  std::fstream file(SaveFile(), std::ios::in | std::ios::out | std::ios::binary);
  // (9 + 1 - 1) records skip the nine save positions to the first undo slot, and the extra 300
  // lands on the first object location.
  file.seekp((9 + 1 - 1) * kSaveRecordSize + 300);
  file << "7";
  file.close();
  EXPECT_EQ(UndoStep(g, "UNDO"), 0);
  EXPECT_TRUE(Said("Undo information is invalid. Cannot undo the last move."));
  // The refused record changes nothing, so the value committed before the command stays 5.
  EXPECT_EQ(StateValue(g, state::kGogglesWorn), 5);

  std::filesystem::remove(SaveFile());
  EXPECT_EQ(UndoStep(g, "UNDO"), 0);
  EXPECT_TRUE(Said("No Undo information exists."));
}

TEST_F(SaveGameTest, FileExistsInTheSaveFolder) {
  // FileExists takes a bare file name and looks for it in the save folder, answering 1 or 0.
  EXPECT_EQ(FileExists(g, "QuorVex.SGM"), 0);
  std::ofstream(SaveFile()) << "x";
  EXPECT_EQ(FileExists(g, "QuorVex.SGM"), 1);
}

}  // namespace
}  // namespace qv::test
