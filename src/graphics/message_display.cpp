// ShowMessage: the one call through which the game shows what it says to the player.
#include <algorithm>
#include <string>

#include "graphics/graphics.h"
#include "graphics/pane_layout.h"
#include "textlib/textlib.h"

namespace qv {

namespace {

// The earlier responses of the pane turn from the current colour to the dimmed one.
void DimResponses(TextPane& p) {
  for (int i = 0; i < p.lineCount; ++i) {
    std::string& line = p.lines[static_cast<size_t>(i)];
    if (line.starts_with("`%")) line[1] = '7';
  }
}

}  // namespace

void SayToReader(Game& g, std::string_view text) {
  if (g.settings.DisplayMode != display::kGraphic) return;
  std::string said = StripColorCodes(text);
  // Curly quotes become straight ones, as the text-mode printer shows them.
  for (char& c : said)
    if (static_cast<uint8_t>(c) == 147 || static_cast<uint8_t>(c) == 148) c = '"';
  g.platform->Stream().Say(said);
}

void ShowMessage(Game& g, int kind, const std::string& text, int fresh) {
  if (!IsTextPane(kind)) return;
  if (kind == 2 && !text.starts_with("`!")) g.gfx.lastResponse = text;
  const int width = PaneWidth(g, kind);
  if (g.settings.DisplayMode == display::kText) {
    // Text mode shows only the latest text; its colour codes are honoured by the printer.
    WrapIntoPane(g, text, width, kind, 1);
    ShowPane(g, pane_action::kRedraw, kind);
    return;
  }
  TextPane& p = Pane(g, kind);
  if (fresh > 0) DimResponses(p);
  // In VGA mode a message is shown in one colour: a command echo, or the current response.
  const bool echo = text.starts_with("`!");
  WrapIntoPane(g, (echo ? "`!" : "`%") + StripColorCodes(text), width, kind, 0);
  p.firstVisible = std::max(1, p.lineCount - Layout(kind).visible + 1);
  // An echo waits undrawn for the response that follows it, and stays out of the text stream.
  if (!echo) {
    ShowPane(g, pane_action::kRedraw, kind);
    SayToReader(g, text);
  }
}

void ShowReply(Game& g, const std::string& text, int fresh) { ShowMessage(g, pane::kMessages, text, fresh); }

}  // namespace qv
