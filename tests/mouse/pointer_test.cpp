// The game's own pointer and the click latch on the headless mouse.
#include <gtest/gtest.h>

#include "mouse/mouse.h"
#include "support/test_game.h"

namespace qv {
namespace {

// Marks a mouse present both on the fake platform and in the game's settings; the NoMouse test
// leaves both unset.
struct MouseGame {
  MouseGame() {
    t.pc.SetMousePresent(true);
    t.g.settings.MousePresent = 1;
  }
  test::TestGame t;
  // Declared after t, so t is built first and the reference binds to a live game.
  Game& g = t.g;
};

TEST(ClickLatch, ReportsOnePressAtTheFirstCallAfterRelease) {
  MouseGame m;
  m.t.pc.SetMouse(10, 10, mouse_button::kLeft);
  // While the button stays down, every call answers 0; only the first call after release reports
  // the press.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(MouseClicked(m.g), 0) << "held, call " << i + 1;
  m.t.pc.SetMouse(10, 10, 0);
  EXPECT_EQ(MouseClicked(m.g), 1);
  EXPECT_EQ(MouseClicked(m.g), 0);
}

TEST(Pointer, SaveDrawEraseRestoresEveryPixelAlsoAtTheBorder) {
  struct Case {
    int x, y;
  };
  // The four corners of the 320 by 200 screen, where the pointer's square reaches past the edge,
  // and the centre.
  for (const Case c : {Case{0, 0}, Case{319, 0}, Case{0, 199}, Case{319, 199}, Case{160, 100}}) {
    MouseGame m;
    // A pattern that differs from pixel to pixel, so an erase that restores the wrong pixel shows
    // up.
    for (size_t i = 0; i < m.g.platform->Vga().size(); ++i)
      m.g.platform->Vga()[i] = static_cast<uint8_t>(i * 7);
    const auto before = m.g.platform->Vga();
    m.t.pc.SetMouse(c.x, c.y, 0);
    PointerSaveUnder(m.g);
    PointerDraw(m.g);
    EXPECT_EQ(m.g.platform->Vga()[static_cast<size_t>(c.y * 320 + c.x)], 251);
    PointerErase(m.g);
    EXPECT_TRUE(before == m.g.platform->Vga()) << c.x << "," << c.y;
  }
}

TEST(Pointer, ShapeIsALightSquareWithDarkEdgeCentres) {
  MouseGame m;
  m.t.pc.SetMouse(50, 60, 0);
  PointerSaveUnder(m.g);
  PointerDraw(m.g);
  // Pixel (x, y) sits at y * 320 + x, so (50, 60) is index 19250.
  const auto at = [&](int x, int y) { return m.g.platform->Vga()[static_cast<size_t>(y * 320 + x)]; };
  EXPECT_EQ(at(49, 59), 251);
  EXPECT_EQ(at(51, 61), 251);
  EXPECT_EQ(at(50, 59), 0);
  EXPECT_EQ(at(51, 60), 0);
}

TEST(Pointer, TrackWithoutMovementAndAnErasedPointerChangeNothing) {
  MouseGame m;
  m.g.platform->Vga().fill(5);
  m.t.pc.SetMouse(20, 20, 0);
  PointerSaveUnder(m.g);
  PointerDraw(m.g);
  const auto drawn = m.g.platform->Vga();
  PointerTrack(m.g);
  EXPECT_TRUE(drawn == m.g.platform->Vga());
  PointerErase(m.g);
  // A second erase must not write the saved pixels back over newer drawing.
  m.g.platform->Vga()[20 * 320 + 20] = 9;  // drawn over after the pointer went
  PointerErase(m.g);
  EXPECT_EQ(m.g.platform->Vga()[20 * 320 + 20], 9);
}

TEST(NoMouse, QueriesAnswerZeroAndNothingIsDrawn) {
  test::TestGame t;
  // The mouse is never marked present, so the held button and position must go unseen.
  t.pc.SetMouse(30, 30, mouse_button::kLeft);
  t.g.platform->Vga().fill(5);
  PointerSaveUnder(t.g);
  PointerDraw(t.g);
  EXPECT_EQ(MouseX(t.g), 0);
  EXPECT_EQ(MouseLeftDown(t.g), 0);
  EXPECT_EQ(MouseClicked(t.g), 0);
  EXPECT_EQ(t.g.platform->Vga()[30 * 320 + 30], 5);
}

}  // namespace
}  // namespace qv
