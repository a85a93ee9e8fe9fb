// Placing the axis system on the page, and leaving it.
#include <algorithm>
#include <cstdint>

#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "velmor.h"

namespace {

// A position plus the plot shift, held within the integer range.
int shifted(int v, int shift) {
  const std::int64_t sum = std::int64_t{v} + shift;
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

void axspos(int nx, int ny) {
  VelState* s = jqqlev(1, 1, "axspos");
  if (s == nullptr) return;
  const DrawState& d = s->draw;
  if (jqqval(s, shifted(nx, d.plot_shift_x), 0, s->core.nxpage) != 0) return;
  if (jqqval(s, shifted(ny, d.plot_shift_y), 0, s->core.nypage) != 0) return;
  s->axes.axis_pos_x = nx;
  s->axes.axis_pos_y = ny;
}

// The lengths of the X and Y axes of the next axis systems: each at least 2
// (warning 11) and at most the page's size (warning 2); nothing changes
// unless both are good.
void axslen(int nx, int ny) {
  VelState* s = jqqlev(1, 1, "axslen");
  if (s == nullptr) return;
  const int limits[2] = {s->core.nxpage, s->core.nypage};
  const int lengths[2] = {nx, ny};
  bool bad = false;
  for (int i = 0; i < 2; ++i) {
    if (lengths[i] < 2) {
      warni1(s, 11, lengths[i]);
      bad = true;
    } else if (lengths[i] > limits[i]) {
      warni1(s, 2, lengths[i]);
      bad = true;
    }
  }
  if (bad) return;
  s->axes.axis_len[kAxisX] = nx;
  s->axes.axis_len[kAxisY] = ny;
}

void ax2grf(void) {
  VelState* s = chkini("ax2grf");
  s->axes.ax2grf_on = 1;
}

// Closes the axis system; a new one may then be set up with graf.
void endgrf(void) {
  VelState* s = jqqlev(2, 3, "endgrf");
  if (s == nullptr) return;
  qqstrk(s);
  s->core.level = 1;
}
