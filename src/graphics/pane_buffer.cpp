// The panes' line buffers: laying a text out to a width and keeping the last lines of each pane.
#include <algorithm>
#include <string>

#include "graphics/graphics.h"
#include "graphics/pane_layout.h"

namespace qv {

namespace {

constexpr char kLineEnd = 13;

// The colour prefix that every line of this text keeps: current response or command echo.
std::string LinePrefix(const std::string& text) {
  if (text.starts_with("`%") || text.starts_with("`!")) return text.substr(0, 2);
  return {};
}

// Puts line ends into the text so that no line is wider than the width. A line breaks at its
// last blank, which becomes the line end; colour codes take no room. A run without a blank is
// broken after the character that reaches the width, so the walk always ends.
void BreakLines(std::string& text, int width) {
  int column = 0;
  size_t lastBlank = std::string::npos;
  for (size_t j = 0; j < text.size(); ++j) {
    const char c = text[j];
    if (c == ' ') lastBlank = j;
    if (c == '`') {
      ++j;
    } else if (c == kLineEnd) {
      column = 0;
      lastBlank = std::string::npos;
    } else {
      ++column;
    }
    if (column < width || j + 1 >= text.size()) continue;
    column = 0;
    if (lastBlank == std::string::npos) {
      // A blank right after the run becomes the line end; otherwise one is put in.
      if (text[j + 1] == ' ') {
        text[j + 1] = kLineEnd;
      } else {
        text.insert(j + 1, 1, kLineEnd);
      }
      ++j;
    } else {
      // The walk resumes two places after the blank: the new line's first character is not
      // counted, so a line after a break may hold one character more than the width.
      text[lastBlank] = kLineEnd;
      j = lastBlank + 1;
      lastBlank = std::string::npos;
    }
  }
}

// The line cut to the longest stored length, counting shown characters only.
std::string CutToLineWidth(std::string line) {
  int shown = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '`') {
      ++i;
    } else if (++shown > TextPane::kLineWidth) {
      line.resize(i);
      break;
    }
  }
  return line;
}

void AddLine(TextPane& p, std::string line) {
  if (p.lineCount == TextPane::kMaxLines) {
    std::rotate(p.lines.begin(), p.lines.begin() + 1, p.lines.end());
    --p.lineCount;
  }
  p.lines[static_cast<size_t>(p.lineCount++)] = CutToLineWidth(std::move(line));
}

}  // namespace

void WrapIntoPane(Game& g, std::string text, int width, int pane, int clear) {
  if (!IsTextPane(pane)) return;
  TextPane& p = Pane(g, pane);
  if (clear > 0) p.lineCount = 0;
  const std::string prefix = LinePrefix(text);
  BreakLines(text, std::max(1, width));
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(kLineEnd, start);
    if (end == std::string::npos) end = text.size();
    AddLine(p, prefix + text.substr(start, end - start));
    start = end + 1;
  }
  p.firstVisible = 1;
}

int ScrollThumbTop(Game& g, int pane) { return IsTextPane(pane) ? Pane(g, pane).thumbTop : 0; }

int ScrollThumbBottom(Game& g, int pane) { return IsTextPane(pane) ? Pane(g, pane).thumbBottom : 0; }

}  // namespace qv
