// splitmix64: the same sequence of random numbers everywhere, without the
// C library, for the tests that draw many random shapes.
#pragma once

#include <cstdint>

struct Random {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [lo, hi), in steps of 1/64 plot unit.
  double uniform(double lo, double hi) {
    const double steps = (hi - lo) * 64.0;
    return lo + static_cast<double>(next() % static_cast<std::uint64_t>(steps)) / 64.0;
  }
  bool one_in(int n) { return next() % static_cast<std::uint64_t>(n) == 0; }
};
