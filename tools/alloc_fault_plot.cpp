// Runs two small plots (store mode, then no-store mode) with the allocation
// numbered VELMOR_FAIL_ALLOCATION failing, counting every operator new and,
// outside sanitizer builds, every malloc, calloc and realloc of the process
// while the plots run. Prints, for each plot, a line "plot N" before it and
// "picture N: HASH" of the drawing surface before velfin, and at the end
// "allocations: COUNT". Without the variable (or with 0) nothing fails and
// the run gives the reference pictures and the number of allocations. With
// VELMOR_FAULT_TEST_PLOT set, both plots are the test program's whole plot;
// with VELMOR_FAULT_NEW_ONLY set, only operator new counts and fails.
#include <cstdio>
#include <cstdlib>
#include <new>

#include "tests/support/small_plot.h"
#include "tests/support/test_plot_sequence.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELMOR_SHIM_MALLOC 0
#else
#define VELMOR_SHIM_MALLOC 1
#endif

namespace {

bool armed = false;
bool count_malloc = true;
long counted = 0;
long fail_at = 0;

// True for the allocation that is to fail.
bool should_fail() {
  if (!armed) return false;
  return ++counted == fail_at;
}


}  // namespace

#if VELMOR_SHIM_MALLOC
namespace {

// The C allocations of the process count unless only the library's own
// C++ allocations are to fail (the font libraries do not all survive a
// failed malloc of their own).
bool malloc_should_fail() { return count_malloc && should_fail(); }

}  // namespace

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t n) { return malloc_should_fail() ? nullptr : __libc_malloc(n); }
void* calloc(std::size_t n, std::size_t size) {
  return malloc_should_fail() ? nullptr : __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
  return malloc_should_fail() ? nullptr : __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
}
#define RAW_ALLOC __libc_malloc
#define RAW_FREE __libc_free
#else
#define RAW_ALLOC std::malloc
#define RAW_FREE std::free
#endif

namespace {

void* allocate(std::size_t n) {
  if (should_fail()) return nullptr;
  return RAW_ALLOC(n == 0 ? 1 : n);
}

void* allocate_or_throw(std::size_t n) {
  void* p = allocate(n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t n) { return allocate_or_throw(n); }
void* operator new[](std::size_t n) { return allocate_or_throw(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void operator delete(void* p) noexcept { RAW_FREE(p); }
void operator delete[](void* p) noexcept { RAW_FREE(p); }
void operator delete(void* p, std::size_t) noexcept { RAW_FREE(p); }
void operator delete[](void* p, std::size_t) noexcept { RAW_FREE(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { RAW_FREE(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { RAW_FREE(p); }

namespace {

bool whole_test_plot = false;

void plot(int number, bool no_store, bool reverse) {
  std::printf("plot %d\n", number);
  std::fflush(stdout);
  armed = true;
  if (whole_test_plot) {
    test_plot::draw();
  } else {
    small_plot::draw(no_store, reverse);
  }
  armed = false;
  std::printf("picture %d: %llx\n", number,
              static_cast<unsigned long long>(small_plot::picture_hash()));
  std::fflush(stdout);
  armed = true;
  velfin();
  armed = false;
}

}  // namespace

int main() {
  const char* n = std::getenv("VELMOR_FAIL_ALLOCATION");
  fail_at = n != nullptr ? std::atol(n) : 0;
  whole_test_plot = std::getenv("VELMOR_FAULT_TEST_PLOT") != nullptr;
  count_malloc = std::getenv("VELMOR_FAULT_NEW_ONLY") == nullptr;
  std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
  std::printf("allocation fault at %ld\n", fail_at);
  plot(1, false, true);
  plot(2, true, false);
  std::printf("allocations: %ld\n", counted);
  return 0;
}
