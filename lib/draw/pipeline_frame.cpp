// Frames and filled boxes, sent to the window device directly when they lie
// inside the clipping window.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include "lib/core/convert.h"
#include "lib/core/devices.h"
#include "lib/core/state.h"
#include "lib/draw/colour.h"
#include "lib/draw/line.h"
#include "lib/file/vector_device.h"
#include "lib/window/window.h"

namespace {


using Wide = std::int64_t;

int narrow(Wide v) {
  return static_cast<int>(std::clamp<Wide>(v, INT32_MIN, INT32_MAX));
}

int to_pixel(const VelState* s, double v) { return jqqrnd(v * s->core.device_scale); }

struct Frame {
  Wide x, y, w, h, t;
};

// Whether every ring lies inside the clipping window. An inward frame needs
// its outer rectangle inside, and may be at most half as thick as it is
// wide and high, so that no ring passes the opposite side. A frame without
// a positive width and height reaches back past its corner, where the edge
// tests below do not bound it.
bool inside_clip(const DrawState& d, const Frame& f) {
  if (f.w < 1 || f.h < 1) return false;
  Wide m = 0;
  if (f.t > 0) {
    m = f.t - 1;
  } else if (2 * -f.t > std::min(f.w, f.h)) {
    return false;
  }
  return d.clip_xmin <= f.x - m && f.x + f.w - 1 + m <= d.clip_xmax &&  //
         d.clip_ymin <= f.y - m && f.y + f.h - 1 + m <= d.clip_ymax;
}

void direct_rings(VelState* s, const Frame& f) {
  const double x = static_cast<double>(f.x);
  const double y = static_cast<double>(f.y);
  const Wide x0 = to_pixel(s, x);
  const Wide y0 = to_pixel(s, y);
  const Wide x1 = to_pixel(s, x + f.w - 1);
  const Wide y1 = to_pixel(s, y + f.h - 1);
  const Wide rings = Wide{to_pixel(s, x + std::abs(static_cast<double>(f.t)) - 1)} - x0 + 1;
  for (Wide i = 0; i < rings; ++i) {
    const Wide e = f.t > 0 ? i : -i;
    qqpen(s, narrow(x0 - e), narrow(y0 - e), kPenMove);
    qqpen(s, narrow(x1 + e), narrow(y0 - e), kPenDraw);
    qqpen(s, narrow(x1 + e), narrow(y1 + e), kPenDraw);
    qqpen(s, narrow(x0 - e), narrow(y1 + e), kPenDraw);
    qqpen(s, narrow(x0 - e), narrow(y0 - e), kPenDraw);
  }
}

struct Rotation {
  double cs, sn;
};

void vector_ring(VelState* s, const Frame& f, Rotation r, double e) {
  const double w = static_cast<double>(f.w) - 1.0;
  const double h = static_cast<double>(f.h) - 1.0;
  const double corner_x[5] = {-e, w + e, w + e, -e, -e};
  const double corner_y[5] = {-e, -e, h + e, h + e, -e};
  for (int k = 0; k < 5; ++k) {
    const double px = static_cast<double>(f.x) + corner_x[k] * r.cs + corner_y[k] * r.sn;
    const double py = static_cast<double>(f.y) + corner_y[k] * r.cs - corner_x[k] * r.sn;
    if (k == 0) {
      qqmove(s, px, py);
    } else {
      qqdraw(s, px, py);
    }
  }
}

struct Range {
  double lo, hi;
};

// Rings i whose edge at base + slope * i (slope +-1, in frame coordinates)
// falls within [lo, hi].
Range edge_rings(double base, double slope, Range along) {
  const double a = (along.lo - base) * slope;
  const double b = (along.hi - base) * slope;
  return {std::ceil(std::min(a, b)), std::floor(std::max(a, b))};
}

// Draws the rings of a thick frame through the pipeline. A ring can only be
// visible where one of its four edges crosses the clipping window, so only
// the rings whose edges fall within the window's extent (seen in the frame's
// own rotated coordinates) are drawn; however thick the frame, that is at
// most a few times the window's size.
void vector_rings(VelState* s, const Frame& f, double angle) {
  const DrawState& d = s->draw;
  const double a = angle * std::numbers::pi / 180.0;
  const Rotation r{std::cos(a), std::sin(a)};
  if (!std::isfinite(r.cs) || !std::isfinite(r.sn)) return;  // no corner can be placed
  const double count = std::max(1.0, static_cast<double>(jqqrnd(std::abs(static_cast<double>(f.t)) *
                                                                 s->core.scale_factor)));

  Range u{INFINITY, -INFINITY};
  Range v{INFINITY, -INFINITY};
  const double cx[2] = {static_cast<double>(d.clip_xmin), static_cast<double>(d.clip_xmax)};
  const double cy[2] = {static_cast<double>(d.clip_ymin), static_cast<double>(d.clip_ymax)};
  for (double px : cx) {
    for (double py : cy) {
      const double rx = px - static_cast<double>(f.x);
      const double ry = py - static_cast<double>(f.y);
      const double pu = rx * r.cs - ry * r.sn;
      const double pv = rx * r.sn + ry * r.cs;
      u = {std::min(u.lo, pu - 1.0), std::max(u.hi, pu + 1.0)};
      v = {std::min(v.lo, pv - 1.0), std::max(v.hi, pv + 1.0)};
    }
  }

  const double sign = f.t > 0 ? 1.0 : -1.0;
  Range rings[4] = {
      edge_rings(0.0, -sign, u),
      edge_rings(static_cast<double>(f.w) - 1.0, sign, u),
      edge_rings(0.0, -sign, v),
      edge_rings(static_cast<double>(f.h) - 1.0, sign, v),
  };
  std::sort(rings, rings + 4, [](Range p, Range q) { return p.lo < q.lo; });
  double next = 0.0;  // first ring not drawn yet
  for (const Range& range : rings) {
    const double last = std::min(range.hi, count - 1.0);
    for (double i = std::max(range.lo, next); i <= last; ++i) vector_ring(s, f, r, sign * i);
    next = std::max(next, last + 1.0);
  }
}

}  // namespace

void dframe(VelState* s, int x, int y, int w, int h, int thickness, double angle) {
  if (thickness == 0) return;
  DrawState& d = s->draw;
  const bool recolour = d.frmclr != -1;
  const int saved_colour = d.current_colour;
  if (recolour) qqsclr(s, d.frmclr);

  const Frame f{Wide{x} + d.plot_shift_x, Wide{y} + d.plot_shift_y, w, h, thickness};
  // Frames of wide lines go through the pipeline, which draws the width.
  if (std::fabs(angle) <= 0.001 && surface_device(s->core) && d.wide_pixels <= 1 &&
      inside_clip(d, f)) {
    direct_rings(s, f);
  } else {
    vector_rings(s, f, angle);
  }

  if (recolour) qqsclr(s, saved_colour);
}

void dbox(VelState* s, double x1, double y1, double x2, double y2, int colour) {
  const DrawState& d = s->draw;
  // A corner that is not a number leaves no defined rectangle to fill.
  if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
  x1 += d.plot_shift_x;
  x2 += d.plot_shift_x;
  y1 += d.plot_shift_y;
  y2 += d.plot_shift_y;
  const double left = std::max(std::min(x1, x2), static_cast<double>(d.clip_xmin));
  const double right = std::min(std::max(x1, x2), static_cast<double>(d.clip_xmax));
  const double top = std::max(std::min(y1, y2), static_cast<double>(d.clip_ymin));
  const double bottom = std::min(std::max(y1, y2), static_cast<double>(d.clip_ymax));
  if (left > right || top > bottom) return;
  if (vector_file_device(s->core.device)) {
    qqstrk(s);
    qqvfll(s, left, top, right, bottom, colour);
    return;
  }
  if (!surface_device(s->core)) return;

  const Wide px = to_pixel(s, left);
  const Wide py = to_pixel(s, top);
  const Wide pw = Wide{to_pixel(s, right)} - px + 1;
  const Wide ph = Wide{to_pixel(s, bottom)} - py + 1;
  qqstrk(s);
  qqwfll(s, narrow(px), narrow(py), narrow(pw), narrow(ph), colour);
}
