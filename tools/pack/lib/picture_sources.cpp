#include "picture_sources.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv::pack {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool Number(const std::string& word, int& value) {
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
}

// The numbers in words[1..count]; false when one is missing or not a number.
bool Numbers(const std::vector<std::string>& words, size_t count, std::vector<int>& out) {
  if (words.size() < count + 1) return false;
  out.assign(count, 0);
  for (size_t i = 0; i < count; ++i)
    if (!Number(words[i + 1], out[i])) return false;
  return true;
}

// The text after the first `skip` words of the line.
std::string TextAfter(const std::string& line, size_t skip) {
  size_t at = 0;
  for (size_t i = 0; i < skip; ++i) {
    at = line.find_first_not_of(" \t", at);
    at = line.find_first_of(" \t", at);
    if (at == std::string::npos) return {};
  }
  at = line.find_first_not_of(" \t", at);
  return at == std::string::npos ? std::string() : line.substr(at);
}

std::string ReadFile(const fs::path& path, std::vector<SourceProblem>& problems) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) problems.push_back({path.string(), 0, "cannot read the file"});
  return text.str();
}

uint8_t Level(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 63)); }

class Canvas {
 public:
  Canvas(Picture& p, const Font& font) : p_(p), font_(font) {}

  void Set(int x, int y, int c) {
    if (x >= 0 && x < p_.width && y >= 0 && y < p_.height)
      p_.pixels[static_cast<size_t>(y * p_.width + x)] = static_cast<uint8_t>(c);
  }
  void Fill(int x1, int y1, int x2, int y2, int c) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
      for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) Set(x, y, c);
  }
  void Outline(int x1, int y1, int x2, int y2, int c) {
    Fill(x1, y1, x2, y1, c);
    Fill(x1, y2, x2, y2, c);
    Fill(x1, y1, x1, y2, c);
    Fill(x2, y1, x2, y2, c);
  }
  void Text(int x, int y, int c, const std::string& text) {
    for (const char ch : text) {
      const size_t at = static_cast<size_t>(static_cast<uint8_t>(ch)) * kGlyphBytes;
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (font_[at + static_cast<size_t>(row * 5 + col)] != 0) Set(x + col, y + row, c);
      x += 6;
    }
  }
  int Width() const { return p_.width; }

 private:
  Picture& p_;
  const Font& font_;
};

}  // namespace

Font ReadFontGrid(const std::string& text, const std::string& file, std::vector<SourceProblem>& problems) {
  Font font{};
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  int glyph = -1, row = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    const bool row5 = words[0].size() == 5 && words[0].find_first_not_of("#.") == std::string::npos;
    if (!row5 && words[0][0] == '#') continue;  // a comment
    if (words[0] == "glyph") {
      if (glyph >= 0 && row != 7) problems.push_back({file, lineNo, "the glyph before has not 7 rows"});
      if (words.size() < 2 || !Number(words[1], glyph) || glyph < 0 || glyph > 255) {
        problems.push_back({file, lineNo, "glyph needs a character code 0 to 255"});
        glyph = -1;
      }
      row = 0;
      continue;
    }
    if (glyph < 0 || row >= 7 || !row5) {
      problems.push_back({file, lineNo, "expected a glyph row of 5 characters '#' or '.'"});
      continue;
    }
    for (int col = 0; col < 5; ++col)
      font[static_cast<size_t>(glyph * kGlyphBytes + row * 5 + col)] = words[0][static_cast<size_t>(col)] == '#';
    ++row;
  }
  if (glyph >= 0 && row != 7) problems.push_back({file, lineNo, "the last glyph has not 7 rows"});
  return font;
}

Picture RenderScene(const std::string& text, const std::string& file, int width, int height,
                    const Palette& basePalette, const Font& font, std::vector<SourceProblem>& problems) {
  Picture p;
  p.width = width;
  p.height = height;
  p.pixels.assign(static_cast<size_t>(width * height), 0);
  p.palette = basePalette;
  Canvas canvas(p, font);
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    const std::string& op = words[0];
    std::vector<int> n;
    const auto bad = [&](const char* what) { problems.push_back({file, lineNo, what}); };
    const auto colourIndex = [](int c) { return c >= 0 && c <= 255; };
    if (op == "colour") {
      if (!Numbers(words, 4, n) || !colourIndex(n[0])) {
        bad("colour needs N R G B");
        continue;
      }
      p.palette[static_cast<size_t>(n[0])] = {Level(n[1]), Level(n[2]), Level(n[3])};
    } else if (op == "ramp") {
      if (!Numbers(words, 8, n) || !colourIndex(n[0]) || !colourIndex(n[1]) || n[1] < n[0]) {
        bad("ramp needs N1 N2 R1 G1 B1 R2 G2 B2 with N1 <= N2");
        continue;
      }
      const int span = std::max(1, n[1] - n[0]);
      for (int c = n[0]; c <= n[1]; ++c) {
        const auto mix = [&](int a, int b) { return Level(a + (b - a) * (c - n[0]) / span); };
        p.palette[static_cast<size_t>(c)] = {mix(n[2], n[5]), mix(n[3], n[6]), mix(n[4], n[7])};
      }
    } else if (op == "fill" || op == "box") {
      if (!Numbers(words, 5, n) || !colourIndex(n[4])) {
        bad("fill and box need X1 Y1 X2 Y2 C");
        continue;
      }
      if (op == "fill") {
        canvas.Fill(n[0], n[1], n[2], n[3], n[4]);
      } else {
        canvas.Outline(n[0], n[1], n[2], n[3], n[4]);
      }
    } else if (op == "shade" || op == "dither") {
      if (!Numbers(words, 6, n) || !colourIndex(n[4]) || !colourIndex(n[5])) {
        bad("shade and dither need X1 Y1 X2 Y2 C1 C2");
        continue;
      }
      const int y1 = std::min(n[1], n[3]), y2 = std::max(n[1], n[3]);
      for (int y = y1; y <= y2; ++y)
        for (int x = std::min(n[0], n[2]); x <= std::max(n[0], n[2]); ++x) {
          int c = (x + y) % 2 == 0 ? n[4] : n[5];
          if (op == "shade") c = n[4] + (n[5] - n[4]) * (y - y1) / std::max(1, y2 - y1);
          canvas.Set(x, y, c);
        }
    } else if (op == "text") {
      if (!Numbers(words, 3, n) || !colourIndex(n[2])) {
        bad("text needs X Y C and the words");
        continue;
      }
      canvas.Text(n[0], n[1], n[2], TextAfter(line, 4));
    } else if (op == "glyph") {
      if (!Numbers(words, 4, n) || !colourIndex(n[2]) || !colourIndex(n[3])) {
        bad("glyph needs X Y C and a character code");
        continue;
      }
      canvas.Text(n[0], n[1], n[2], std::string(1, static_cast<char>(n[3])));
    } else if (op == "centre") {
      if (!Numbers(words, 2, n) || !colourIndex(n[1])) {
        bad("centre needs Y C and the words");
        continue;
      }
      const std::string words2 = TextAfter(line, 3);
      const int w = static_cast<int>(words2.size()) * 6 - 1;
      canvas.Text((canvas.Width() - w) / 2, n[0], n[1], words2);
    } else {
      bad("unknown scene command");
    }
  }
  return p;
}

namespace {

// Breaks a caption into lines of at most `width` characters at blanks.
std::vector<std::string> CaptionLines(const std::string& caption, size_t width) {
  std::vector<std::string> lines;
  std::string current;
  for (const std::string& word : Words(caption)) {
    if (!current.empty() && current.size() + 1 + word.size() > width) {
      lines.push_back(current);
      current.clear();
    }
    current += (current.empty() ? "" : " ") + word.substr(0, width);
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

}  // namespace

PictureSet ReadPictureSources(const std::string& dataDir, std::vector<SourceProblem>& problems) {
  const fs::path folder = fs::path(dataDir) / "pictures";
  PictureSet set;
  const fs::path fontFile = folder / "font.txt";
  set.font = ReadFontGrid(ReadFile(fontFile, problems), fontFile.string(), problems);

  // The interface palette every picture starts from, so that the panes and buttons keep their
  // colours whichever room picture last set the palette.
  const fs::path paletteFile = folder / "palette.txt";
  const Picture base = RenderScene(ReadFile(paletteFile, problems), paletteFile.string(), 1, 1, Palette{},
                                   set.font, problems);

  for (int n = 1; n <= kScreenPictureCount; ++n) {
    const fs::path file = folder / ("screen-" + std::to_string(n) + ".txt");
    Picture p = RenderScene(ReadFile(file, problems), file.string(), kScreenWidth, kScreenHeight, base.palette,
                            set.font, problems);
    p.name = "screen-" + std::to_string(n);
    set.screens.push_back(std::move(p));
  }

  const fs::path roomFile = folder / "room.txt";
  const std::string roomScene = ReadFile(roomFile, problems);
  const fs::path listFile = folder / "rooms.txt";
  std::istringstream list(ReadFile(listFile, problems));
  std::vector<std::string> captions(kRoomPictureCount), names(kRoomPictureCount);
  std::string line;
  for (int lineNo = 1; std::getline(list, line); ++lineNo) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    int n = 0;
    if (words.size() < 3 || !Number(words[0], n) || n < 1 || n > kRoomPictureCount) {
      problems.push_back({listFile.string(), lineNo, "expected: number (1 to 43), name, caption"});
      continue;
    }
    names[static_cast<size_t>(n - 1)] = words[1];
    captions[static_cast<size_t>(n - 1)] = TextAfter(line, 2);
  }
  for (int n = 1; n <= kRoomPictureCount; ++n) {
    std::string scene = roomScene;
    const std::vector<std::string> lines = CaptionLines(captions[static_cast<size_t>(n - 1)], 21);
    int y = 55 - static_cast<int>(lines.size()) * 9 / 2;
    for (const std::string& l : lines) {
      scene += "\ncentre " + std::to_string(y) + " 255 " + l;
      y += 9;
    }
    if (names[static_cast<size_t>(n - 1)].empty())
      problems.push_back({listFile.string(), 0, "room picture " + std::to_string(n) + " is not listed"});
    Picture p = RenderScene(scene, roomFile.string(), kRoomWidth, kRoomHeight, base.palette, set.font, problems);
    p.name = names[static_cast<size_t>(n - 1)];
    set.rooms.push_back(std::move(p));
  }
  return set;
}

}  // namespace qv::pack
