/*
 * Tests an 80 by 25 text screen addressed from row 1, column 1. The tests cover printing in the
 * current colours, control characters, late wrapping, scrolling that keeps lost lines for looking
 * back, clipping of positions, and a version counter. RowText reads a row back with trailing
 * blanks dropped, so rows compare to short strings.
 */
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

std::string RowText(const TextScreen& s, int row) {
  std::string out;
  for (int c = 1; c <= TextScreen::kCols; ++c) out += static_cast<char>(s.At(row, c).ch);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The attribute packs blink as 0x80, the background times 16 and the foreground in the low four
// bits, so colour 30 on 1 gives 0x80|0x10|14. Both \r and \n end a line.
TEST(TextScreen, PrintsInTheCurrentColoursAndEndsLines) {
  TextScreen s;
  s.SetColour(14 + 16, 1);  // blinking yellow on blue
  s.Print("Hi\r");
  s.SetColour(7, 0);
  s.Print("x\ny\a");
  EXPECT_EQ(RowText(s, 1), "Hi");
  EXPECT_EQ(s.At(1, 1).attr, 0x80 | 0x10 | 14);
  EXPECT_EQ(RowText(s, 2), "x");
  EXPECT_EQ(RowText(s, 3), "y");  // the bell prints nothing
  EXPECT_EQ(s.At(3, 1).attr, 0x07);
  EXPECT_EQ(s.Row(), 3);
  EXPECT_EQ(s.Col(), 2);
}

TEST(TextScreen, BackspaceMovesLeftWithoutErasingAndStopsAtColumnOne) {
  TextScreen s;
  s.Print("ab\bZ");
  EXPECT_EQ(RowText(s, 1), "aZ");
  s.Print("\b\b\b\b");
  EXPECT_EQ(s.Col(), 1);
  EXPECT_EQ(RowText(s, 1), "aZ");
}

// Twenty-five lines, each ended by \r, leave the cursor on a fresh blank bottom row, so the first
// line has scrolled off.
TEST(TextScreen, ScrollsAtTheBottomAndBlanksTheNewLine) {
  TextScreen s;
  for (int i = 1; i <= 25; ++i) s.Print(std::string(1, static_cast<char>('A' + i - 1)) + "\r");
  EXPECT_EQ(RowText(s, 1), "B");  // A scrolled away
  EXPECT_EQ(RowText(s, 24), "Y");
  EXPECT_EQ(RowText(s, 25), "");
  EXPECT_EQ(s.Row(), 25);
}

// Lines that scroll off the top are kept, so the view can be moved back over them.
TEST(TextScreen, KeepsTheLinesThatScrolledOffForLookingBack) {
  // After 30 lines, 6 have gone off the top. ViewAt with back n shows the screen as it stood n
  // lines earlier, and back is capped at the lines kept, so 99 shows the same as 6. After 300 more
  // lines only kScrollback lines remain.
  TextScreen s;
  for (int i = 1; i <= 30; ++i) s.Print("L" + std::to_string(i) + "\r");
  ASSERT_EQ(s.ScrolledOffLines(), 6);
  const auto viewRow = [&s](int row, int back) {
    std::string text;
    for (int col = 1; col <= 3; ++col) text += static_cast<char>(s.ViewAt(row, col, back).ch);
    return text;
  };
  struct Case {
    int row, back;
    std::string shown;
  };
  const Case cases[] = {{1, 0, "L7 "}, {1, 3, "L4 "},  {4, 3, "L7 "},
                        {1, 6, "L1 "}, {1, 99, "L1 "}, {25, 1, "L30"}};
  for (const Case& c : cases) EXPECT_EQ(viewRow(c.row, c.back), c.shown) << c.row << " " << c.back;
  for (int i = 0; i < 300; ++i) s.Print("x\r");
  EXPECT_EQ(s.ScrolledOffLines(), static_cast<int>(TextScreen::kScrollback));
}

TEST(TextScreen, WrapsOnlyWhenTheNextGlyphComes) {
  TextScreen s;
  s.Locate(25, 79);
  s.Print("yz");
  // The bottom right cell is written without scrolling the screen.
  EXPECT_EQ(RowText(s, 25), std::string(78, ' ') + "yz");
  EXPECT_EQ(s.Col(), 81);
  s.Print("\b!");  // a backspace steps back onto column 80
  EXPECT_EQ(s.At(25, 80).ch, '!');
  s.Print("w");
  EXPECT_EQ(RowText(s, 24), std::string(78, ' ') + "y!");
  EXPECT_EQ(RowText(s, 25), "w");
  s.Locate(3, 80);
  s.Print("a\rb");  // a line end right after column 80 ends that one line only
  EXPECT_EQ(RowText(s, 4), "b");
}

// Locate clamps rows to 1..25 and columns to 1..80. Clear fills the screen with blanks in the
// current colours, here 0x42 for 2 on 4, and homes the cursor.
TEST(TextScreen, LocateClipsAndClearUsesTheBackground) {
  TextScreen s;
  s.Locate(0, 99);
  EXPECT_EQ(s.Row(), 1);
  EXPECT_EQ(s.Col(), 80);
  s.Locate(40, -3);
  EXPECT_EQ(s.Row(), 25);
  EXPECT_EQ(s.Col(), 1);
  s.SetColour(2, 4);
  s.Print("x");
  s.Clear();
  EXPECT_EQ(s.At(25, 1).ch, ' ');
  EXPECT_EQ(s.At(13, 40).attr, 0x42);
  EXPECT_EQ(s.Row(), 1);
  EXPECT_EQ(s.Col(), 1);
  EXPECT_EQ(s.At(99, -5).ch, s.At(25, 1).ch);  // reads outside are clipped too
}

// Version must move on every change to what is shown, including cursor moves and visibility. It
// must stay put when a call changes nothing, such as hiding a hidden cursor.
TEST(TextScreen, VersionChangesWithEveryVisibleChange) {
  TextScreen s;
  uint64_t v = s.Version();
  const auto changed = [&] {
    const bool c = s.Version() != v;
    v = s.Version();
    return c;
  };
  s.Print("a");
  EXPECT_TRUE(changed());
  s.Locate(3, 3);
  EXPECT_TRUE(changed());
  s.SetCursorVisible(false);
  EXPECT_TRUE(changed());
  s.SetCursorVisible(false);
  EXPECT_FALSE(changed());
  s.Clear();
  EXPECT_TRUE(changed());
}

}  // namespace
}  // namespace qv
