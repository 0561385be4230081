/*
 * Draws a picture from the line-based scene language. RenderScene makes a picture filled with
 * colour 0 and the base palette, then hands the text to SceneRenderer, which reads it line by
 * line. Each command either edits the palette or draws through Canvas, which clips to the picture
 * and shifts every point by an origin. `use` draws a part from the library recursively, with the
 * origin moved to the part's placement, up to eight levels deep. A bad line adds a problem naming
 * its file and line and is skipped, so the rest still draws.
 */
#include "scene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "source_lines.h"

namespace qv::pack {

namespace {

// Parts that use each other in a cycle (a uses b, b uses a) would otherwise recurse without end;
// the limit turns that into a problem.
constexpr int kMaxPartDepth = 8;

// The numbers in words[1..count]; false when one is missing or not a number.
bool Numbers(const std::vector<std::string>& words, size_t count, std::vector<int>& out) {
  // For "fill 1 2 3 4 5" with count 5, six words are needed; any words beyond count are not
  // checked here.
  if (words.size() < count + 1) return false;
  out.assign(count, 0);
  for (size_t i = 0; i < count; ++i)
    if (!Number(words[i + 1], out[i])) return false;
  return true;
}

// Palette levels are 6-bit, 0 to 63; out-of-range values are clamped, so 70 becomes 63 and -3
// becomes 0.
uint8_t Level(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 63)); }
bool IsColour(int c) { return c >= 0 && c <= 255; }

// A fixed scatter: the same pixel and colour always give the same draw, so a picture renders
// identically every time.
uint32_t Scatter(int x, int y, int salt) {
  // Mixes the coordinates and the salt, then folds the high bits down; unsigned arithmetic makes
  // the overflow wrap the same way on every run.
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
               static_cast<uint32_t>(salt) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

// Pixels drawn on the picture, clipped, with every coordinate moved by the current origin.
class Canvas {
 public:
  Canvas(Picture& p, const Font& font) : p_(p), font_(font) {}

  void MoveOrigin(int dx, int dy) {
    ox_ += dx;
    oy_ += dy;
  }
  // Pixels off the picture are dropped silently, so parts may hang over an edge.
  void Set(int x, int y, int c) {
    x += ox_;
    y += oy_;
    if (x >= 0 && x < p_.width && y >= 0 && y < p_.height)
      p_.pixels[static_cast<size_t>(y * p_.width + x)] = static_cast<uint8_t>(c);
  }
  // Corners are inclusive and may come in either order: "fill 5 5 2 2" covers 2 to 5 on both axes.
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
  // An integer line with both ends drawn; from (0,0) to (3,1) it sets (0,0), (1,0), (2,1) and
  // (3,1).
  void Line(int x1, int y1, int x2, int y2, int c) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    for (int err = dx + dy;;) {
      Set(x1, y1, c);
      if (x1 == x2 && y1 == y2) return;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x1 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y1 += sy;
      }
    }
  }
  // Even-odd scanline fill with the corners at pixel centres, then the edges, so thin shapes
  // keep their outline and neighbouring polygons meet without gaps.
  void Polygon(const std::vector<int>& xy, int c) {
    // xy holds x,y pairs, so n is the corner count; an odd trailing value is ignored.
    const size_t n = xy.size() / 2;
    int top = xy[1];
    int bottom = xy[1];
    for (size_t i = 0; i < n; ++i) {
      top = std::min(top, xy[2 * i + 1]);
      bottom = std::max(bottom, xy[2 * i + 1]);
    }
    std::vector<double> crossings;
    for (int y = top; y <= bottom; ++y) {
      crossings.clear();
      const double row = y;
      for (size_t i = 0; i < n; ++i) {
        const double x1 = xy[2 * i];
        const double y1 = xy[2 * i + 1];
        const double x2 = xy[2 * ((i + 1) % n)];
        const double y2 = xy[2 * ((i + 1) % n) + 1];
        // An edge counts only when exactly one end is at or above the row, so a shared corner is
        // counted once and flat edges never divide by zero.
        if ((y1 <= row) != (y2 <= row)) crossings.push_back(x1 + (row - y1) * (x2 - x1) / (y2 - y1));
      }
      std::sort(crossings.begin(), crossings.end());
      for (size_t i = 0; i + 1 < crossings.size(); i += 2)
        for (int x = static_cast<int>(std::ceil(crossings[i])); x <= crossings[i + 1]; ++x) Set(x, y, c);
    }
    // Edges are drawn after the fill, so a sliver too thin to contain any pixel centre still shows
    // its outline.
    for (size_t i = 0; i < n; ++i)
      Line(xy[2 * i], xy[2 * i + 1], xy[2 * ((i + 1) % n)], xy[2 * ((i + 1) % n) + 1], c);
  }
  void Ellipse(int cx, int cy, int rx, int ry, int c, bool filled) {
    const auto inside = [&](int dx, int dy) {
      // The extra half pixel keeps the points at exactly rx or ry inside; radii 0 and 0 draw a
      // single pixel.
      const double u = dx / (rx + 0.5);
      const double v = dy / (ry + 0.5);
      return u * u + v * v <= 1.0;
    };
    for (int dy = -ry; dy <= ry; ++dy)
      for (int dx = -rx; dx <= rx; ++dx) {
        if (!inside(dx, dy)) continue;
        // A pixel is on the edge when any of its four neighbours falls outside, and ring draws
        // only those pixels.
        const bool edge =
            !inside(dx - 1, dy) || !inside(dx + 1, dy) || !inside(dx, dy - 1) || !inside(dx, dy + 1);
        if (filled || edge) Set(cx + dx, cy + dy, c);
      }
  }
  void Text(int x, int y, int c, const std::string& text, int scale = 1) {
    for (const char ch : text) {
      // The character's byte value selects its glyph, and each ink cell is drawn as a scale by
      // scale block.
      const size_t at = static_cast<size_t>(static_cast<uint8_t>(ch)) * kGlyphBytes;
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (font_[at + static_cast<size_t>(row * 5 + col)] != 0)
            Fill(x + col * scale, y + row * scale, x + col * scale + scale - 1, y + row * scale + scale - 1,
                 c);
      // Each glyph takes six columns: five of glyph and one blank.
      x += 6 * scale;
    }
  }
  // The x at which text of the given scale is centred across the picture, in origin terms.
  int CentredX(const std::string& text, int scale) const {
    // The last blank column is dropped: "AB" at scale 1 is 11 wide and starts at (140-11)/2 = 64
    // on a room. ox_ is subtracted because Set adds it back.
    const int w = (static_cast<int>(text.size()) * 6 - 1) * scale;
    return (p_.width - w) / 2 - ox_;
  }

 private:
  Picture& p_;
  const Font& font_;
  int ox_ = 0, oy_ = 0;
};

class SceneRenderer {
 public:
  SceneRenderer(Picture& p, const SceneLibrary& library, std::vector<SourceProblem>& problems)
      : p_(p), library_(library), canvas_(p, library.font), problems_(problems) {}

  void Draw(const std::string& text, const std::string& file, int depth) {
    std::istringstream in(text);
    std::string line;
    // depth is passed through so that a `use` inside a part counts toward the nesting limit.
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::vector<std::string> words = Words(line);
      if (words.empty() || words[0][0] == '#') continue;
      const char* fault = Command(words, line, depth);
      if (fault != nullptr) problems_.push_back({file, lineNo, fault});
    }
  }

 private:
  // Carries out one line; returns what is wrong with it, or null.
  const char* Command(const std::vector<std::string>& words, const std::string& line, int depth) {
    const std::string& op = words[0];
    std::vector<int> n;
    if (op == "colour") {
      if (!Numbers(words, 4, n) || !IsColour(n[0])) return "colour needs N R G B";
      p_.palette[static_cast<size_t>(n[0])] = {Level(n[1]), Level(n[2]), Level(n[3])};
    } else if (op == "ramp") {
      if (!Numbers(words, 8, n) || !IsColour(n[0]) || !IsColour(n[1]) || n[1] < n[0])
        return "ramp needs N1 N2 R1 G1 B1 R2 G2 B2 with N1 <= N2";
      // The span guards N1 == N2 against division by zero; "ramp 10 12 0 0 0 60 60 60" gives
      // colour 11 the levels 30 30 30.
      const int span = std::max(1, n[1] - n[0]);
      for (int c = n[0]; c <= n[1]; ++c) {
        const auto mix = [&](int a, int b) { return Level(a + (b - a) * (c - n[0]) / span); };
        p_.palette[static_cast<size_t>(c)] = {mix(n[2], n[5]), mix(n[3], n[6]), mix(n[4], n[7])};
      }
    } else if (op == "fill" || op == "box" || op == "line") {
      if (!Numbers(words, 5, n) || !IsColour(n[4])) return "fill, box and line need X1 Y1 X2 Y2 C";
      if (op == "fill") canvas_.Fill(n[0], n[1], n[2], n[3], n[4]);
      if (op == "box") canvas_.Outline(n[0], n[1], n[2], n[3], n[4]);
      if (op == "line") canvas_.Line(n[0], n[1], n[2], n[3], n[4]);
    } else if (op == "shade" || op == "hshade" || op == "dither") {
      if (!Numbers(words, 6, n) || !IsColour(n[4]) || !IsColour(n[5]))
        return "shade, hshade and dither need X1 Y1 X2 Y2 C1 C2";
      const int x1 = std::min(n[0], n[2]);
      const int x2 = std::max(n[0], n[2]);
      const int y1 = std::min(n[1], n[3]);
      const int y2 = std::max(n[1], n[3]);
      for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
          // dither alternates the two colours as a checkerboard; shade blends C1 to C2 down the
          // rows, so rows 0 to 10 from 16 to 26 put 21 on row 5, and hshade blends across the
          // columns.
          int c = (x + y) % 2 == 0 ? n[4] : n[5];
          if (op == "shade") c = n[4] + (n[5] - n[4]) * (y - y1) / std::max(1, y2 - y1);
          if (op == "hshade") c = n[4] + (n[5] - n[4]) * (x - x1) / std::max(1, x2 - x1);
          canvas_.Set(x, y, c);
        }
    } else if (op == "speckle") {
      if (!Numbers(words, 7, n) || !IsColour(n[4]) || !IsColour(n[5]) || n[5] < n[4])
        return "speckle needs X1 Y1 X2 Y2 C1 C2 PERCENT with C1 <= C2";
      for (int y = std::min(n[1], n[3]); y <= std::max(n[1], n[3]); ++y)
        for (int x = std::min(n[0], n[2]); x <= std::max(n[0], n[2]); ++x) {
          // The salt is C1; a pixel is set when the hash mod 100 is below PERCENT, and the hash's
          // higher part picks its colour within C1 to C2.
          const uint32_t h = Scatter(x, y, n[4]);
          if (static_cast<int>(h % 100) < n[6])
            canvas_.Set(x, y, n[4] + static_cast<int>((h / 100) % (n[5] - n[4] + 1)));
        }
    } else if (op == "poly") {
      std::vector<int> xy(words.size() - 1);
      // Words are "poly C X1 Y1 ...", so an even count with at least 8 means the colour plus three
      // or more corners.
      const bool even = words.size() % 2 == 0;  // the colour, then pairs
      if (words.size() < 8 || !even || !Numbers(words, words.size() - 1, xy) || !IsColour(xy[0]))
        return "poly needs C and three or more corners X Y";
      // The colour is cut off the front, and only the corners go to Polygon.
      canvas_.Polygon(std::vector<int>(xy.begin() + 1, xy.end()), xy[0]);
    } else if (op == "disc" || op == "ring") {
      if (!Numbers(words, 5, n) || !IsColour(n[4]) || n[2] < 0 || n[3] < 0)
        return "disc and ring need X Y RX RY C with radii 0 or more";
      canvas_.Ellipse(n[0], n[1], n[2], n[3], n[4], op == "disc");
    } else if (op == "text") {
      if (!Numbers(words, 3, n) || !IsColour(n[2])) return "text needs X Y C and the words";
      canvas_.Text(n[0], n[1], n[2], TextAfter(line, 4));
    } else if (op == "glyph") {
      if (!Numbers(words, 4, n) || !IsColour(n[2]) || !IsColour(n[3]))
        return "glyph needs X Y C and a character code";
      // Draws one character by its code, so glyphs that cannot be typed in a source line can still
      // be drawn.
      canvas_.Text(n[0], n[1], n[2], std::string(1, static_cast<char>(n[3])));
    } else if (op == "centre") {
      if (!Numbers(words, 2, n) || !IsColour(n[1])) return "centre needs Y C and the words";
      const std::string text = TextAfter(line, 3);
      canvas_.Text(canvas_.CentredX(text, 1), n[0], n[1], text);
    } else if (op == "bigtext") {
      if (!Numbers(words, 4, n) || !IsColour(n[2]) || n[3] < 1 || n[3] > 8)
        return "bigtext needs X Y C SCALE (1 to 8) and the words";
      canvas_.Text(n[0], n[1], n[2], TextAfter(line, 5), n[3]);
    } else if (op == "bigcentre") {
      if (!Numbers(words, 3, n) || !IsColour(n[1]) || n[2] < 1 || n[2] > 8)
        return "bigcentre needs Y C SCALE (1 to 8) and the words";
      const std::string text = TextAfter(line, 4);
      canvas_.Text(canvas_.CentredX(text, n[2]), n[0], n[1], text, n[2]);
    } else if (op == "use") {
      return Use(words, depth);
    } else {
      return "unknown scene command";
    }
    return nullptr;
  }

  const char* Use(const std::vector<std::string>& words, int depth) {
    std::vector<int> at{0, 0};
    // A part is placed at the current origin or at X Y; a lone X is refused.
    if (words.size() != 2 && words.size() != 4) return "use needs a part name and, if placed, X Y";
    if (words.size() == 4 && !(Number(words[2], at[0]) && Number(words[3], at[1])))
      return "use needs X Y as numbers";
    const auto part = library_.parts.find(words[1]);
    if (part == library_.parts.end()) return "no such part in pictures/parts";
    // Depth is checked only after the part is found, so an unknown name is reported as unknown
    // even at the limit.
    if (depth >= kMaxPartDepth) return "parts use each other too deeply";
    // The offset is added for the part and removed afterward, so offsets of nested parts add up;
    // bad lines inside a part only add problems, so the origin is always restored.
    canvas_.MoveOrigin(at[0], at[1]);
    // Faults inside a part are reported against the part's file, not the scene that used it.
    Draw(part->second, "pictures/parts/" + words[1] + ".txt", depth + 1);
    canvas_.MoveOrigin(-at[0], -at[1]);
    return nullptr;
  }

  Picture& p_;
  const SceneLibrary& library_;
  Canvas canvas_;
  std::vector<SourceProblem>& problems_;
};

}  // namespace

Picture RenderScene(const std::string& text, const std::string& file, int width, int height,
                    const Palette& basePalette, const SceneLibrary& library,
                    std::vector<SourceProblem>& problems) {
  Picture p;
  p.width = width;
  p.height = height;
  // Every pixel starts as colour 0, so anything a scene leaves undrawn shows that colour.
  p.pixels.assign(static_cast<size_t>(width * height), 0);
  p.palette = basePalette;
  // The renderer holds references to p, library and problems, and lives only for this one
  // statement.
  SceneRenderer(p, library, problems).Draw(text, file, 0);
  return p;
}

}  // namespace qv::pack
