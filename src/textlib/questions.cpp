// One-key questions in text mode and the wiping of the input line after an answer.
#include <algorithm>
#include <string>

#include "basic/classic_numbers.h"
#include "textlib/textlib.h"

namespace qv {

void ClearInputLine(Game& g) {
  const auto width = static_cast<size_t>(std::max(0, g.settings.MsgWidth));
  const std::string back(width, '\b');
  PrintColored(g, "`7" + back + std::string(width > 0 ? width - 1 : 0, ' ') + back);
}

int AskInText(Game& g, const std::string& question, int kind) {
  PrintColored(g, "`2" + question);
  std::string answer;
  EditLine(g, 1, answer, '%', 0);
  answer = UpperCase(answer);
  ClearInputLine(g);
  const char a = answer.empty() ? '\0' : answer[0];
  switch (kind) {
    case question::kYesNo:
      return a == 'Y' ? 1 : 0;
    case question::kYesOrNo:
      return a == 'Y' ? 1 : a == 'N' ? 2 : 0;
    case question::kDigit:
      return a >= '0' && a <= '9' ? a - '0' : 0;
    case question::kDeathMenu: {
      constexpr std::string_view kMenu = "QURS";  // in the order of death_choice
      const size_t choice = kMenu.find(a);
      return a != '\0' && choice != std::string_view::npos ? static_cast<int>(choice) + 1 : 0;
    }
    default:
      return 0;
  }
}

}  // namespace qv
