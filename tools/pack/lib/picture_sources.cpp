/*
 * Reads the text sources under data/pictures into a PictureSet and checks the palettes of the
 * result. ReadPictureSources reads the font first and then the parts library, because any scene
 * may draw text or use parts. palette.txt is drawn as a 1 x 1 scene only for its palette, which
 * then seeds every screen and room picture. Rooms are placed by the numbers in rooms.txt, and gaps
 * are reported and filled with blank pictures, so the set always holds 43 rooms. Problems are
 * gathered rather than stopping the read, so one run reports every fault.
 */
#include "picture_sources.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "source_lines.h"

namespace qv::pack {

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path, std::vector<SourceProblem>& problems) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that cannot be read adds a problem and yields empty text, which callers then treat as
  // an empty source.
  if (!in) problems.push_back({path.string(), 0, "cannot read the file"});
  return text.str();
}

}  // namespace

Font ReadFontGrid(const std::string& text, const std::string& file, std::vector<SourceProblem>& problems) {
  Font font{};
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  int glyph = -1;
  int row = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    // A glyph row is exactly five characters of '#' and '.', so a row such as "#...#" is not
    // mistaken for a comment.
    const bool row5 = words[0].size() == 5 && words[0].find_first_not_of("#.") == std::string::npos;
    if (!row5 && words[0][0] == '#') continue;  // a comment
    if (words[0] == "glyph") {
      // Rows are counted per glyph, and each new header checks the glyph before it: a glyph 65
      // with only 6 rows is reported at the next "glyph" line.
      if (glyph >= 0 && row != 7) problems.push_back({file, lineNo, "the glyph before has not 7 rows"});
      if (words.size() < 2 || !Number(words[1], glyph) || glyph < 0 || glyph > 255) {
        problems.push_back({file, lineNo, "glyph needs a character code 0 to 255"});
        // With no valid code, the rows that follow are refused one by one until the next good
        // header.
        glyph = -1;
      }
      row = 0;
      continue;
    }
    if (glyph < 0 || row >= 7 || !row5) {
      problems.push_back({file, lineNo, "expected a glyph row of 5 characters '#' or '.'"});
      continue;
    }
    // The font is flat: glyph G, row r, column c sits at G*kGlyphBytes + r*5 + c, with ink stored
    // as 1.
    for (int col = 0; col < 5; ++col)
      font[static_cast<size_t>(glyph * kGlyphBytes + row * 5 + col)] =
          words[0][static_cast<size_t>(col)] == '#';
    ++row;
  }
  if (glyph >= 0 && row != 7) problems.push_back({file, lineNo, "the last glyph has not 7 rows"});
  return font;
}

PictureSet ReadPictureSources(const std::string& dataDir, std::vector<SourceProblem>& problems) {
  const fs::path folder = fs::path(dataDir) / "pictures";
  PictureSet set;
  SceneLibrary library;
  const fs::path fontFile = folder / "font.txt";
  library.font = ReadFontGrid(ReadFile(fontFile, problems), fontFile.string(), problems);
  set.font = library.font;
  std::error_code ec;
  // A missing parts folder only sets ec and gives an empty loop; parts are keyed by file stem
  // (parts/door.txt as "door"), and their raw text is drawn again at each use.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder / "parts", ec))
    if (entry.path().extension() == ".txt")
      library.parts[entry.path().stem().string()] = ReadFile(entry.path(), problems);

  const fs::path paletteFile = folder / "palette.txt";
  // Only the palette of this scene is kept; any drawing it does lands on a discarded 1 x 1
  // picture.
  set.interface =
      RenderScene(ReadFile(paletteFile, problems), paletteFile.string(), 1, 1, Palette{}, library, problems)
          .palette;

  for (int n = 1; n <= kScreenPictureCount; ++n) {
    const fs::path file = folder / ("screen-" + std::to_string(n) + ".txt");
    Picture p = RenderScene(ReadFile(file, problems), file.string(), kVgaWidth, kVgaHeight, set.interface,
                            library, problems);
    p.name = "screen-" + std::to_string(n);
    set.screens.push_back(std::move(p));
  }

  const fs::path listFile = folder / "rooms.txt";
  std::istringstream list(ReadFile(listFile, problems));
  // Sizing first lets each line assign its room by number; a number listed twice keeps the later
  // line's picture.
  set.rooms.resize(kRoomPictureCount);
  std::string line;
  for (int lineNo = 1; std::getline(list, line); ++lineNo) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    int n = 0;
    // A line must be exactly two words, a number and a name, so a name with a blank in it is
    // refused.
    if (words.size() != 2 || !Number(words[0], n) || n < 1 || n > kRoomPictureCount) {
      problems.push_back({listFile.string(), lineNo, "expected: number (1 to 43) and name"});
      continue;
    }
    const fs::path file = folder / "rooms" / (words[1] + ".txt");
    Picture& p = set.rooms[static_cast<size_t>(n - 1)];
    p = RenderScene(ReadFile(file, problems), file.string(), kRoomWidth, kRoomHeight, set.interface, library,
                    problems);
    p.name = words[1];
  }
  for (int n = 1; n <= kRoomPictureCount; ++n)
    if (set.rooms[static_cast<size_t>(n - 1)].name.empty()) {
      problems.push_back({listFile.string(), 0, "room picture " + std::to_string(n) + " is not listed"});
      set.rooms[static_cast<size_t>(n - 1)] =
          RenderScene("", "", kRoomWidth, kRoomHeight, set.interface, library, problems);
    }
  return set;
}

std::vector<SourceProblem> LintPictures(const PictureSet& set) {
  std::vector<SourceProblem> problems;
  // Compares each kept colour index of a picture's palette against palette.txt and reports every
  // index that differs.
  const auto check = [&](const Picture& p, const std::string& file, const std::set<int>& kept) {
    for (const int c : kept) {
      const DacColour want = set.interface[static_cast<size_t>(c)];
      const DacColour got = p.palette[static_cast<size_t>(c)];
      if (want.r != got.r || want.g != got.g || want.b != got.b)
        problems.push_back({file, 0, "changes interface colour " + std::to_string(c) + " of palette.txt"});
    }
  };
  // A room picture is shown inside the game screen, so it also keeps every colour that screen
  // is drawn with; a full-screen picture is shown alone.
  const std::set<int> interface(kInterfaceColours.begin(), kInterfaceColours.end());
  std::set<int> gameScreen = interface;
  // Full-screen picture 2 is the game screen, so every colour index its pixels use joins the set
  // that room pictures must keep unchanged.
  if (set.screens.size() >= 2) gameScreen.insert(set.screens[1].pixels.begin(), set.screens[1].pixels.end());
  for (const Picture& p : set.rooms) check(p, "pictures/rooms/" + p.name + ".txt", gameScreen);
  for (const Picture& p : set.screens) check(p, "pictures/" + p.name + ".txt", interface);
  return problems;
}

}  // namespace qv::pack
