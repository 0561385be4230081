// The puzzle words the program keeps to itself: Xavier's two topic words and his colour words,
// Rob's pass words and the two code words of the credit screen. They are stored scrambled so
// that they cannot be read out of the program, and unscrambled when a handler needs them.
#pragma once

#include <string>
#include <string_view>

namespace qv::words {

// Undoes the scrambling: each letter A-Z of the stored text is shifted back by an amount that
// grows with its position; every other character is stored as it is.
std::string Descramble(std::string_view stored);

// Xavier's topic words (1: the wires, 2: the ring), each searched with a blank in front.
std::string XavierTopic(int which);
// The colour word Xavier says for digit d of the wire order (1 to 6); "" for any other digit.
std::string ColourWord(int digit);
// Rob's pass words (1 or 2), each joined from two stored pieces.
std::string RobPassWord(int which);
// The credit screen's code words (1 or 2), each assembled from five stored letters.
std::string CreditWord(int which);

}  // namespace qv::words
