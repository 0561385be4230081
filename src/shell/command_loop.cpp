// The command loop: reads a line, cuts it into single commands at ";", "." and " THEN ", and
// hands them one at a time to the dispatcher, confirming QUIT.
#include <algorithm>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "graphics/graphics.h"
#include "parser/parser.h"
#include "prompt/prompt.h"
#include "shell/shell.h"
#include "shell/startup.h"
#include "textlib/textlib.h"

namespace qv {

namespace {

bool StartsWithUpper(const std::string& text, std::string_view prefix) {
  return text.size() >= prefix.size() && UpperCase(text.substr(0, prefix.size())) == prefix;
}

bool EndsWithUpper(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() && UpperCase(text.substr(text.size() - suffix.size())) == suffix;
}

std::string TrimTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// 1-based position of needle in text, 0 when absent.
size_t Position(const std::string& text, std::string_view needle) {
  const size_t at = text.find(needle);
  return at == std::string::npos ? 0 : at + 1;
}

// The pane the command line opens with the focus on: the description after a room change, the
// messages at the first prompt, the command line itself otherwise.
int FirstFocus(Game& g) {
  const int room = CurrentRoom(g);
  if (room == g.shell.lastRoom) return pane::kCommandLine;
  const int focus = g.shell.lastRoom == 0 ? pane::kMessages : pane::kDescription;
  g.shell.lastRoom = room;
  return focus;
}

void RunOneCommand(Game& g, const std::string& cmd, int wasPending) {
  if (wasPending == 1) {
    if (g.settings.DisplayMode == display::kText) EchoTypedCommand(g, cmd);
    PauseBetweenCommands(g, 0.5);
  }
  RunCommand(g, cmd);
}

}  // namespace

CommandOutcome RunCommand(Game& g, const std::string& command) {
  const Dispatched done = DispatchCommand(g, command);
  CarryOut(g, done);
  return done.outcome;
}

void CarryOut(Game& g, const Dispatched& done) {
  switch (done.outcome) {
    case CommandOutcome::kNone:
      break;
    case CommandOutcome::kQuit:
      if (AskQuestion(g, GetMessage(g, section::kNotes, "NT8"), question::kYesNo) == 1 &&
          AutoSaveBeforeQuit(g) == 1)
        ShutDown(g);
      break;
    case CommandOutcome::kDied:
      RunDeathMenu(g, done.command, death_menu::kDied);
      KeepAutosave(g);  // the world the menu left, as after any command
      break;
    case CommandOutcome::kRestartAsked:
      RunDeathMenu(g, done.command, death_menu::kRestartAsked);
      KeepAutosave(g);
      break;
    case CommandOutcome::kEnding:
      ShowEnding(g);
  }
}

std::string TrimConnectives(std::string text) {
  const auto again = [](const std::string& shortened) { return TrimConnectives(TrimBlanks(shortened)); };
  if (StartsWithUpper(text, "AND ")) text = again(text.substr(4));
  if (EndsWithUpper(TrimTrailingBlanks(text), " AND")) {
    const std::string t = TrimTrailingBlanks(text);
    text = again(t.substr(0, t.size() - 4));
  }
  if (StartsWithUpper(text, "THEN ")) text = again(text.substr(5));
  if (EndsWithUpper(TrimTrailingBlanks(text), " THEN")) {
    const std::string t = TrimTrailingBlanks(text);
    text = again(t.substr(0, t.size() - 5));
  }
  if (!text.empty() && text.front() == '.') text = again(text.substr(1));
  if (!text.empty() && text.back() == '.') text = again(text.substr(0, text.size() - 1));
  if (!text.empty() && text.front() == ';') text = again(text.substr(1));
  if (!text.empty() && text.back() == ';') text = again(text.substr(0, text.size() - 1));
  if (UpperCase(text) == "THEN") text.clear();
  return text;
}

void EndTypedLine(Game& g) {
  g.shell.rest.clear();
  g.shell.pending = 0;
}

[[noreturn]] void RunCommandLoop(Game& g) {
  ShellState& s = g.shell;
  for (;;) {
    if (s.rest.empty()) s.pending = 0;
    std::string cmd;
    if (s.pending == 0) {
      cmd = TrimConnectives(ReadCommand(g, FirstFocus(g)));
    } else {
      cmd = TrimConnectives(s.rest);
    }
    const int wasPending = s.pending;
    s.pending = 0;

    // Cut at the first separator: ";", "." or " THEN " (searched in upper case).
    const size_t p1 = Position(cmd, ";");
    const size_t p2 = Position(cmd, ".");
    const size_t p3 = Position(UpperCase(cmd), " THEN ");
    size_t p = p1;
    if (p == 0) p = p2;
    if (p == 0) p = p3;
    if (p > 0 && p2 > 0 && p2 < p) p = p2;
    if (p > 0 && p3 > 0 && p3 < p) p = p3;
    if (p > 1 && p < cmd.size()) {
      s.rest = TrimBlanks(cmd.substr(p));
      cmd = TrimConnectives(TrimBlanks(cmd.substr(0, p - 1)));
      s.pending = 1;
      if (cmd.empty()) {
        s.pending = s.rest.empty() ? 0 : 1;
        continue;
      }
    }
    RunOneCommand(g, cmd, wasPending);
  }
}

}  // namespace qv
