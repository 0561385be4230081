// The answers keys give to questions, one-key questions in text mode, and the wiping of the
// input line after an answer.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "basic/classic_numbers.h"
#include "textlib/textlib.h"

namespace qv {

// Backs up MsgWidth columns, blanks one fewer and backs up again; since the printer's backspace
// stops at column 1, width 40 gives 40 backspaces, 39 blanks and 40 backspaces, and width 0 gives
// only the colour code.
void ClearInputLine(Game& g) {
  const auto width = static_cast<size_t>(std::max(0, g.settings.MsgWidth));
  const std::string back(width, '\b');
  PrintColored(g, "`7" + back + std::string(width > 0 ? width - 1 : 0, ' ') + back);
}

std::optional<int> AnswerForKey(int kind, char key) {
  // Upper-casing first lets y and Y, or q and Q, give the same answer.
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  const bool escape = c == key::kEscape;
  switch (kind) {
    case question::kYesNo:
      if (c == 'Y') return 1;
      if (c == 'N' || escape) return 0;
      return std::nullopt;
    case question::kYesOrNo:
      if (c == 'Y') return 1;
      if (c == 'N') return 2;
      if (c == key::kEnter || escape) return 0;
      return std::nullopt;
    case question::kDigit:
      if (c >= '1' && c <= '9') return c - '0';
      if (c == '0' || escape) return 0;
      return std::nullopt;
    case question::kDeathMenu: {
      if (escape) return death_choice::kQuit;
      constexpr std::string_view kMenu = "QURS";  // in the order of death_choice
      const size_t choice = c == '\0' ? std::string_view::npos : kMenu.find(c);
      // The letter's place in kMenu plus kQuit is the choice: R sits at index 2, giving 3,
      // kRestore.
      if (choice != std::string_view::npos) return static_cast<int>(choice) + death_choice::kQuit;
      return std::nullopt;
    }
    case question::kAcknowledge:
      if (c == key::kEnter || escape) return 1;
      return std::nullopt;
    default:
      if (c == key::kEnter || escape) return 0;
      return std::nullopt;
  }
}

int AskInText(Game& g, const std::string& question, int kind) {
  PrintColored(g, "`2" + question);
  std::string answer;
  EditLine(g, 1, answer, '%', 0);
  ClearInputLine(g);
  // The one-character field holds nothing after Escape or a bare Enter, which answers 0, as does a
  // key that is no answer to this kind.
  return answer.empty() ? 0 : AnswerForKey(kind, answer[0]).value_or(0);
}

}  // namespace qv
