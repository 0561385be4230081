// The kinds of question the game asks (AskQuestion on either screen, AskInText in text mode),
// what the death menu's question answers, and the one map from keys to answers both screens use.
#pragma once

#include <optional>

namespace qv {

namespace question {
inline constexpr int kYesNo = 1;        // 1 yes, 0 anything else
inline constexpr int kDigit = 2;        // 1 to 9, 0 when the player escapes
inline constexpr int kDeathMenu = 3;    // one of death_choice
inline constexpr int kAcknowledge = 4;  // shows the text and waits; answers 1
inline constexpr int kYesOrNo = 5;      // 1 yes, 2 no, 0 anything else (the caller asks again)
}  // namespace question

// The answers of question::kDeathMenu.
namespace death_choice {
inline constexpr int kQuit = 1;
inline constexpr int kUndo = 2;
inline constexpr int kRestore = 3;
inline constexpr int kStartOver = 4;
}  // namespace death_choice

// The answer a key (a character, in either case; Enter and Escape too) gives to a question of
// the kind; nothing when the key is no answer. The graphic command line then waits for another
// key; the text-mode field, which takes one key and Enter, answers 0.
std::optional<int> AnswerForKey(int kind, char key);

}  // namespace qv
