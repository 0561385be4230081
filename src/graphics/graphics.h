// Graphics: the picture archive, palettes and fades, the panel font, the message display and
// the scrolling text panes.
#pragma once

#include <string>
#include <string_view>

#include "game.h"

namespace qv {

// ---- message display and panes ----
// The screen areas by number. The two text panes are also the kinds of ShowMessage; every
// reply goes to kMessages.
namespace pane {
inline constexpr int kDescription = 1;  // the room's description
inline constexpr int kMessages = 2;     // command echoes and replies
inline constexpr int kCommandLine = 3;
}  // namespace pane

// What ShowPane does to a pane.
namespace pane_action {
inline constexpr int kRedraw = 0;
inline constexpr int kLineForward = 1;
inline constexpr int kLineBack = 2;
inline constexpr int kPageForward = 3;
inline constexpr int kPageBack = 4;
}  // namespace pane_action

void ShowMessage(Game& g, int kind, const std::string& text, int fresh);
// Shows a reply in the message pane: the way the dispatcher, the handlers and the menus answer
// the player. fresh 1 marks the first output of a command (earlier pane text is dimmed first),
// fresh 0 a continuation.
void ShowReply(Game& g, const std::string& text, int fresh = 1);
// In VGA mode, where the game's words are drawn as pixels, hands a text to the platform's
// text stream (text mode prints it, which the stream follows by itself).
void SayToReader(Game& g, std::string_view text);
void WrapIntoPane(Game& g, std::string text, int width, int pane, int clear);
// Returns the action as it stands afterwards (the page actions become kRedraw when they paged).
int ShowPane(Game& g, int action, int pane);
int DrawScrollBar(Game& g, int pane);
int ScrollThumbTop(Game& g, int pane);
int ScrollThumbBottom(Game& g, int pane);
void DrawPanelText(Game& g, std::string text, int& x, int& y, int& colour);
void DrawAreaFrame(Game& g, int pane, int highlight);
int AreaAtPointer(Game& g);
// Whether a text pane holds lines below its visible end.
bool PaneHasMoreBelow(Game& g, int pane);
// Draws a pane's line-down arrow button lit (inverted) or as the game screen shows it, so a
// pane that holds more than it shows can say so.
void DrawDownArrow(Game& g, int pane, bool lit);
// A filled box on the VGA screen from (x1, y1) to (x2, y2), corners included, clipped to the
// screen: the command line, its cursor and the title bar are cleared with it.
void FillBox(Game& g, int x1, int y1, int x2, int y2, int colour);

// ---- pictures and palettes ----
// The kinds of ShowPicture.
namespace picture_kind {
inline constexpr int kRoom = 1;        // a room picture by name, drawn in the picture frame
inline constexpr int kFullScreen = 2;  // a full-screen picture by number ("1" to "5")
}  // namespace picture_kind

void LoadFont(Game& g);
void ShowPicture(Game& g, const std::string& name, int kind);
int PictureNumber(const std::string& name);
void FadeOut(Game& g);
void FadeIn(Game& g);

}  // namespace qv
