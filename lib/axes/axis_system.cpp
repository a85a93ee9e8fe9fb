// The two-dimensional axis system: the scaling check, the stored mapping,
// the clipping rectangle of its inside, its four sides and its frame.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/convert.h"
#include "lib/axes/axis_draw.h"
#include "lib/axes/axis_system.h"
#include "lib/axes/swap.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "velmor.h"

namespace {

using Wide = std::int64_t;

std::int32_t narrow(Wide v) {
  return static_cast<std::int32_t>(std::clamp<Wide>(v, INT32_MIN, INT32_MAX));
}

// How far the clipping rectangle lies inside the axis lines, as a negative
// number of plot units: one on file devices; about one device pixel plus one
// plot unit on devices that receive the rectangle in pixels.
Wide clip_margin(const VelState* s) {
  if (!axis_clip_device(s)) return -1;
  return -(Wide{nintqq(0.99 / s->core.device_scale)} + 1);
}

void store_scaling(AxesState& a, const double x[4], const double y[4]) {
  a.xa = x[0];
  a.xe = x[1];
  a.xor_ = x[2];
  a.xstp = x[3];
  a.ya = y[0];
  a.ye = y[1];
  a.yor = y[2];
  a.ystp = y[3];
  a.user_scale_x = (a.axis_len[kAxisX] - 1) / (a.xe - a.xa);
  a.user_scale_y = (a.axis_len[kAxisY] - 1) / (a.ye - a.ya);
  double* b = a.scaling_bounds;
  b[0] = a.xa;
  b[1] = a.xe;
  b[2] = a.ya;
  b[3] = a.ye;
  if (b[0] > b[1]) fswapq(&b[0], &b[1]);
  if (b[2] > b[3]) fswapq(&b[2], &b[3]);
}

void draw_side(VelState* s, int side_number, const AxisSide& side) {
  sgrafp(s, side_number, 0);
  daxis(s, side);
  sgrafp(s, side_number, 1);
}

AxisSide x_side(const AxesState& a, int side_value, int anchor_y) {
  return AxisSide{a.xa,       a.xe,         a.xor_,   a.xstp, a.axis_len[kAxisX],
                  side_value, a.axis_pos_x, anchor_y, kAxisX};
}

AxisSide y_side(const AxesState& a, int side_value, int anchor_x) {
  return AxisSide{a.ya,       a.ye,     a.yor,        a.ystp, a.axis_len[kAxisY],
                  side_value, anchor_x, a.axis_pos_y, kAxisY};
}

void draw_axes(VelState* s) {
  const AxesState& a = s->axes;
  draw_side(s, 1, x_side(a, 0, a.axis_pos_y));
  draw_side(s, 4, y_side(a, 1, a.axis_pos_x));
  if (a.ax2grf_on != 0) return;
  draw_side(s, 3, x_side(a, 1, a.axis_top_y));
  draw_side(s, 2, y_side(a, 0, a.axis_right_x));
}

}  // namespace

bool scaling_error(VelState* s, double a, double e, double first, double step) {
  const double eps = s->core.eps;
  bool error = false;
  if (std::fabs(e - a) < eps) {
    warnin(s, 10);
    error = true;
  }
  if (std::fabs(step) < eps) {
    warnin(s, 9);
    error = true;
  }
  const bool ascending = e > a;
  const bool outside = ascending ? (first < a || first > e) : (first > a || first < e);
  const bool wrong_sign = ascending ? step < 0 : step > 0;
  if (outside) warnin(s, 12);
  if (wrong_sign) warnin(s, 50);
  return error;
}

void set_axis_window(VelState* s) {
  AxesState& a = s->axes;
  const CoreState& c = s->core;
  const Wide m = clip_margin(s);
  const Wide lx = a.axis_len[kAxisX];
  const Wide ly = a.axis_len[kAxisY];
  const Wide x = Wide{s->draw.plot_shift_x} + a.axis_pos_x;
  const Wide y = Wide{s->draw.plot_shift_y} + a.axis_pos_y;
  a.axis_window[0] = narrow(std::max<Wide>(x - m, 0));
  a.axis_window[1] = narrow(std::max<Wide>(y - ly - m + 1, 0));
  a.axis_window[2] = narrow(std::min<Wide>(x + lx + m - 1, c.nxpage));
  a.axis_window[3] = narrow(std::min<Wide>(y + m, c.nypage));
  a.axis_right_x = narrow(Wide{a.axis_pos_x} + lx - 1);
  a.axis_top_y = narrow(Wide{a.axis_pos_y} - ly + 1);
}

void graf(double xa, double xe, double xor_, double xstp, double ya, double ye, double yor,
          double ystp) {
  VelState* s = jqqlev(1, 1, "graf");
  if (s == nullptr) return;
  // A NaN passes every comparison of the scaling check and an infinity gives
  // a scale of 0 or NaN, so neither can make an axis system.
  for (const double v : {xa, xe, xor_, xstp, ya, ye, yor, ystp}) {
    if (!std::isfinite(v)) {
      warnin(s, 2);
      return;
    }
  }
  const bool bad_x = scaling_error(s, xa, xe, xor_, xstp);
  const bool bad_y = scaling_error(s, ya, ye, yor, ystp);
  if (bad_x || bad_y) return;
  s->core.level = 2;
  const double x[4] = {xa, xe, xor_, xstp};
  const double y[4] = {ya, ye, yor, ystp};
  AxesState& a = s->axes;
  store_scaling(a, x, y);
  set_axis_window(s);
  for (std::uint8_t& reported : a.marks_cut_reported) reported = 0;
  draw_axes(s);
  dframe(s, a.axis_pos_x, a.axis_top_y, a.axis_len[kAxisX], a.axis_len[kAxisY], s->draw.frame, 0.0);
}
