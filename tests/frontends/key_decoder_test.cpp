#include "frontends/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/platform.h"

namespace qv {
namespace {

struct KeyCase {
  std::string bytes;
  bool complete;
  std::string key;
  size_t length;
};

std::string Ext(uint8_t scan) { return key::Extended(scan); }

TEST(KeyDecoder, DecodesTerminalBytesToPcKeys) {
  const KeyCase cases[] = {
      // Typed characters are themselves, H K M P S included: they are scan codes only
      // after a 0.
      {"H", false, "H", 1},
      {"K", false, "K", 1},
      {"M", false, "M", 1},
      {"P", false, "P", 1},
      {"S", false, "S", 1},
      {"Hello", false, "H", 1},
      {" ", false, " ", 1},
      {"~", false, "~", 1},
      // Enter, Backspace (DEL and ^H), Tab.
      {"\r", false, "\r", 1},
      {"\n", false, "\r", 1},
      {"\x7f", false, "\b", 1},
      {"\b", false, "\b", 1},
      {"\t", false, "\t", 1},
      // Other control bytes make no key.
      {std::string(1, '\0'), false, "", 1},
      {"\x01", false, "", 1},
      // Cursor keys, normal and application mode, with and without modifiers.
      {"\x1b[A", false, Ext(72), 3},
      {"\x1b[B", false, Ext(80), 3},
      {"\x1b[C", false, Ext(77), 3},
      {"\x1b[D", false, Ext(75), 3},
      {"\x1bOA", false, Ext(72), 3},
      {"\x1bOD", false, Ext(75), 3},
      {"\x1b[1;5A", false, Ext(72), 6},
      {"\x1b[H", false, Ext(71), 3},
      {"\x1b[F", false, Ext(79), 3},
      {"\x1bOH", false, Ext(71), 3},
      {"\x1b[Z", false, Ext(15), 3},
      // Editing keys ESC [ n ~.
      {"\x1b[1~", false, Ext(71), 4},
      {"\x1b[7~", false, Ext(71), 4},
      {"\x1b[4~", false, Ext(79), 4},
      {"\x1b[8~", false, Ext(79), 4},
      {"\x1b[3~", false, Ext(83), 4},
      {"\x1b[3;2~", false, Ext(83), 6},
      {"\x1b[5~", false, Ext(73), 4},
      {"\x1b[6~", false, Ext(81), 4},
      {"\x1b[6~x", false, Ext(81), 4},
      // Sequences the game has no key for are used up whole.
      {"\x1b[2~", false, "", 4},
      {"\x1b[15~", false, "", 5},
      {"\x1bOP", false, "", 3},
      {"\x1b[[A", false, "", 4},
      // Escape: alone only once nothing more is coming; before another key at once.
      {"\x1b", false, "", 0},
      {"\x1b", true, "\x1b", 1},
      {"\x1b[", false, "", 0},
      {"\x1b[1;5", false, "", 0},
      {"\x1b[", true, "\x1b", 1},
      {"\x1bx", false, "\x1b", 1},
      {"\x1b\x1b[A", false, "\x1b", 1},
      // UTF-8 letters become their CP437 byte; ones the PC lacks are dropped.
      {"\xc3\xa9", false, "\x82", 2},   // é
      {"\xc3\x84x", false, "\x8e", 2},  // Ä
      {"\xe2\x82\xac", false, "", 3},   // € is not in the PC's set
      {"\xc3", false, "", 0},
      {"\xc3", true, "", 1},
      {"\xff", false, "", 1},
      {"\x80", false, "", 1},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes) + (c.complete ? " complete" : ""));
    const DecodedKey k = DecodeTerminalKey(c.bytes, c.complete);
    EXPECT_EQ(k.key, c.key);
    EXPECT_EQ(k.length, c.length);
  }
}

// Mouse reports make no key; the wheel's notches among them are told apart from clicks,
// motion and releases, and a report cut short waits for the rest.
TEST(KeyDecoder, MouseReportsGiveWheelNotchesAndNoKeys) {
  struct Case {
    std::string bytes;
    bool complete;
    int wheel;
    size_t length;
  };
  const Case cases[] = {
      {"\x1b[<64;10;5M", false, -1, 11}, {"\x1b[<65;80;25M", false, 1, 12}, {"\x1b[<68;1;1M", false, -1, 10},
      {"\x1b[<0;10;5M", false, 0, 10},   {"\x1b[<0;10;5m", false, 0, 10},   {"\x1b[<96;3;3M", false, 0, 10},
      {"\x1b[<65;8", false, 0, 0},       {"\x1b[<x;1;1M", false, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    const DecodedKey k = DecodeTerminalKey(c.bytes, c.complete);
    EXPECT_EQ(k.key, "");
    EXPECT_EQ(k.wheel, c.wheel);
    EXPECT_EQ(k.length, c.length);
  }
}

TEST(KeyDecoder, ATypedLineDecodesKeyByKey) {
  std::string bytes = "go\x1b[Aé\r";
  std::string keys;
  while (!bytes.empty()) {
    const DecodedKey k = DecodeTerminalKey(bytes, true);
    ASSERT_GT(k.length, 0u);
    keys += k.key + "|";
    bytes.erase(0, k.length);
  }
  EXPECT_EQ(keys, "g|o|" + Ext(72) + "|\x82|\r|");
}

TEST(Cp437, Utf8TextKeepsWhatThePcCanShow) {
  EXPECT_EQ(Utf8ToCp437Text("Caf\xc3\xa9 \xe2\x82\xac\t5\r"), "Caf\x82 5");
  EXPECT_EQ(Utf8ToCp437Text("\xe2\x94\x80\xc2\xbd"), "\xc4\xab");  // ─ ½
  EXPECT_EQ(Utf8ToCp437Text("a\xc0\xafz"), "az");                  // an overlong form
  EXPECT_EQ(Utf8ToCp437Text("ok\xe2\x94"), "ok");                  // cut off at the end
  // Every letter and sign of the set reads back as itself from its UTF-8 form.
  for (int b = 33; b < 256; ++b) {
    if (b == 127) continue;  // the house glyph is a control code on the PC, never typed
    EXPECT_EQ(Utf8ToCp437Text(Cp437ToUtf8(static_cast<uint8_t>(b))), std::string(1, static_cast<char>(b)))
        << b;
  }
}

}  // namespace
}  // namespace qv
