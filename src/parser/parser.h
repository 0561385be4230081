// Parser and game control (the world's accessors come with it): command normalisation, the
// vocabulary's recognisers, the command dispatcher, save/restore/undo and the death menu.
#pragma once

#include <string>

#include "game.h"
#include "world/game_state.h"

namespace qv {

// ---- command normalisation ----
std::string NormaliseCommand(Game& g, std::string command);
void SetPronounReferent(Game& g, const std::string& word);
// The kinds of SetPersonReferent: which pronoun a character's name becomes the referent of.
namespace person {
inline constexpr int kNone = 0;   // not a person: the name is no one's referent
inline constexpr int kMan = 1;    // "him"
inline constexpr int kWoman = 2;  // "her"
}  // namespace person
void SetPersonReferent(Game& g, const std::string& word, int kind);

// ---- vocabulary ----
int IsVerb(Game& g, const std::string& command, const std::string& verbKey);
// Whether the command counts as any verb of the verb table.
bool StartsWithVerb(Game& g, const std::string& command);
int MentionsObject(Game& g, const std::string& command, int object);
int FindMentionedObject(Game& g, const std::string& command);
int MentionsFixture(Game& g, const std::string& command, const std::string& fixtureKey);
int HasPreposition(Game& g, const std::string& command, const std::string& prepositionKey);
int MovementDirection(Game& g, const std::string& command);
int MentionedDirection(Game& g, const std::string& command);
int MentionedColour(Game& g, const std::string& command);

// ---- command rules ----
// The reply of a key, or one of its further wordings KEY_2, KEY_3, ... chosen at random.
std::string ChooseReply(Game& g, int section, const std::string& key);

// ---- dispatcher ----
int DispatchCommand(Game& g, std::string command);
void ShowRoom(Game& g, int room);
void ShowRoomTitle(Game& g, const std::string& name);
// Shows the room of a game just restored and says that it is loaded.
void ShowRestoredGame(Game& g);
int GenericReply(Game& g, const std::string& command);
std::string SaveTimeStamp(Game& g);
// What a saved record says of itself: the room's name and the time stamp.
std::string SaveDescription(Game& g, int room);

// ---- save, restore and undo ----
int SaveGame(Game& g, const std::string& command, std::string description);
int RestoreGame(Game& g, const std::string& command);
int UndoStep(Game& g, const std::string& text);
int UndoCommand(Game& g, const std::string& command);
int FileExists(Game& g, const std::string& name);
// Writes the world as it stood after the last command into the autosave record, when it changed
// since the record was last written; 1 when the record holds it.
int AutoSave(Game& g);
// The same after a command: a record that cannot be written is told to the player once.
void KeepAutosave(Game& g);
// The player confirmed QUIT (at the prompt or in the death menu): 1 when the program may end,
// the game kept for the next start; when it cannot be kept, the player is told and asked again
// whether to quit (0 for no).
int AutoSaveBeforeQuit(Game& g);
// The game has ended: the next start has nothing to continue.
void ForgetAutosave(Game& g);
// At start-up, with a valid autosave record: asks whether to continue from it, and loads it,
// with the undo moves that go with it, when the player says yes (1). On a no the game left is
// kept in a free save position; `note` then tells the player which.
int ContinueFromAutosave(Game& g, std::string& note);

// ---- death and restart menu ----
// Why the menu runs.
namespace death_menu {
inline constexpr int kDied = 1;          // asks quit, undo, restore or start over
inline constexpr int kRestartAsked = 2;  // asks only whether to start over
}  // namespace death_menu
void RunDeathMenu(Game& g, const std::string& command, int kind);

}  // namespace qv
