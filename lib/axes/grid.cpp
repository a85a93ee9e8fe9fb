// Grid lines across the current axis system at the ticks of its axes.
#include <initializer_list>

#include "lib/axes/axis_draw.h"
#include "lib/axes/axis_letters.h"
#include "lib/axes/axis_system.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/threed/threed.h"
#include "velmor.h"

namespace {

enum GridLines { kGridMajor = 1, kGridMinor = 2, kGridAll = 3 };

void grid_line(VelState* s, const AxisSide& side, int at, bool major, void* context) {
  const int lines = *static_cast<const int*>(context);
  if ((lines & (major ? kGridMajor : kGridMinor)) == 0) return;
  const AxesState& a = s->axes;
  if (side.kind == kAxisX) {
    lineqq(s, at, a.axis_top_y, at, a.axis_pos_y);
  } else {
    lineqq(s, a.axis_pos_x, at, a.axis_right_x, at);
  }
}

}  // namespace

// The lines lie where the ticks of the lower X and the left Y axis lie, also
// when the axis draws no ticks, and are clipped to the inside of the axis
// system, so that none covers an axis line.
void grid(const char* copt, const char* caxes) {
  VelState* s = jqqlev(2, 3, "grid");
  if (s == nullptr) return;
  const int lines = jqqind(s, "MAJO+MINO+ALL ", 3, copt);
  if (lines == 0) return;
  const AxisLetters axes = axis_letters(caxes);
  if (s->core.level == 3) {
    box_grid(s, (lines & kGridMajor) != 0, (lines & kGridMinor) != 0, axes.named);
    return;
  }
  sclpax(s, 0);
  for (const int kind : {kAxisX, kAxisY}) {
    if (!axes.named[kind]) continue;
    const int ticks = s->axes.ticks[kind];
    int context = lines;
    visit_marks(s, current_side(s, kind), ticks > 0 ? ticks : 1, grid_line, &context);
  }
  sclpax(s, 1);
}
