// Graphics: the picture archive, palettes and fades, the panel font, the message display and
// the scrolling text panes.
#pragma once

#include <string>
#include <string_view>

#include "game.h"

namespace qv {

// ---- message display and panes (pane 1 description, 2 messages, 3 command line) ----
void ShowMessage(Game& g, int kind, std::string text, int fresh);
// In VGA mode, where the game's words are drawn as pixels, hands a text to the platform's
// text stream (text mode prints it, which the stream follows by itself).
void SayToReader(Game& g, std::string_view text);
void WrapIntoPane(Game& g, std::string text, int width, int pane, int clear);
// action: 0 redraw, 1 one line forward, 2 one line back, 3 page forward, 4 page back.
// Returns the action as it stands afterwards (3 and 4 become 0 when they paged).
int ShowPane(Game& g, int action, int pane);
int DrawScrollBar(Game& g, int pane);
int ScrollThumbTop(Game& g, int pane);
int ScrollThumbBottom(Game& g, int pane);
void DrawPanelText(Game& g, std::string text, int& x, int& y, int& color);
void DrawAreaFrame(Game& g, int pane, int highlight);
int AreaAtPointer(Game& g);
// A filled box on the VGA screen from (x1, y1) to (x2, y2), corners included, clipped to the
// screen: the command line, its cursor and the title bar are cleared with it.
void FillBox(Game& g, int x1, int y1, int x2, int y2, int colour);

// ---- pictures and palettes ----
void LoadFont(Game& g);
void ShowPicture(Game& g, std::string name, int kind);
int PictureNumber(std::string name);
void FadeOut(Game& g);
void FadeIn(Game& g);

}  // namespace qv
