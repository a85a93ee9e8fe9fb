// The test program's busy wait for its animation.
#pragma once

#include <chrono>

// Returns after at least *n milliseconds; spins without sleeping and without
// handling window messages. The clock is monotonic, so a wait that spans
// midnight or a change of the system time still lasts n milliseconds.
inline void cekejms(const int* n) {
  using Clock = std::chrono::steady_clock;
  const long long wanted = n != nullptr ? *n : 0;
  const Clock::time_point start = Clock::now();
  long long elapsed = 0;
  do {
    elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  } while (elapsed < wanted);
}
