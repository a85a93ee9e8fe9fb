// libFuzzer entry: the input is a sequence of calls of the by-reference entry points.
#include <cstddef>
#include <cstdint>

#include "fuzz_calls.h"
#include "fuzz_session.h"

// Its windows lie on a desktop of 8 bits a pixel, so that the colour
// palettes of the window device are fuzzed too (the plain harness has the
// true-colour desktop).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_session_start(8);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_session_run(data, size, kByReferenceCalls, kByReferenceCallCount);
  return 0;
}
