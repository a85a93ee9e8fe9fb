#include "fuzz_session.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "fuzz_seed.h"
#include "platform/desktop.h"
#include "velmor.h"

namespace {

VelState g_fresh;  // the record as a new thread has it, before velini

// Inputs longer than this many calls add no new paths, only time.
constexpr int kMaxCalls = 24;

VelState* record() { return qqgglb(); }

void end_plot() {
  VelState* s = record();
  if (s != nullptr && s->core.level != 0) velfin();
}

char g_scratch[] = "/tmp/velmor-fuzz-XXXXXX";

void remove_scratch() {
  std::error_code ignored;
  std::filesystem::remove_all(g_scratch, ignored);
}

}  // namespace

namespace {

// A window-font text on the window and in a PDF file, before any input:
// fontconfig keeps what it sets up once (its configuration and the fonts it
// reads) where the leak checker cannot follow it, as offsets from their
// records, which would be taken for leaks of whichever input set it up.
void warm_up() {
  FuzzSeed seed(kPlainCalls, kPlainCallCount, false);
  for (const char* device : {"xwin", "pdf"}) {
    seed.call("metafl").text(device).call("velini").call("winfnt").text("Tahoma");
    seed.call("messag").text("XY").integer(100).integer(100).call("velfin");
  }
  fuzz_session_run(seed.bytes().data(), seed.bytes().size(), kPlainCalls, kPlainCallCount);
}

}  // namespace

void fuzz_session_start(int desktop_bits) {
  setenv("VELMOR_DISPLAY", "headless", 1);
  if (!velmor::win::desktop::configure_offscreen(1920, 1080, desktop_bits)) std::abort();
  if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
  if (mkdtemp(g_scratch) == nullptr || chdir(g_scratch) != 0) std::abort();
  std::atexit(remove_scratch);
  // The record as a program's first call leaves it: created, with the values
  // of its first use (the page, the scale factor, the message units).
  VelState* const s = jqqlev(0, 0, "FUZZ");
  if (s == nullptr) std::abort();
  std::memcpy(&g_fresh, s, sizeof g_fresh);
  warm_up();
}

void fuzz_session_run(const std::uint8_t* data, std::size_t size, const FuzzCall* calls,
                      std::size_t count, FuzzRunTrace* trace) {
  fuzz_plain_reset();
  fuzz_byref_reset();
  FuzzInput in(data, size);
  // VELMOR_FUZZ_TRACE=1 lists the calls of each input on standard error.
  static const bool print = std::getenv("VELMOR_FUZZ_TRACE") != nullptr;
  for (int i = 0; i < kMaxCalls && !in.empty(); ++i) {
    const FuzzCall& call = calls[in.choice(count)];
    if (print) std::fprintf(stderr, "fuzz call: %s\n", call.name);
    if (trace != nullptr) trace->calls.emplace_back(call.name);
    call.invoke(in);
  }
  if (trace != nullptr) trace->read_past_end = in.read_past_end();
  // An open plot is ended, in the thread's own record and, once the thread
  // registry is switched off again (it is process-wide), in the single one.
  end_plot();
  thrfin();
  end_plot();
  VelState* s = record();
  if (s == nullptr) {
    int status = 0;
    s = qqsglb(0, &status);
  }
  // An error file that messages opened outside a plot is closed.
  qqerrcls(s);
  // The window device's records live as long as the record; keep them.
  WindowGlobals* const window_records = s->window.win_state;
  std::memcpy(s, &g_fresh, sizeof *s);
  s->window.win_state = window_records;
}
