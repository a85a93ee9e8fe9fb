// Runs two small plots (store mode, then no-store mode) with the allocation
// numbered VELMOR_FAIL_ALLOCATION failing, counting every operator new and,
// outside sanitizer builds, every malloc, calloc and realloc of the process
// while the plots run. Prints, for each plot, a line "plot N" before it and
// "picture N: HASH" of the drawing surface before velfin, and at the end
// "allocations: COUNT". Without the variable (or with 0) nothing fails and
// the run gives the reference pictures and the number of allocations. With
// VELMOR_FAULT_TEST_PLOT set, both plots are the test program's whole plot;
// with VELMOR_FAULT_NEW_ONLY set, only operator new counts and fails. With
// VELMOR_FAULT_FILES=DIR the plots are instead the test program's plot
// written, one after the other, to DIR/plot.EXT for every extension of the
// comma-separated list VELMOR_FAULT_FORMATS (the devices' keywords); with
// VELMOR_FAULT_FONTS_READY set, the font lookup has read the system's font
// configuration before any allocation counts. With VELMOR_FAULT_WITHIN set
// to the name of a function of a shared library, only the C allocations
// made within that function count (and fail). With VELMOR_FAULT_SURFACES
// set, the plots (windows or files) are the small plot of surfaces.
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "platform/text/font_match.h"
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
const char* count_within = nullptr;
long counted = 0;
long fail_at = 0;

// Where a debugger stops to see the allocation that fails.
[[gnu::noinline]] void failing_here() { asm volatile(""); }

// True for the allocation that is to fail.
bool should_fail() {
  if (!armed || ++counted != fail_at) return false;
  failing_here();
  return true;
}


}  // namespace

#if VELMOR_SHIM_MALLOC
namespace {

// Code that does not survive a failed malloc of its own (it dereferences
// or copies what it did not get): the font configuration library, and the
// font library's loading of a glyph with its hinting program and the making
// of that program's execution context. Their allocations never fail and do
// not count.
std::uintptr_t fontconfig_start = 0;
std::uintptr_t fontconfig_end = 0;

int note_fontconfig(dl_phdr_info* info, std::size_t, void*) {
  if (info->dlpi_name == nullptr || std::strstr(info->dlpi_name, "libfontconfig") == nullptr)
    return 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& h = info->dlpi_phdr[i];
    if (h.p_type != PT_LOAD || (h.p_flags & PF_X) == 0) continue;
    fontconfig_start = info->dlpi_addr + h.p_vaddr;
    fontconfig_end = fontconfig_start + h.p_memsz;
  }
  return 1;
}

bool in_fragile_code(void* frame) {
  const auto at = reinterpret_cast<std::uintptr_t>(frame);
  if (at >= fontconfig_start && at < fontconfig_end) return true;
  Dl_info info{};
  if (dladdr(frame, &info) == 0 || info.dli_sname == nullptr) return false;
  return std::strcmp(info.dli_sname, "TT_New_Context") == 0 ||
         std::strcmp(info.dli_sname, "FT_Load_Glyph") == 0;
}

bool in_counted_function(void* frame) {
  Dl_info info{};
  return dladdr(frame, &info) != 0 && info.dli_sname != nullptr &&
         std::strcmp(info.dli_sname, count_within) == 0;
}

// Whether one of the innermost calls lies in code that `in` picks.
bool called_from(bool (*in)(void*)) {
  constexpr int kDepth = 16;
  static bool walking = false;
  if (walking) return false;
  walking = true;
  void* frames[kDepth];
  const int n = backtrace(frames, kDepth);
  bool found = false;
  for (int i = 0; i < n && !found; ++i) found = in(frames[i]);
  walking = false;
  return found;
}

// Whether the allocation comes from fragile code (fontconfig's strings are
// copied by the C library's functions, for one).
bool from_fragile_code() { return fontconfig_start != 0 && called_from(in_fragile_code); }

// The C allocations of the process count unless only the library's own
// C++ allocations are to fail (the font libraries do not all survive a
// failed malloc of their own).
// A failure says ENOMEM, as the C library's does.
bool malloc_should_fail() {
  if (!count_malloc || !armed || from_fragile_code()) return false;
  if (count_within != nullptr && !called_from(in_counted_function)) return false;
  if (!should_fail()) return false;
  errno = ENOMEM;
  return true;
}

}  // namespace

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t n) {
  return malloc_should_fail() ? nullptr : __libc_malloc(n);
}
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
  if (count_within == nullptr && should_fail()) return nullptr;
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
bool surfaces = false;

void plot(int number, bool no_store, bool reverse) {
  std::printf("plot %d\n", number);
  std::fflush(stdout);
  armed = true;
  if (whole_test_plot) {
    test_plot::draw();
  } else if (surfaces) {
    small_plot::open(no_store, reverse);
    small_plot::draw_surfaces();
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

// Writes the test program's plot to dir/plot.<keyword> through the device of
// the keyword, failing allocations from velini to the end of velfin.
void plot_file(int number, const char* dir, const std::string& keyword) {
  std::printf("plot %d\n", number);
  std::fflush(stdout);
  const std::string target = std::string(dir) + "/plot." + keyword;
  metafl(keyword.c_str());
  scrmod("reverse");
  window(50, 50, 800, 600);
  setfil(target.c_str());
  armed = true;
  velini();
  if (surfaces) {
    small_plot::draw_surfaces();
  } else {
    test_plot::plot();
  }
  velfin();
  armed = false;
}

void plot_files(const char* dir, const char* formats) {
  int number = 1;
  for (const char* at = formats; *at != '\0'; ++number) {
    const char* end = std::strchr(at, ',');
    const std::size_t n = end != nullptr ? static_cast<std::size_t>(end - at) : std::strlen(at);
    armed = false;
    plot_file(number, dir, std::string(at, n));
    at += n;
    if (*at == ',') ++at;
  }
}

int main() {
  const char* n = std::getenv("VELMOR_FAIL_ALLOCATION");
  fail_at = n != nullptr ? std::atol(n) : 0;
  whole_test_plot = std::getenv("VELMOR_FAULT_TEST_PLOT") != nullptr;
  count_malloc = std::getenv("VELMOR_FAULT_NEW_ONLY") == nullptr;
  count_within = std::getenv("VELMOR_FAULT_WITHIN");
  surfaces = std::getenv("VELMOR_FAULT_SURFACES") != nullptr;
  std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
#if VELMOR_SHIM_MALLOC
  dl_iterate_phdr(note_fontconfig, nullptr);
  void* frame[1];
  backtrace(frame, 1);  // loads the unwinder before anything counts
#endif
  std::printf("allocation fault at %ld\n", fail_at);
  if (std::getenv("VELMOR_FAULT_FONTS_READY") != nullptr)
    velmor::win::text::find_faces({"Tahoma", 400, false});
  if (const char* dir = std::getenv("VELMOR_FAULT_FILES")) {
    const char* formats = std::getenv("VELMOR_FAULT_FORMATS");
    plot_files(dir, formats != nullptr ? formats : "pdf");
  } else {
    plot(1, false, true);
    plot(2, true, false);
  }
  std::printf("allocations: %ld\n", counted);
  return 0;
}
