/*
 * Splits blank-separated words such as o23=8 or s34=1 into assignments. SetWorld applies each one
 * through the game accessors and ExpectWorld checks each one. Value and Place build such words
 * with a trailing blank, so they can be joined end to end.
 */
#include "support/world_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "basic/classic_numbers.h"
#include "parser/parser.h"

namespace qv::test {

namespace {

struct Assignment {
  char kind;  // 'o' object location, 's' state value
  int number;
  int value;
};

std::vector<Assignment> Parse(std::string_view text) {
  std::vector<Assignment> out;
  std::istringstream in{std::string(text)};
  std::string word;
  while (in >> word) {
    const size_t eq = word.find('=');
    // A word shorter than four characters, not starting with o or s, or without an '=' adds a test
    // failure and is skipped, so the remaining words still apply.
    if (word.size() < 4 || (word[0] != 'o' && word[0] != 's') || eq == std::string::npos) {
      ADD_FAILURE() << "bad assignment " << word;
      continue;
    }
    // The number is the text between the letter and '=', and the value is everything after it. For
    // example, "o23=8" gives kind 'o', number 23, value 8.
    out.push_back({word[0], static_cast<int>(ReadNumber(word.substr(1, eq - 1))),
                   static_cast<int>(ReadNumber(word.substr(eq + 1)))});
  }
  return out;
}

}  // namespace

void SetWorld(Game& g, std::string_view assignments) {
  for (const Assignment& a : Parse(assignments)) {
    if (a.kind == 'o') {
      SetObjectLocation(g, a.number, a.value);
    } else {
      SetStateValue(g, a.number, a.value);
    }
  }
}

void ExpectWorld(Game& g, std::string_view assignments) {
  for (const Assignment& a : Parse(assignments)) {
    if (a.kind == 'o') {
      EXPECT_EQ(ObjectLocation(g, a.number), a.value) << "object " << a.number;
    } else {
      EXPECT_EQ(StateValue(g, a.number), a.value) << "state value " << a.number;
    }
  }
}

std::string Value(int stateValue, int value) {
  return "s" + std::to_string(stateValue) + "=" + std::to_string(value) + " ";
}

std::string Place(int object, int location) {
  return "o" + std::to_string(object) + "=" + std::to_string(location) + " ";
}

}  // namespace qv::test
