// The kinds of question the game asks (AskQuestion on either screen, AskInText in text mode)
// and what the death menu's question answers.
#pragma once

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

}  // namespace qv
