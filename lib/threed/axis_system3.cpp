// The three-dimensional axis system: the box's side lengths, the viewpoint,
// and graf3d, which checks and stores the scaling of the three axes, sets
// up the projection and draws the box with its axes.
#include <cmath>
#include <initializer_list>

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
constexpr int kLinearScaling = 13;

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
  if (a.axis_log[kAxisX] != 0 || a.axis_log[kAxisY] != 0 || a.axis_log[kAxisZ] != 0) {
    warnin(s, kLinearScaling);
    return;
  }
  const double k[3][4] = {{xa, xe, xor_, xstp}, {ya, ye, yor, ystp}, {za, ze, zor, zstp}};
  for (const auto& axis : k) {
    if (span_overflows(s, axis[0], axis[1])) return;
  }
  bool bad = false;
  for (const auto& axis : k) bad = scaling_error(s, axis[0], axis[1], axis[2], axis[3]) || bad;
  if (bad) return;
  ThreedState& t = s->threed;
  // A box made larger after view3d may enclose the eye.
  if (eye_inside_box(t.box_len, t.distance)) {
    warnin(s, kIncorrectViewpoint);
    return;
  }
  s->core.level = 3;
  store_scaling(t, k);
  store_linear_scaling(s, k[0], k[1]);
  set_projection(s);
  draw_box_axes(s);
}
