// The perspective projection of a three-dimensional axis system: the box in
// user coordinates, seen from the viewpoint, scaled to fill the axis
// rectangle.
#include "lib/threed/projection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lib/core/state.h"

namespace {

// Projected positions are held to the page's neighbourhood, as the 2-D
// transform holds its own.
constexpr double kPlotLimit = 1000000.0;
// Box coordinates of points far outside the box are held here, so that
// their view stays finite; NaN stays NaN.
constexpr double kBoxLimit = 1e12;

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Tangents of the view: where a point in box coordinates lies across and
// up the view, as seen from the eye, and its depth along the view.
struct Tangents {
  double h, v, depth;
};

Tangents tangents(const ThreedState& t, const Vec3& b) {
  const double d[3] = {b.v[0] - t.eye[0], b.v[1] - t.eye[1], b.v[2] - t.eye[2]};
  const double depth = dot(d, t.forward);
  // A point at or behind the eye's plane has no sound view; it is seen as
  // from just in front of the eye, so its position stays finite.
  const double seen = std::max(depth, 1e-6 * std::sqrt(dot(t.eye, t.eye)));
  return Tangents{dot(d, t.right) / seen, dot(d, t.up) / seen, depth};
}

double held(double v) {
  if (std::isnan(v)) return v;
  return std::clamp(v, -kPlotLimit, kPlotLimit);
}

void set_view(ThreedState& t) {
  const double deg = 3.14159265358979323846 / 180.0;
  const double az = t.azimuth * deg, el = t.elevation * deg;
  const double ca = std::cos(az), sa = std::sin(az), ce = std::cos(el), se = std::sin(el);
  // Azimuth 0 looks from the low-Y side towards high Y; X then runs to the
  // right. The right vector stays horizontal, even looking straight down.
  const double toward_eye[3] = {sa * ce, -ca * ce, se};
  for (int k = 0; k < 3; ++k) {
    t.eye[k] = t.distance * toward_eye[k];
    t.forward[k] = -toward_eye[k];
  }
  t.right[0] = ca;
  t.right[1] = sa;
  t.right[2] = 0.0;
  // up = right x forward
  t.up[0] = t.right[1] * t.forward[2] - t.right[2] * t.forward[1];
  t.up[1] = t.right[2] * t.forward[0] - t.right[0] * t.forward[2];
  t.up[2] = t.right[0] * t.forward[1] - t.right[1] * t.forward[0];
}

}  // namespace

double axis_coord(const VelState* s, int k, double u) {
  if (s->threed.scale_log[k] == 0) return u;
  return u > 0.0 ? std::log10(u) : std::numeric_limits<double>::quiet_NaN();
}

bool off_log_scale3(const VelState* s, const double* x, const double* y, const double* z, int n) {
  const double* v[3] = {x, y, z};
  for (int k = 0; k < 3; ++k) {
    if (s->threed.scale_log[k] == 0) continue;
    for (int i = 0; i < n; ++i) {
      if (!(v[k][i] > 0.0) && !std::isnan(v[k][i])) return true;
    }
  }
  return false;
}

Vec3 box_point(const VelState* s, double x, double y, double z) {
  return axis_box_point(s, axis_coord(s, 0, x), axis_coord(s, 1, y), axis_coord(s, 2, z));
}

Vec3 axis_box_point(const VelState* s, double x, double y, double z) {
  const ThreedState& t = s->threed;
  const double u[3] = {x - t.xa, y - t.ya, z - t.za};
  Vec3 b{};
  for (int k = 0; k < 3; ++k) {
    const double v = u[k] * t.box_per_user[k] - 0.5 * t.box_side[k];
    b.v[k] = std::isnan(v) ? v : std::clamp(v, -kBoxLimit, kBoxLimit);
  }
  return b;
}

Projected project_box(const VelState* s, const Vec3& b) {
  const ThreedState& t = s->threed;
  const Tangents p = tangents(t, b);
  return Projected{held(t.centre_x + t.fit * (p.h - t.mid_h)),
                   held(t.centre_y - t.fit * (p.v - t.mid_v)), p.depth};
}

Projected project3(const VelState* s, double x, double y, double z) {
  return project_box(s, box_point(s, x, y, z));
}

Projected project_axis3(const VelState* s, double x, double y, double z) {
  return project_box(s, axis_box_point(s, x, y, z));
}

void eye_position(const VelState* s, double* x, double* y, double* z) {
  const ThreedState& t = s->threed;
  const double begin[3] = {t.xa, t.ya, t.za};
  double* out[3] = {x, y, z};
  for (int k = 0; k < 3; ++k) {
    if (out[k] == nullptr) continue;
    const double u = begin[k] + (t.eye[k] + 0.5 * t.box_side[k]) / t.box_per_user[k];
    *out[k] = t.scale_log[k] != 0 ? std::pow(10.0, u) : u;
  }
}

bool eye_inside_box(const double box_len[3], double distance) {
  const double r2 = 0.25 * (box_len[0] * box_len[0] + box_len[1] * box_len[1] +
                            box_len[2] * box_len[2]);
  return !(distance * distance > r2);
}

Vec3 box_corner(const VelState* s, int corner) {
  const ThreedState& t = s->threed;
  Vec3 b{};
  for (int k = 0; k < 3; ++k) b.v[k] = ((corner >> k) & 1 ? 0.5 : -0.5) * t.box_side[k];
  return b;
}

bool face_seen(const VelState* s, int axis, bool high) {
  const ThreedState& t = s->threed;
  const double half = 0.5 * t.box_side[axis];
  return high ? t.eye[axis] > half : t.eye[axis] < -half;
}

void set_projection(VelState* s) {
  ThreedState& t = s->threed;
  set_view(t);
  t.fit = 1.0;
  t.mid_h = t.mid_v = 0.0;
  double lo_h = INFINITY, hi_h = -INFINITY, lo_v = INFINITY, hi_v = -INFINITY;
  for (int c = 0; c < 8; ++c) {
    const Tangents p = tangents(t, box_corner(s, c));
    lo_h = std::min(lo_h, p.h);
    hi_h = std::max(hi_h, p.h);
    lo_v = std::min(lo_v, p.v);
    hi_v = std::max(hi_v, p.v);
  }
  const AxesState& a = s->axes;
  const double w = a.axis_len[kAxisX] - 1, h = a.axis_len[kAxisY] - 1;
  t.fit = std::min(w / std::max(hi_h - lo_h, 1e-12), h / std::max(hi_v - lo_v, 1e-12));
  t.mid_h = 0.5 * (lo_h + hi_h);
  t.mid_v = 0.5 * (lo_v + hi_v);
  t.centre_x = a.axis_pos_x + 0.5 * w;
  t.centre_y = a.axis_pos_y - 0.5 * h;
}
