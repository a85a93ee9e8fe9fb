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

// One axis's scaling as graf receives it: begin, end, first label, step.
struct Scaling {
  double v[4];
};

// A logarithmic axis needs positive limits: a non-positive begin becomes
// 0.1 (warning 23), a non-positive end 1.0 (warning 24), and a first label
// that is not positive the begin (warning 12).
Scaling positive_limits(VelState* s, Scaling in) {
  if (!(in.v[0] > 0.0)) {
    warnin(s, 23);
    in.v[0] = 0.1;
  }
  if (!(in.v[1] > 0.0)) {
    warnin(s, 24);
    in.v[1] = 1.0;
  }
  if (!(in.v[2] > 0.0)) {
    warnin(s, 12);
    in.v[2] = in.v[0];
  }
  return in;
}

}  // namespace

void positive_log_limits(VelState* s, double k[4]) {
  const Scaling in{{k[0], k[1], k[2], k[3]}};
  const Scaling out = positive_limits(s, in);
  std::copy(out.v, out.v + 4, k);
}

namespace {

// The scaling in the coordinate that runs linearly along the axis.
Scaling along_axis(const Scaling& in, bool log) {
  if (!log) return in;
  return Scaling{{std::log10(in.v[0]), std::log10(in.v[1]), std::log10(in.v[2]), in.v[3]}};
}

void store_scaling(AxesState& a, const Scaling x[2], const Scaling t[2]) {
  a.xa = x[0].v[0];
  a.xe = x[0].v[1];
  a.xor_ = x[0].v[2];
  a.xstp = x[0].v[3];
  a.ya = x[1].v[0];
  a.ye = x[1].v[1];
  a.yor = x[1].v[2];
  a.ystp = x[1].v[3];
  for (int k = 0; k < 2; ++k) std::copy(t[k].v, t[k].v + 4, a.scale_t[k]);
  a.user_scale_x = (a.axis_len[kAxisX] - 1) / (t[0].v[1] - t[0].v[0]);
  a.user_scale_y = (a.axis_len[kAxisY] - 1) / (t[1].v[1] - t[1].v[0]);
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

AxisSide side_of(const AxesState& a, int kind, int side_value, int anchor) {
  const double* t = a.scale_t[kind];
  const bool x = kind == kAxisX;
  return AxisSide{t[0],       t[1],
                  t[2],       t[3],
                  a.axis_len[kind], side_value,
                  x ? a.axis_pos_x : anchor, x ? anchor : a.axis_pos_y,
                  kind,       a.scale_log[kind] != 0};
}

AxisSide x_side(const AxesState& a, int side_value, int anchor_y) {
  return side_of(a, kAxisX, side_value, anchor_y);
}

AxisSide y_side(const AxesState& a, int side_value, int anchor_x) {
  return side_of(a, kAxisY, side_value, anchor_x);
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

bool span_overflows(VelState* s, double a, double e) {
  if (std::isfinite(e - a)) return false;
  warnin(s, 2);
  return true;
}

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

AxisSide current_side(const VelState* s, int kind) {
  const AxesState& a = s->axes;
  return kind == kAxisX ? x_side(a, 0, a.axis_pos_y) : y_side(a, 1, a.axis_pos_x);
}

void store_linear_scaling(VelState* s, const double x[4], const double y[4]) {
  AxesState& a = s->axes;
  const Scaling k[2] = {{{x[0], x[1], x[2], x[3]}}, {{y[0], y[1], y[2], y[3]}}};
  a.scale_log[0] = a.scale_log[1] = 0;
  store_scaling(a, k, k);
  set_axis_window(s);
  for (std::uint8_t& reported : a.marks_cut_reported) reported = 0;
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
  AxesState& a = s->axes;
  Scaling x[2] = {{{xa, xe, xor_, xstp}}, {{ya, ye, yor, ystp}}};
  // The decimal logarithms of doubles span less than 700, so only a linear
  // axis can overflow.
  for (int k = 0; k < 2; ++k) {
    if (a.axis_log[k] == 0 && span_overflows(s, x[k].v[0], x[k].v[1])) return;
  }
  Scaling t[2];
  bool bad = false;
  for (int k = 0; k < 2; ++k) {
    const bool log = a.axis_log[k] != 0;
    if (log) x[k] = positive_limits(s, x[k]);
    t[k] = along_axis(x[k], log);
    bad = scaling_error(s, t[k].v[0], t[k].v[1], t[k].v[2], t[k].v[3]) || bad;
  }
  if (bad) return;
  s->core.level = 2;
  for (int k = 0; k < 2; ++k) a.scale_log[k] = a.axis_log[k] != 0 ? 1 : 0;
  store_scaling(a, x, t);
  for (int k = 0; k < 2; ++k) {
    if (a.scale_log[k] != 0) a.scale_t[k][3] = decade_step(s, current_side(s, k));
  }
  set_axis_window(s);
  for (std::uint8_t& reported : a.marks_cut_reported) reported = 0;
  draw_axes(s);
  dframe(s, a.axis_pos_x, a.axis_top_y, a.axis_len[kAxisX], a.axis_len[kAxisY], s->draw.frame, 0.0);
}
