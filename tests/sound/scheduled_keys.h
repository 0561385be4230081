// A headless PC on which keys are pressed at given moments of the virtual clock, whatever the
// game is doing then: for input that arrives in the middle of a tune or a pause.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "frontends/headless/headless_platform.h"

namespace qv::test {

class ScheduledKeysPlatform : public HeadlessPlatform {
 public:
  // Presses key once the clock has reached the given time (keys in time order).
  void PressAt(double seconds, std::string key) { scheduled_.emplace_back(seconds, std::move(key)); }

  std::string ReadKey() override {
    if (scheduled_.empty() || Elapsed() < scheduled_.front().first) return {};
    std::string key = std::move(scheduled_.front().second);
    scheduled_.pop_front();
    return key;
  }

 private:
  std::deque<std::pair<double, std::string>> scheduled_;
};

}  // namespace qv::test
