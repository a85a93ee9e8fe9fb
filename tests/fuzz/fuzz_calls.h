// The tables of library calls that the fuzzers choose from.
#pragma once

#include <cstddef>

#include "fuzz_input.h"

struct FuzzCall {
  const char* name;  // the routine of velmor.h that the entry calls
  void (*invoke)(FuzzInput& in);
};

extern const FuzzCall kPlainCalls[];
extern const std::size_t kPlainCallCount;
extern const FuzzCall kByReferenceCalls[];
extern const std::size_t kByReferenceCallCount;

// An array length for routines that take arrays: mostly small, sometimes
// zero or negative, so that the routine's own checks are reached. The
// array handed over always holds max(n, 0) elements.
inline constexpr int kFuzzCounts[] = {0, 1, 2, 3, 4, 5, 7, 10, 11, 16, 30, 31, 100, 101, -1};
int fuzz_count(FuzzInput& in);

// Forget what the calls of one input kept for the next call (the caller's
// legend buffers).
void fuzz_plain_reset();
void fuzz_byref_reset();
