// Game text and room data: the message database, room names and descriptions, the room map,
// the command rules and walkthrough writer, and the choice of room pictures.
#pragma once

#include <string>

#include "game.h"

namespace qv {

// Sections of the message database.
namespace section {
inline constexpr int kShared = 0;
// Your Office's door refusals (NOOPEN1 to 4, NOUNLOCK1 to 4) answer for the other doors too.
inline constexpr int kDoorRefusals = room::kYourOffice;
inline constexpr int kMusic = 37;
inline constexpr int kRefusals = 38;
inline constexpr int kNotes = 39;
inline constexpr int kEnding = 40;
inline constexpr int kWalkthrough = 41;
inline constexpr int kGlobalRules = 42;
inline constexpr int kPhrases = 43;  // phrase rewrites; a database written before it has none
}  // namespace section

std::string GetMessage(Game& g, int section, std::string key);
// Whether QUORVEX1.DAT could be opened and read (opening it on first use); when not, the
// problem names the file and the folder it was looked for in.
bool MessageDatabasePresent(Game& g);
std::string MessageDatabaseProblem(Game& g);

std::string RoomName(Game& g, int room);
std::string DescribeRoom(Game& g, int room);
void ShowIntroduction(Game& g);

void SetRoomExits(Game& g, int room);
int RoomExit(Game& g, int direction);
std::string BlockedExitMessage(Game& g, int room, int direction);

int ApplyCommandRules(Game& g, int section, std::string command);

void ShowRoomPicture(Game& g, int room);

}  // namespace qv
