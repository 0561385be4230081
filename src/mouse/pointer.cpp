// The game's own mouse pointer, a 3×3 cross drawn into the VGA picture, and the button
// questions the input loops ask. Everything does nothing, and every query answers 0, while no
// mouse is present, so the input loops need no keyboard-only path.
#include <array>

#include "mouse/mouse.h"

namespace qv {

namespace {

constexpr int kTypeAheadKeys = 16;
constexpr int kPendingClicks = 3;
constexpr uint8_t kPointerColour = 251;
constexpr uint8_t kPointerEdgeColour = 0;

struct Offset {
  int dx, dy;
};
// The nine pixels in the order they are saved and restored: the corners, the centre, then
// above, below, left, right.
constexpr std::array<Offset, 9> kSquare = {{
    {-1, -1},
    {-1, 1},
    {1, -1},
    {1, 1},
    {0, 0},
    {0, -1},
    {0, 1},
    {-1, 0},
    {1, 0},
}};

uint8_t* Pixel(Game& g, int x, int y) { return &g.platform->Vga()[VgaOffset(x, y)]; }

bool Present(const Game& g) { return g.settings.MousePresent != 0; }

}  // namespace

int MouseDetect(Game& g) { return MouseDriverPresent(g); }

void MouseStart(Game& g) {
  MouseReset(g, 1);
  MouseShowPointer(g, 0);
}

int MouseX(Game& g) {
  if (!Present(g)) return 0;
  int y = 0;
  int x = 0;
  MouseGetPosition(g, y, x);
  return x / 2;
}

int MouseY(Game& g) {
  if (!Present(g)) return 0;
  int y = 0;
  int x = 0;
  MouseGetPosition(g, y, x);
  return y;
}

void MouseMoveTo(Game& g, int x, int y) {
  if (Present(g)) MouseSetPosition(g, y, 2 * x);
}

int MouseLeftDown(Game& g) {
  if (!Present(g)) return 0;
  int left = 0;
  int middle = 0;
  int right = 0;
  MouseGetButtons(g, left, middle, right);
  return left;
}

int MouseClicked(Game& g) {
  if (!Present(g)) return 0;
  const int left = MouseLeftDown(g);
  if (left == 0 && g.mouse.ClickLatch == 1) {
    g.mouse.ClickLatch = 0;
    return 1;
  }
  g.mouse.ClickLatch = left;
  return 0;
}

void PointerSaveUnder(Game& g) {
  if (!Present(g)) return;
  MouseState& m = g.mouse;
  m.PointerX = MouseX(g);
  m.PointerY = MouseY(g);
  for (size_t i = 0; i < kSquare.size(); ++i) {
    const int x = m.PointerX + kSquare[i].dx;
    const int y = m.PointerY + kSquare[i].dy;
    if (OnVgaScreen(x, y)) m.UnderPointer[i] = *Pixel(g, x, y);
  }
}

void PointerDraw(Game& g) {
  if (!Present(g)) return;
  g.mouse.PointerVisible = true;
  for (const Offset& o : kSquare) {
    const int x = g.mouse.PointerX + o.dx;
    const int y = g.mouse.PointerY + o.dy;
    const bool edge = (o.dx == 0) != (o.dy == 0);
    if (OnVgaScreen(x, y)) *Pixel(g, x, y) = edge ? kPointerEdgeColour : kPointerColour;
  }
}

void PointerErase(Game& g) {
  if (!Present(g) || !g.mouse.PointerVisible) return;
  MouseState& m = g.mouse;
  m.PointerVisible = false;
  for (size_t i = 0; i < kSquare.size(); ++i) {
    const int x = m.PointerX + kSquare[i].dx;
    const int y = m.PointerY + kSquare[i].dy;
    if (OnVgaScreen(x, y)) *Pixel(g, x, y) = m.UnderPointer[i];
  }
}

bool PointerTrack(Game& g) {
  if (!Present(g)) return false;
  if (MouseX(g) == g.mouse.PointerX && MouseY(g) == g.mouse.PointerY) return false;
  PointerErase(g);
  PointerSaveUnder(g);
  PointerDraw(g);
  return true;
}

void DiscardTypeAhead(Game& g) {
  for (int i = 0; i < kTypeAheadKeys; ++i) g.platform->ReadKey();
  for (int i = 0; i < kPendingClicks; ++i) MouseClicked(g);
}

}  // namespace qv
