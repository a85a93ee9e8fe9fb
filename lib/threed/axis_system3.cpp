// The three-dimensional axis system: the box's side lengths, the viewpoint,
// and graf3d, which checks and stores the scaling of the three axes, sets
// up the projection and draws the box with its axes.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/convert.h"
#include "lib/axes/axis_draw.h"
#include "lib/axes/axis_system.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/threed/box_axes.h"
#include "lib/threed/projection.h"
#include "lib/threed/threed.h"
#include "velmor.h"

namespace {

constexpr int kIncorrectViewpoint = 33;

bool all_finite(std::initializer_list<double> values) {
  for (const double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

void store_scaling(ThreedState& t, const double k[3][4]) {
  double* fields[3][4] = {{&t.xa, &t.xe, &t.xor_, &t.xstp},
                          {&t.ya, &t.ye, &t.yor, &t.ystp},
                          {&t.za, &t.ze, &t.zor, &t.zstp}};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) *fields[i][j] = k[i][j];
    t.box_side[i] = t.box_len[i];
    t.box_per_user[i] = t.box_len[i] / (k[i][1] - k[i][0]);
  }
}

// A logarithmic axis' scaling in decimal logarithms of its positive limits.
void to_decades(VelState* s, double k[4]) {
  positive_log_limits(s, k);
  for (int j = 0; j < 3; ++j) k[j] = std::log10(k[j]);
}

// The label step of each logarithmic axis in whole decades, widened as the
// 2-D axes widen it where labels would crowd the edge's projected length.
void set_decade_steps(VelState* s) {
  ThreedState& t = s->threed;
  double* steps[3] = {&t.xstp, &t.ystp, &t.zstp};
  for (int k = 0; k < 3; ++k) {
    if (t.scale_log[k] == 0) continue;
    const Projected a = project_box(s, box_corner(s, 0));
    const Projected b = project_box(s, box_corner(s, 1 << k));
    AxisSide side = scaling_side(s, k);
    side.length = std::max(2, jqqint(std::hypot(b.x - a.x, b.y - a.y)) + 1);
    *steps[k] = decade_step(s, side);
  }
}

}  // namespace

void threed_defaults(VelState* s) {
  ThreedState& t = s->threed;
  for (double& len : t.box_len) len = 2.0;
  t.azimuth = 30.0;
  t.elevation = 30.0;
  t.distance = 8.0;
}

void box3d(double xlen, double ylen, double zlen) {
  VelState* s = chkini("box3d");
  if (!all_finite({xlen, ylen, zlen}) || !(xlen > 0.0) || !(ylen > 0.0) || !(zlen > 0.0)) {
    warnin(s, 2);
    return;
  }
  double* len = s->threed.box_len;
  len[0] = xlen;
  len[1] = ylen;
  len[2] = zlen;
}

void view3d(double azimuth, double elevation, double distance) {
  VelState* s = chkini("view3d");
  ThreedState& t = s->threed;
  if (!all_finite({azimuth, elevation, distance}) || elevation < -90.0 || elevation > 90.0 ||
      !(distance > 0.0) || eye_inside_box(t.box_len, distance)) {
    warnin(s, kIncorrectViewpoint);
    return;
  }
  t.azimuth = azimuth;
  t.elevation = elevation;
  t.distance = distance;
}

void graf3d(double xa, double xe, double xor_, double xstp, double ya, double ye, double yor,
            double ystp, double za, double ze, double zor, double zstp) {
  VelState* s = jqqlev(1, 1, "graf3d");
  if (s == nullptr) return;
  if (!all_finite({xa, xe, xor_, xstp, ya, ye, yor, ystp, za, ze, zor, zstp})) {
    warnin(s, 2);
    return;
  }
  const AxesState& a = s->axes;
  double k[3][4] = {{xa, xe, xor_, xstp}, {ya, ye, yor, ystp}, {za, ze, zor, zstp}};
  // The decimal logarithms of doubles span less than 700, so only a linear
  // axis can overflow.
  for (int i = 0; i < 3; ++i) {
    if (a.axis_log[i] == 0 && span_overflows(s, k[i][0], k[i][1])) return;
  }
  bool bad = false;
  for (int i = 0; i < 3; ++i) {
    if (a.axis_log[i] != 0) to_decades(s, k[i]);
    bad = scaling_error(s, k[i][0], k[i][1], k[i][2], k[i][3]) || bad;
  }
  if (bad) return;
  ThreedState& t = s->threed;
  // A box made larger after view3d may enclose the eye.
  if (eye_inside_box(t.box_len, t.distance)) {
    warnin(s, kIncorrectViewpoint);
    return;
  }
  s->core.level = 3;
  for (int i = 0; i < 3; ++i) t.scale_log[i] = a.axis_log[i] != 0 ? 1 : 0;
  store_scaling(t, k);
  store_linear_scaling(s, k[0], k[1]);
  set_projection(s);
  set_decade_steps(s);
  draw_box_axes(s);
}
