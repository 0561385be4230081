/*
 * Holds the stored puzzle words and turns them back into plain text when asked. Every getter
 * checks its index first and answers "" outside the range, before reaching its array. `Descramble`
 * does the work for all of them, so a stored text read on its own is not the word a handler
 * compares.
 */
#include "verbs/stored_words.h"

#include <array>

namespace qv::words {

namespace {

constexpr int kFirstShift = 7;
constexpr int kShiftStep = 5;

// Only letters A to Z move; the remainder in C++ can be negative, so one added 26 brings it back
// into 0 to 25.
char Shift(char ch, int by) {
  if (ch < 'A' || ch > 'Z') return ch;
  int n = (ch - 'A' + by) % 26;
  if (n < 0) n += 26;
  return static_cast<char>('A' + n);
}

constexpr std::array<std::string_view, 2> kTopics = {"DUIAT", "OQZNMUZC"};
constexpr std::array<std::string_view, 6> kColours = {"ZWP", "IXFKE", "NDROT", "TGU", "HEY", "UUXDU"};
constexpr std::array<std::array<std::string_view, 2>, 2> kPassPieces = {{{" SRO", "RQK"}, {"WUJ", "AAE"}}};
constexpr std::array<std::array<char, 5>, 2> kCreditLetters = {
    {{'D', 'O', 'V', 'Z', 'L'}, {'P', 'K', 'L', 'H', 'Z'}}};

}  // namespace

// Letter i moves back by 7 + 5 × (i mod 26), so the first three letters move back by 7, 12 and 17.
// Every shift is counted from the start of the text it is given.
std::string Descramble(std::string_view stored) {
  std::string out(stored);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = Shift(out[i], -(kFirstShift + kShiftStep * static_cast<int>(i % 26)));
  return out;
}

std::string XavierTopic(int which) {
  if (which < 1 || which > 2) return "";
  return Descramble(kTopics[which - 1]);
}

std::string ColourWord(int digit) {
  if (digit < 1 || digit > 6) return "";
  return Descramble(kColours[digit - 1]);
}

std::string RobPassWord(int which) {
  if (which < 1 || which > 2) return "";
  const auto& pieces = kPassPieces[which - 1];
  // Each piece is descrambled alone, so the positions of the second piece restart at 0 rather than
  // following on from the first.
  return Descramble(pieces[0]) + Descramble(pieces[1]);
}

std::string CreditWord(int which) {
  if (which < 1 || which > 2) return "";
  std::string word;
  // Each letter is descrambled as a text of its own at position 0, so every one moves back by 7
  // alone.
  for (char letter : kCreditLetters[which - 1]) word += Descramble(std::string_view(&letter, 1));
  return word;
}

}  // namespace qv::words
