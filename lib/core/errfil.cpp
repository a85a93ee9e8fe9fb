// The optional error file that takes the messages instead of the console.
#include <cstdio>
#include <cstring>

#include "lib/core/errmes.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"

namespace {

constexpr const char* kDefaultErrFile = "velmor.err";

bool error_file_wanted(const CoreState& c) {
  return c.errdev_file == 1 || c.errdev_mode != 0 || (c.level != 0 && c.plot_file == stdout);
}

}  // namespace

void qqerrfil(VelState* s) {
  if (s == nullptr) return;
  CoreState& c = s->core;
  if (!error_file_wanted(c) || c.errfil_open == 1) return;
  if (c.errfil_named != 1) qqcopy(c.errfil_name, kDefaultErrFile, kFileNameMax);
  // An existing file of that name is overwritten unless appending was asked for.
  qqmutex(0);
  std::FILE* f = std::fopen(c.errfil_name, c.errdev_mode == 2 ? "a" : "w");
  qqmutex(1);
  if (f == nullptr) return;
  c.err_stream = f;
  c.msg_stream = f;
  c.errfil_open = 1;
}

void qqerrcls(VelState* s) {
  if (s == nullptr) return;
  CoreState& c = s->core;
  if (c.errfil_open != 1) return;
  std::FILE* f = c.err_stream;
  if (c.msg_stream == f) c.msg_stream = stdout;
  c.err_stream = stdout;
  if (f != nullptr && f != stdout) std::fclose(f);
  c.errfil_open = 0;
}
