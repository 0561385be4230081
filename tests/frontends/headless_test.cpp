/*
 * Tests the headless front end. ParseScript turns a script's text into ScriptSteps, or into one
 * error that names the line. HeadlessPlatform plays those steps, or typed keys, on a virtual clock
 * as a typist that hands over a key only after the game has polled for its patience. The tests
 * poll it as the game does, ReadKey then Idle. They check the mouse it fakes, the text and PNG
 * files its screen and shot steps write, its transcript and its colour levels.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontends/headless/headless_platform.h"
#include "frontends/headless/script.h"
#include "platform/png_file.h"
#include "support/test_game.h"

namespace qv {
namespace {

using Kind = ScriptStep::Kind;

// Renders every step on one line, each followed by "; ", so a whole script compares at once. Key
// text goes through PrintToString so that control bytes show escaped.
std::string Describe(const std::vector<ScriptStep>& steps) {
  std::string out;
  for (const ScriptStep& s : steps) {
    switch (s.kind) {
      case Kind::kKey:
        out += "key " + testing::PrintToString(s.text);
        break;
      case Kind::kClick:
        out += "click " + std::to_string(s.x) + "," + std::to_string(s.y);
        break;
      case Kind::kMove:
        out += "move " + std::to_string(s.x) + "," + std::to_string(s.y);
        break;
      case Kind::kPress:
        out += "press";
        break;
      case Kind::kRelease:
        out += "release";
        break;
      case Kind::kWheel:
        out += "wheel " + std::to_string(s.x);
        break;
      case Kind::kWait:
        out += "wait " + testing::PrintToString(s.seconds);
        break;
      case Kind::kScreen:
        out += "screen " + s.text;
        break;
      case Kind::kShot:
        out += "shot " + s.text;
        break;
      case Kind::kSpeech:
        out += "speech " + s.text;
        break;
      case Kind::kQuit:
        out += "quit";
        break;
      case Kind::kClose:
        out += "close";
        break;
    }
    out += "; ";
  }
  return out;
}

TEST(Script, ParsesEveryCommand) {
  struct Case {
    std::string script, steps;
  };
  // Typed text becomes one key per character; the two UTF-8 bytes of é arrive as the single byte
  // \x82, which the capture test prints back as é. Key names match in any case. Named keys with no
  // character come as a NUL byte followed by a second byte. A wait may leave out the digits on
  // either side of the point.
  const Case cases[] = {
      {"type go n\n", "key \"g\"; key \"o\"; key \" \"; key \"n\"; "},
      {"type  caf\xc3\xa9\r\n", "key \" \"; key \"c\"; key \"a\"; key \"f\"; key \"\\x82\"; "},
      {"key Enter\nkey escape\nkey Backspace\nkey Tab",
       "key \"\\r\"; key \"\\x1B\"; key \"\\b\"; key \"\\t\"; "},
      {"key Up\nkey ShiftTab\nkey End\nkey y\nkey H",
       "key \"\\0H\"; key \"\\0\\xF\"; key \"\\0O\"; key \"y\"; key \"H\"; "},
      {"click 300 190\nmove 0 199\npress\nrelease", "click 300,190; move 0,199; press; release; "},
      {"wait 0.5\nwait 2\nwait .25\nwait 3.", "wait 0.5; wait 2; wait 0.25; wait 3; "},
      {"wheel 2\nwheel -1", "wheel 2; wheel -1; "},
      {"screen out.txt\nshot pics/a b.png\nquit\nclose", "screen out.txt; shot pics/a b.png; quit; close; "},
      {"# a comment\n\n   \n  key Enter  \n", "key \"\\r\"; "},
  };
  for (const Case& c : cases) {
    const ParsedScript parsed = ParseScript(c.script);
    EXPECT_EQ(parsed.error, "") << c.script;
    EXPECT_EQ(Describe(parsed.steps), c.steps) << c.script;
  }
}

TEST(Script, NamesTheLineOfAMistake) {
  // One mistake refuses the whole script and leaves no steps. Lines count from 1, blank ones
  // included, and command names are case-sensitive. A click must lie within 0..319 by 0..199, and
  // a wait takes no exponent.
  const std::pair<std::string, std::string> cases[] = {
      {"type a\nkey Enterr", "line 2: unknown key 'Enterr'"},
      {"click 320 10", "line 1: click needs a pixel X Y within 320x200"},
      {"move 5", "line 1: move needs a pixel X Y within 320x200"},
      {"click -1 5", "line 1: click needs a pixel X Y within 320x200"},
      {"wait soon", "line 1: wait needs a number of seconds"},
      {"wait -1", "line 1: wait needs a number of seconds"},
      {"wait 1.5.2", "line 1: wait needs a number of seconds"},
      {"wait .", "line 1: wait needs a number of seconds"},
      {"wait 1e3", "line 1: wait needs a number of seconds"},
      {"press now", "line 1: press takes nothing after it"},
      {"wheel up", "line 1: wheel needs a whole number of notches"},
      {"\n\nshot", "line 3: shot needs a file name"},
      {"jump", "line 1: unknown command 'jump'"},
      {"Type look", "line 1: unknown command 'Type'"},
  };
  for (const auto& [script, error] : cases) {
    const ParsedScript parsed = ParseScript(script);
    EXPECT_EQ(parsed.error, error) << script;
    EXPECT_TRUE(parsed.steps.empty());
  }
}

// Polls the way the game's input loops do until a key comes or `seconds` of virtual time
// pass; the key ("" for none) and when it came.
std::pair<std::string, double> PollFor(HeadlessPlatform& pc, double seconds) {
  // The loop ends on elapsed time alone, so it relies on each Idle moving the virtual clock on.
  const double start = pc.Elapsed();
  while (pc.Elapsed() - start < seconds) {
    std::string k = pc.ReadKey();
    if (!k.empty()) return {k, pc.Elapsed()};
    pc.Idle();
  }
  return {"", pc.Elapsed()};
}

TEST(Typist, PressesEachKeyOnlyAfterTheGameHasWaitedItsPatience) {
  HeadlessPlatform pc;
  pc.SetTypistPatience(1.0);
  pc.Type("ab");
  // Type-ahead is never there to be discarded: nothing comes before the game waits.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(pc.ReadKey(), "");
  // A half-second pause runs to its end without taking a key.
  EXPECT_EQ(PollFor(pc, 0.5).first, "");
  // With a patience of 1.0, the first key comes at the first poll after one second of polling,
  // within two ticks of it.
  const auto [a, at] = PollFor(pc, 10);
  EXPECT_EQ(a, "a");
  EXPECT_GE(at, 1.0);
  EXPECT_LT(at, 1.0 + 2 * kTickSeconds);
  // The next key waits a whole patience again, counted from when the game waits anew.
  const auto [b, bt] = PollFor(pc, 10);
  EXPECT_EQ(b, "b");
  EXPECT_GE(bt - at, 1.0);
  EXPECT_EQ(pc.KeysPending(), 0u);
}

TEST(Typist, TheDefaultPatienceOutlastsTheGamesPauses) {
  HeadlessPlatform pc;
  // The polls follow one another, so 0.75 and then 1.0 seconds pass without the key, and it comes
  // only during the last poll.
  pc.Type("x");
  EXPECT_EQ(PollFor(pc, 0.75).first, "");  // the longest pause after a question
  EXPECT_EQ(PollFor(pc, 1.0).first, "");   // a short tune
  EXPECT_EQ(PollFor(pc, 60).first, "x");
}

TEST(Typist, AWaitHoldsBackTheNextStep) {
  HeadlessPlatform pc;
  pc.SetTypistPatience(0.2);
  // The patience is counted only after the wait step ends, so the key is due at 3 + 0.2 seconds.
  pc.RunScript(ParseScript("wait 3\nkey Enter").steps);
  const auto [k, at] = PollFor(pc, 10);
  EXPECT_EQ(k, "\r");
  EXPECT_GE(at, 3.2);
  EXPECT_LT(at, 3.8);
}

TEST(Typist, AGameLeftWaitingEndsOnceNothingIsLeft) {
  HeadlessPlatform pc;
  pc.SetTypistPatience(0.2);
  // Once the last typed key is taken and 0.2 seconds pass with nothing queued, polling throws
  // ProgramEnded with status 0. A quit step ends the program as well.
  pc.SetGiveUpAfter(0.2);
  pc.Type("q");
  EXPECT_EQ(PollFor(pc, 5).first, "q");
  try {
    PollFor(pc, 5);
    FAIL() << "the program did not end";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.status, 0);
    EXPECT_LT(pc.Elapsed(), 1.0);
  }
  HeadlessPlatform quits;
  quits.RunScript(ParseScript("quit").steps);
  EXPECT_THROW(PollFor(quits, 60), ProgramEnded);
}

TEST(HeadlessMouse, AClickIsDownUntilTheGameHasSeenItThenUp) {
  HeadlessPlatform pc;
  EXPECT_FALSE(pc.MouseDriverPresent());
  pc.SetTypistPatience(0.2);
  // Queuing a click installs the mouse driver at once. The button shows down only once the
  // patience has passed, and up again after one more Idle.
  pc.Click(300, 190);
  EXPECT_TRUE(pc.MouseDriverPresent());  // asking for a click installs the driver
  EXPECT_EQ(pc.MouseButtons(), 0);
  while (pc.MouseButtons() == 0) pc.Idle();
  int x = 0, y = 0;
  pc.MouseGetPosition(x, y);
  EXPECT_EQ(x, 600);  // driver coordinates: twice the pixel column
  EXPECT_EQ(y, 190);
  pc.Idle();
  EXPECT_EQ(pc.MouseButtons(), 0);

  // SetMouse takes effect at once; 5 is kLeft and kMiddle together. A position past the edge is
  // brought back to 639 across and to 0 at the top.
  pc.SetMouse(10, 20, mouse_button::kLeft | mouse_button::kMiddle);
  EXPECT_EQ(pc.MouseButtons(), 5);
  pc.MouseSetPosition(900, -4);  // the driver keeps the pointer on the screen
  pc.MouseGetPosition(x, y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 0);
}

TEST(HeadlessMouse, PressAndReleaseHoldTheButtonBetweenThem) {
  HeadlessPlatform pc;
  pc.SetTypistPatience(0.2);
  pc.RunScript(ParseScript("move 5 6\npress\nrelease").steps);
  while (pc.KeysPending() == 3) pc.Idle();
  int x = 0, y = 0;
  pc.MouseGetPosition(x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 6);
  while (pc.MouseButtons() == 0) pc.Idle();
  for (int i = 0; i < 3; ++i) {
    pc.Idle();
    EXPECT_EQ(pc.MouseButtons(), mouse_button::kLeft) << "held across polls";
  }
  while (pc.MouseButtons() != 0) pc.Idle();
  EXPECT_EQ(pc.KeysPending(), 0u);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A PNG file's pixels in the given libpng format, with its size; no pixels when it cannot be read.
struct PngPicture {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> pixels;
};
// The simplified libpng read needs a zeroed image with its version set. The format is set before
// PNG_IMAGE_SIZE because the buffer size depends on it. A row stride of 0 packs the rows end to
// end, which the pixel lookups below rely on.
PngPicture ReadPng(const std::string& path, uint32_t format) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  PngPicture picture;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    ADD_FAILURE() << path << ": " << image.message;
    return picture;
  }
  picture.width = image.width;
  picture.height = image.height;
  image.format = format;
  picture.pixels.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) == 0) {
    ADD_FAILURE() << path << ": " << image.message;
    picture.pixels.clear();
  }
  return picture;
}

TEST(HeadlessCapture, ScreenAndShotStepsWriteTheirFiles) {
  test::TestGame t;
  HeadlessPlatform& pc = t.pc;
  pc.SetTypistPatience(0.2);
  // "\r" starts a new text row. The two \xc4 bytes come out in the screen file as box-drawing
  // characters. The file holds all 25 text rows, hence the 23 empty lines after the two that were
  // printed.
  pc.Text().Print("Caf\x82\r \xc4\xc4");
  pc.SetDisplayAvailable(true);
  ASSERT_TRUE(pc.SetVgaMode());
  // Palette index 1 goes at the top left and 2 at the bottom right. Every other pixel stays index
  // 0, whose DAC entry this test leaves unset and the shot shows as black.
  pc.Vga()[0] = 1;
  pc.Vga()[320 * 199 + 319] = 2;
  pc.WriteDac(1, {63, 0, 32});
  pc.WriteDac(2, {1, 2, 3});
  const std::string txt = t.dir + "/screen.txt", png = t.dir + "/shot.png";
  pc.RunScript(ParseScript("screen " + txt + "\nshot " + png).steps);
  while (pc.KeysPending() > 0) pc.Idle();

  EXPECT_EQ(ReadFile(txt), "Café\n ──\n" + std::string(23, '\n'));

  const PngPicture vga = ReadPng(png, PNG_FORMAT_RGB);
  EXPECT_EQ(vga.width, 320u);
  EXPECT_EQ(vga.height, 200u);
  ASSERT_EQ(vga.pixels.size(), 320u * 200u * 3u);
  const std::vector<uint8_t>& rgb = vga.pixels;
  const auto pixel = [&](int x, int y) {
    const size_t i = 3 * static_cast<size_t>(y * 320 + x);
    return std::vector<int>{rgb[i], rgb[i + 1], rgb[i + 2]};
  };
  EXPECT_EQ(pixel(0, 0), (std::vector<int>{255, 0, 130}));  // 32 -> 128 | 2
  EXPECT_EQ(pixel(319, 199), (std::vector<int>{4, 8, 12}));
  EXPECT_EQ(pixel(5, 5), (std::vector<int>{0, 0, 0}));

  // In the text mode a shot is the text screen, in its 8x8 font with each row shown twice.
  pc.SetTextMode();
  pc.RunScript(ParseScript("shot " + png).steps);
  while (pc.KeysPending() > 0) pc.Idle();
  const PngPicture text = ReadPng(png, PNG_FORMAT_GRAY);
  // 640 is 80 cells of 8 pixels, and 400 is 25 rows of 8 pixels each shown twice. So text row 2
  // covers y 16 to 31, x 12 falls in its second cell and x 4 in its first.
  EXPECT_EQ(text.width, 640u);
  EXPECT_EQ(text.height, 400u);
  ASSERT_EQ(text.pixels.size(), 640u * 400u);
  const std::vector<uint8_t>& grey = text.pixels;
  // The box-drawing line on row 2 (the second and third cells) is drawn across its cells.
  const auto lit = [&](int x, int y) { return grey[static_cast<size_t>(y * 640 + x)] > 100; };
  int inked = 0;
  for (int y = 16; y < 32; ++y) inked += lit(12, y);
  EXPECT_GT(inked, 0);
  EXPECT_FALSE(lit(4, 20)) << "the blank first cell of row 2";
}

TEST(HeadlessCapture, TheTranscriptFollowsThePrintsLikeATeleprinter) {
  HeadlessPlatform pc;
  const auto print = [&](std::string_view s) { pc.PrintText(s); };
  // The transcript shows a line as it would finally read. The cursor glyph after "look" stays, in
  // UTF-8, until " \b" overwrites it. Then "\r" ends the line as "\n" with no blank left behind.
  print("Your Command: ");
  print("look\xf9\b");
  EXPECT_EQ(pc.Transcript(), "Your Command: look\xe2\x88\x99");  // the cursor glyph still shows
  print(" \b\r");
  print("A room.\r");
  EXPECT_EQ(pc.Transcript(), "Your Command: look\nA room.\n");
}

TEST(DacLevels, SixBitLevelsSpreadOverEightBits) {
  // Each expected value is the level times 4 plus the level's top two bits, so 0 maps to 0 and 63
  // to 252 + 3 = 255. For example, 32 gives 128 + 2 = 130.
  EXPECT_EQ(DacLevelTo8Bit(0), 0);
  EXPECT_EQ(DacLevelTo8Bit(1), 4);
  EXPECT_EQ(DacLevelTo8Bit(32), 130);
  EXPECT_EQ(DacLevelTo8Bit(63), 255);
}

}  // namespace
}  // namespace qv
