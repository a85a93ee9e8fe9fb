// libFuzzer entry: the input is a sequence of calls of the by-reference entry points.
#include <cstddef>
#include <cstdint>

#include "fuzz_calls.h"
#include "fuzz_session.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_session_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_session_run(data, size, kByReferenceCalls, kByReferenceCallCount);
  return 0;
}
