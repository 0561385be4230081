// The game's random numbers: one generator per game, seeded at start-up (from the clock, or
// from --seed for reproducible runs).
#pragma once

#include <cstdint>
#include <random>

namespace qv {

class Random {
 public:
  void Seed(uint32_t seed) { engine_.seed(seed); }
  // A number in [0, 1), like the classic RND.
  float Next() { return std::uniform_real_distribution<float>(0.0F, 1.0F)(engine_); }
  // A whole number from low to high, both included.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

 private:
  std::mt19937 engine_{1};
};

}  // namespace qv
