// Entry checks of the public routines and the values a new record starts with.
#include <cstdio>

#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"

namespace {

// Values stored once, when the record of a thread has just been created;
// velini's defaults come on top of them.
void first_use(VelState* s) {
  CoreState& c = s->core;
  c.level = 0;
  c.device = 0;
  c.page_width = 2969.0;
  c.page_height = 2099.0;
  qqcopy(c.page_format_name, "DA4L", 4);
  c.scale_factor = 1.0;
  c.page_scale_limit = 1.0;
  c.win_mode = 0;
  c.scrmod = 4;
  c.x11mod = 0;
  c.page_swapped = 0;
  c.no_scale_limit = 0;
  c.screen_mode_prev = -1;
  c.color_depth = 8;
  c.msg_unit = 6;
  c.msg_stream = stdout;
  c.err_stream = stdout;
  c.warnings_on = 1;
  c.errdev_mode = 0;
  c.errfil_named = 0;
  c.errfil_open = 0;
  c.errfil_failed = 0;
  c.errdev_file = 0;
  c.pi = static_cast<double>(3.14159265358979f);
  c.deg2rad = 0.01745329277777778;
  c.eps = 1e-35;
  s->draw.stroking = 0;
}

void set_routine(VelState* s, const char* routine) {
  qqcopy(s->core.routine_name, routine != nullptr ? routine : "", kRoutineNameMax);
}

}  // namespace

VelState* jqqlev(int lo, int hi, const char* routine) {
  int status = 0;
  VelState* s = qqsglb(0, &status);
  if (status == 0) first_use(s);
  set_routine(s, routine);
  const int level = s->core.level;
  if (lo <= level && level <= hi) return s;
  // Calls before velini are always reported, even with messages switched off.
  if (level == 0) s->core.msg_unit = 6;
  warni1(s, 3, level);
  return nullptr;
}

VelState* chkini(const char* routine) {
  VelState* s = qqgglb();
  if (s == nullptr) {
    jqqlev(1, 3, routine);
    return qqgglb();
  }
  set_routine(s, routine);
  const int level = s->core.level;
  if (level < 1 || level > 3) warni1(s, 3, level);
  return s;
}
