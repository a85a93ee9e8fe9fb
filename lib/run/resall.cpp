// Defaults of every setting a program may change after velini; called once
// per velini, after the device is open.
#include <cstdio>

#include "lib/axes/axes.h"
#include "lib/bars/bars.h"
#include "lib/core/convert.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/contour/contour.h"
#include "lib/errorbars/errorbars.h"
#include "lib/image/image.h"
#include "lib/fill/fill.h"
#include "lib/legend/legend.h"
#include "lib/run/run.h"
#include "lib/surface/surface.h"
#include "lib/text/text.h"
#include "lib/threed/threed.h"
#include "lib/window/window.h"
#include "velmor.h"

namespace {

void core_defaults(VelState* s) {
  CoreState& c = s->core;
  c.finish_mode = 0;
  c.finish_keys = 0;
  c.finish_delay = 10000;
  // Unit 17 stands for the error stream and 6 for stdout; velfin's protocol tests for 17 to move
  // messages back to stdout once it has called qqerrcls.
  c.msg_stream = c.err_stream != nullptr ? c.err_stream : stdout;
  c.msg_unit = c.msg_stream == stdout ? 6 : 17;
  c.warnings_on = 1;
  c.protocol_mode = 1;
  // Drawing goes into the library's own window.
  c.widget_mode = 0;
  if (window_device(c) && s->window.win_state != nullptr) qqwext(s, 0, 0);
}

void draw_defaults(VelState* s) {
  DrawState& d = s->draw;
  d.plot_shift_x = 0;
  d.plot_shift_y = 0;
  d.clip_xmin = 0;
  d.clip_ymin = 0;
  // The legend compares the clip bounds with rows that already include the plot shift, so they are
  // page coordinates: the whole page is open, and nxpage and nypage must be set before this.
  d.clip_xmax = s->core.nxpage;
  d.clip_ymax = s->core.nypage;
  d.line_offset = 0.0;
  d.line_type = 0;
  d.frame = 1;
  d.frmclr = -1;
  d.symbol_height = jqquni(s, 36);
  d.symbol_max = 23;
  qqpwid(s, 0);
  const int solid_pattern[1] = {1};
  myline(solid_pattern, 1);
  setvlt(s->core.device == 501 ? "rgrey" : "rainbo");
}

}  // namespace

// Settings covered here lose what was set before velini, but not everything is reset:
// legend_defaults fills its pattern table only on a record's first call, so later plots keep the
// entries.
void resall(VelState* s) {
  core_defaults(s);
  draw_defaults(s);
  text_defaults(s);
  axes_defaults(s);
  legend_defaults(s);
  fill_defaults(s);
  errorbar_defaults(s);
  bar_defaults(s);
  contour_defaults(s);
  image_defaults(s);
  threed_defaults(s);
  surface_defaults(s);
}
