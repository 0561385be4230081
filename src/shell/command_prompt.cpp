// The command prompt: in text mode a coloured prompt and the line editor.
#include "shell/shell.h"
#include "textlib/textlib.h"

namespace qv {

namespace {

std::string ReadCommandText(Game& g) {
  PrintColored(g, "`%Your Command: ");
  if (g.settings.MonoText == 1) {
    PrintColored(g, "`7`7");
    g.pc->Text().SetColor(7, 0);
  }
  std::string line;
  line = EditLine(g, g.settings.MsgWidth - 20, line, '9', 1);
  PrintColored(g, "\r");
  return line;
}

}  // namespace

std::string ReadCommand(Game& g, int kind) {
  (void)kind;  // the pane that gets the focus first: a graphic-screen matter
  return ReadCommandText(g);
}

}  // namespace qv
