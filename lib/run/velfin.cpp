// Termination of a plot: flush, let the device finish, back to level 0 and
// the end-of-run protocol.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/draw/polygon_room.h"
#include "lib/file/file_device.h"
#include "lib/run/run.h"
#include "lib/window/window.h"
#include "velmor.h"

namespace {

constexpr int kCloseAtOnce = 3;
constexpr int kKeepAndReturn = 2;

// VELMOR_NOWAIT set (and not "0") ends every window's wait at once, for
// batch jobs: the windows close as soon as the picture is complete.
bool batch_run() {
  const char* v = std::getenv("VELMOR_NOWAIT");
  return v != nullptr && *v != '\0' && std::strcmp(v, "0") != 0;
}

// How the window waits: finish mode plus ten times the key setting, or for
// the timed wait ten times the delay in milliseconds plus 4.
int finish_code(const CoreState& c) {
  if (batch_run() && c.finish_mode != kKeepAndReturn) return kCloseAtOnce;
  if (c.finish_mode != 4) return c.finish_mode + 10 * c.finish_keys;
  constexpr std::int32_t kLongestDelay = (std::numeric_limits<std::int32_t>::max() - 4) / 10;
  const std::int32_t delay = c.finish_delay < kLongestDelay ? c.finish_delay : kLongestDelay;
  return 10 * delay + 4;
}

void locked_protocol(VelState* s, int mode) {
  qqmutex(0);
  dprcol(s, mode);
  qqmutex(1);
}

void protocol(VelState* s, int mode) {
  CoreState& c = s->core;
  bool print = true;
  if (c.errdev_file == 1 || c.errdev_mode != 0 || c.plot_file == stdout) {
    if (c.errfil_open == 1) mode += 10;
    if (c.protocol_mode == 2) {
      qqerrfil(s);
      locked_protocol(s, mode);
      print = false;
    }
    qqerrcls(s);
    if (c.msg_unit == 17) {
      c.msg_unit = 6;
      c.msg_stream = stdout;
    }
  }
  if (!print) return;
  if (c.errdev_file == 1) {
    qqmprc(s, mode);
  } else {
    locked_protocol(s, mode);
  }
}

}  // namespace

void velfin(void) {
  VelState* s = jqqlev(1, 3, "velfin");
  if (s == nullptr) return;
  CoreState& c = s->core;
  qqstrk(s);
  int mode = 0;
  if (window_device(c)) {
    qqwfin(s, finish_code(c));
  } else {
    mode = qqfcls(s);
  }
  release_polygon_room(s);
  c.level = 0;
  c.finished = 1;
  protocol(s, mode);
}
