#include "getdata/message_conditions.h"

#include <array>

#include "basic/classic_numbers.h"

namespace qv {

namespace {

struct OperatorSpelling {
  std::string_view text;
  TestOperator op;
};

// Looked for in this order, so that the ">" of ">=" is never taken for a test of its own;
// "!=" counts only where "<>" is absent, which the order already gives.
constexpr std::array<OperatorSpelling, 7> kOperators = {{
    {">=", TestOperator::kGreaterEqual},
    {"<=", TestOperator::kLessEqual},
    {"<>", TestOperator::kNotEqual},
    {"!=", TestOperator::kNotEqual},
    {">", TestOperator::kGreater},
    {"<", TestOperator::kLess},
    {"=", TestOperator::kEqual},
}};

constexpr size_t kValueWidth = 6;

// The number in characters 5 to 7: blanks are passed over, and reading stops at the first
// character that is neither a blank nor a digit.
int TestNumber(std::string_view text) {
  int number = 0;
  for (char c : text.substr(4, 3)) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

std::optional<ConditionTest> ParseConditionTest(std::string_view text) {
  if (text.size() < 4 || text[0] != '/') return std::nullopt;
  const std::string_view tag = text.substr(1, 3);
  ConditionTest test;
  if (tag == "IFS")
    test.subject = TestSubject::kStateValue;
  else if (tag == "IFO")
    test.subject = TestSubject::kObjectLocation;
  else
    return std::nullopt;
  test.number = TestNumber(text);
  for (const OperatorSpelling& spelling : kOperators) {
    const size_t at = text.find(spelling.text);
    if (at == std::string_view::npos) continue;
    test.op = spelling.op;
    test.opText = text.substr(at, spelling.text.size());
    test.valueText = text.substr(at + spelling.text.size(), kValueWidth);
    test.value = RoundHalfEven(ReadNumber(test.valueText));
    break;
  }
  return test;
}

bool TestHolds(TestOperator op, double subject, int32_t value) {
  const double v = value;
  switch (op) {
    case TestOperator::kGreaterEqual:
      return subject >= v;
    case TestOperator::kLessEqual:
      return subject <= v;
    case TestOperator::kNotEqual:
      return subject != v;
    case TestOperator::kGreater:
      return subject > v;
    case TestOperator::kLess:
      return subject < v;
    case TestOperator::kEqual:
      return subject == v;
    case TestOperator::kNone:
      return false;
  }
  return false;
}

std::string BlockEndKey(const ConditionTest& test) {
  return (test.subject == TestSubject::kStateValue ? "ENDS" : "ENDO") + std::to_string(test.number);
}

}  // namespace qv
