// The mouse: the driver calls and the game's own 3×3 pointer.
#pragma once

#include "game.h"

namespace qv {

// ---- driver calls ----
int MouseDriverPresent(Game& g);
int MouseReset(Game& g, int mode);
void MouseShowPointer(Game& g, int show);
// y before x, as the game's mouse interface has always passed them (the driver's DX, then CX);
// the platform's calls take x first. In driver units: x 0 to 639, y 0 to 199.
void MouseGetPosition(Game& g, int& y, int& x);
void MouseSetPosition(Game& g, int y, int x);
void MouseGetButtons(Game& g, int& left, int& middle, int& right);
// Notches the wheel turned since the last call (positive towards the player); 0 without a mouse.
int MouseWheelNotches(Game& g);

// ---- the pointer as the shell uses it ----
int MouseDetect(Game& g);
void MouseStart(Game& g);
int MouseX(Game& g);
int MouseY(Game& g);
void MouseMoveTo(Game& g, int x, int y);
int MouseLeftDown(Game& g);
int MouseClicked(Game& g);
void PointerSaveUnder(Game& g);
void PointerDraw(Game& g);
void PointerErase(Game& g);
// Draws the pointer where the mouse now is; true when it moved.
bool PointerTrack(Game& g);
// Drops up to 16 typed-ahead keys and three pending clicks before an input loop waits.
void DiscardTypeAhead(Game& g);

}  // namespace qv
