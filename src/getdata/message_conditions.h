// Condition lines of the message database: "/IFS" tests a state value, "/IFO" the room an
// object is in, and "/ENDS" or "/ENDO" with the number ends the block a failed test skips.
//   /IFS012>=5      state value 12 at least 5
//   /IFO3=31        object 3 lies in room 31
//   /ENDS12         where reading resumes after a failed test of state value 12
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// State values are numbered 1 to 50 and objects 1 to 25; a test of any other number reads 0.
inline constexpr int kTestedStateValues = 50;
inline constexpr int kTestedObjects = 25;

enum class TestSubject { kStateValue, kObjectLocation };
enum class TestOperator { kNone, kGreaterEqual, kLessEqual, kNotEqual, kGreater, kLess, kEqual };

struct ConditionTest {
  TestSubject subject = TestSubject::kStateValue;
  int number = 0;  // the state value or object tested, as written (it names the block end)
  TestOperator op = TestOperator::kNone;  // kNone: the line names no operator
  std::string_view opText;                // the operator as written
  int32_t value = 0;
  std::string_view valueText;  // the up to 6 characters the value is read from
};

// The test on a line's text (descrambled and trimmed), or nothing when the line is no test:
// the tags "IFS" and "IFO" count in upper case only.
std::optional<ConditionTest> ParseConditionTest(std::string_view text);

// Whether subject op value holds; a test without an operator never holds.
bool TestHolds(TestOperator op, double subject, int32_t value);

// The key of the block end where reading resumes after the test failed: "ENDS12", "ENDO3".
std::string BlockEndKey(const ConditionTest& test);

}  // namespace qv
