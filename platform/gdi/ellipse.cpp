// Ellipses, elliptic arcs and chords inside a bounding rectangle whose right
// column and bottom row stay outside the shape.
//
// Positions are measured from the ellipse's centre in half pixels (doubled
// coordinates), so that the centre of an even-sized rectangle is a whole
// number too: column x is X = 2x - (left + right - 1), running from -A to A
// with A = width - 1; likewise Y and B for rows. The outline is the union of
// the pixel nearest the curve in every row and in every column, so both its
// steep and its flat parts stay connected; the interior of a row runs between
// its outermost outline pixels.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/convert.h"
#include "platform/detail/fail_safe.h"
#include "platform/gdi/gdi_private.h"
#include "platform/gdi/line.h"

namespace velmor::win {

using namespace detail;

namespace {

struct EllipseGeometry {
  std::int64_t left, top;
  std::int64_t a, b;  // semi-axes in half pixels
  int pa, pb;         // parity of a and b: the parity every |X| and |Y| has

  // Half-offset index k of |X| = pa + 2k (k = 0 at the centre column).
  std::int64_t column_index_max() const { return (a - pa) / 2; }
  std::int64_t x_right(std::int64_t k) const { return left + (a + pa) / 2 + k; }
  std::int64_t x_left(std::int64_t k) const { return left + (a - pa) / 2 - k; }
  std::int64_t y_bottom(std::int64_t j) const { return top + (b + pb) / 2 + j; }
  std::int64_t y_top(std::int64_t j) const { return top + (b - pb) / 2 - j; }
  // Index of the column or row a pixel coordinate lies in, counted from the centre.
  std::int64_t column_index(std::int64_t x) const {
    std::int64_t twice = 2 * (x - left) - a;
    return ((twice < 0 ? -twice : twice) - pa) / 2;
  }
  std::int64_t row_index(std::int64_t y) const {
    std::int64_t twice = 2 * (y - top) - b;
    return ((twice < 0 ? -twice : twice) - pb) / 2;
  }

  // The nearest index along one axis for the curve at index i of the other.
  static std::int64_t nearest(std::int64_t axis, int axis_parity, std::int64_t other,
                              int other_parity, std::int64_t i) {
    const double t = other == 0 ? 0.0 : static_cast<double>(other_parity + 2 * i) / static_cast<double>(other);
    const double extent = static_cast<double>(axis) * std::sqrt(std::max(0.0, 1.0 - t * t));
    const std::int64_t k = nintqq((extent - axis_parity) / 2.0);
    return std::clamp<std::int64_t>(k, 0, (axis - axis_parity) / 2);
  }
  std::int64_t row_extent(std::int64_t j) const { return nearest(a, pa, b, pb, j); }
  std::int64_t column_extent(std::int64_t k) const { return nearest(b, pb, a, pa, k); }

  // The half-width index of the interior of row j: the outermost outline
  // pixel of that row, from the row's own nearest pixel or from the columns
  // whose nearest pixel lies on or beyond this row.
  std::int64_t fill_extent(std::int64_t j) const {
    // The search starts from the centre column, which the row's own pixel covers anyway.
    std::int64_t lo = 0, hi = column_index_max();
    while (lo < hi) {
      std::int64_t mid = lo + (hi - lo + 1) / 2;
      if (column_extent(mid) >= j)
        lo = mid;
      else
        hi = mid - 1;
    }
    return std::max(lo, row_extent(j));
  }
};

bool make_ellipse(int left, int top, int right, int bottom, EllipseGeometry& e) {
  std::int64_t l = std::min(left, right), r = std::max(left, right);
  std::int64_t t = std::min(top, bottom), b = std::max(top, bottom);
  if (r == l || b == t) return false;
  e.left = l;
  e.top = t;
  e.a = r - l - 1;
  e.b = b - t - 1;
  e.pa = static_cast<int>(e.a & 1);
  e.pb = static_cast<int>(e.b & 1);
  return true;
}

// The visible rows and columns of the ellipse's rectangle.
struct Visible {
  std::int64_t x0, x1, y0, y1;  // inclusive; empty when x1 < x0 or y1 < y0
};

Visible visible_part(const EllipseGeometry& e, const Surface& s) {
  return {std::max<std::int64_t>(e.left, 0), std::min<std::int64_t>(e.left + e.a, s.width - 1),
          std::max<std::int64_t>(e.top, 0), std::min<std::int64_t>(e.top + e.b, s.height - 1)};
}

// Angle of a direction given in screen coordinates (y down), counter-clockwise
// as seen on the screen, in [0, 2 pi).
double screen_angle(double dx, double dy) {
  double angle = std::atan2(-dy, dx);
  return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// The part of the outline from the start angle counter-clockwise to the end angle.
struct Sweep {
  bool full = true;
  double start = 0, span = 0;
  bool contains(double angle) const {
    if (full) return true;
    double d = angle - start;
    if (d < 0) d += 2 * std::numbers::pi;
    return d <= span;
  }
};

// Doubled offsets of a pixel from the centre.
double offset_x(const EllipseGeometry& e, std::int64_t x) { return static_cast<double>(2 * (x - e.left) - e.a); }
double offset_y(const EllipseGeometry& e, std::int64_t y) { return static_cast<double>(2 * (y - e.top) - e.b); }

Sweep make_sweep(const EllipseGeometry& e, int xs, int ys, int xe, int ye) {
  Sweep sweep;
  double start = screen_angle(offset_x(e, xs), offset_y(e, ys));
  double end = screen_angle(offset_x(e, xe), offset_y(e, ye));
  if ((xs == xe && ys == ye) || start == end) return sweep;
  sweep.full = false;
  sweep.start = start;
  sweep.span = end - start < 0 ? end - start + 2 * std::numbers::pi : end - start;
  return sweep;
}

void plot_if(Surface& s, const EllipseGeometry& e, const Sweep& sweep, std::int64_t x, std::int64_t y,
             std::uint32_t pixel, Bounds& bounds) {
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return;
  if (!sweep.full && !sweep.contains(screen_angle(offset_x(e, x), offset_y(e, y)))) return;
  put_pixel(s, x, y, pixel, bounds);
}

void draw_outline(Surface& s, const EllipseGeometry& e, const Sweep& sweep, std::uint32_t pixel,
                  Bounds& bounds) {
  const Visible v = visible_part(e, s);
  for (std::int64_t y = v.y0; y <= v.y1; ++y) {
    const std::int64_t k = e.row_extent(e.row_index(y));
    plot_if(s, e, sweep, e.x_left(k), y, pixel, bounds);
    plot_if(s, e, sweep, e.x_right(k), y, pixel, bounds);
  }
  for (std::int64_t x = v.x0; x <= v.x1; ++x) {
    const std::int64_t j = e.column_extent(e.column_index(x));
    plot_if(s, e, sweep, x, e.y_top(j), pixel, bounds);
    plot_if(s, e, sweep, x, e.y_bottom(j), pixel, bounds);
  }
}

// The point where the radial from the centre through (x, y) meets the
// ellipse, in doubled offsets.
struct Offset {
  double x, y;
};

Offset radial_point(const EllipseGeometry& e, int x, int y) {
  double dx = offset_x(e, x), dy = offset_y(e, y);
  if (dx == 0 && dy == 0) dx = 1;
  const double a = std::max<double>(static_cast<double>(e.a), 0.5);
  const double b = std::max<double>(static_cast<double>(e.b), 0.5);
  const double scale = 1.0 / std::sqrt((dx * dx) / (a * a) + (dy * dy) / (b * b));
  return {dx * scale, dy * scale};
}

// Fills the interior; with a chord, only the part on the arc's side of the
// line from `from` to `to` (the right of that line, seen on the screen with
// y up, is where a counter-clockwise arc lies).
void fill_interior(Surface& s, const EllipseGeometry& e, const Offset* from, const Offset* to,
                   std::uint32_t pixel, Bounds& bounds) {
  const Visible v = visible_part(e, s);
  if (v.x1 < v.x0) return;
  for (std::int64_t y = v.y0; y <= v.y1; ++y) {
    const std::int64_t k = e.fill_extent(e.row_index(y));
    const std::int64_t x0 = std::max(e.x_left(k), v.x0), x1 = std::min(e.x_right(k), v.x1);
    if (!from) {
      fill_span(s, x0, x1, y, pixel, bounds);
      continue;
    }
    const double dx = to->x - from->x, dy = -(to->y - from->y);
    const double py = -offset_y(e, y) + from->y;
    for (std::int64_t x = x0; x <= x1; ++x) {
      const double px = offset_x(e, x) - from->x;
      if (dx * py - dy * px <= 0) put_pixel(s, x, y, pixel, bounds);
    }
  }
}

std::int64_t pixel_x(const EllipseGeometry& e, double offset) {
  return nintqq((offset + static_cast<double>(e.a)) / 2.0 + static_cast<double>(e.left));
}
std::int64_t pixel_y(const EllipseGeometry& e, double offset) {
  return nintqq((offset + static_cast<double>(e.b)) / 2.0 + static_cast<double>(e.top));
}

enum class Shape { Ellipse, Arc, Chord };

BOOL draw_shape(HDC dc, Shape shape, int left, int top, int right, int bottom, int xs, int ys,
                int xe, int ye) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    DcObject* d = dc_object(dc);
    if (!d) return FALSE;
    Surface* s = d->surface.get();
    EllipseGeometry e;
    if (!s || !make_ellipse(left, top, right, bottom, e)) return TRUE;
    const Sweep sweep = shape == Shape::Ellipse ? Sweep{} : make_sweep(e, xs, ys, xe, ye);
    Bounds bounds;
    std::uint32_t pixel = 0;
    const Offset from = radial_point(e, xs, ys), to = radial_point(e, xe, ye);
    const bool chord = shape == Shape::Chord && !sweep.full;
    if (shape != Shape::Arc && brush_pixel(*d, selected_brush(*d), pixel))
      fill_interior(*s, e, chord ? &from : nullptr, chord ? &to : nullptr, pixel, bounds);
    if (pen_pixel(*d, pixel)) {
      draw_outline(*s, e, sweep, pixel, bounds);
      if (chord) {
        const std::int64_t x0 = pixel_x(e, from.x), y0 = pixel_y(e, from.y);
        const std::int64_t x1 = pixel_x(e, to.x), y1 = pixel_y(e, to.y);
        draw_segment(*s, x0, y0, x1, y1, pixel, bounds);
        put_pixel(*s, x1, y1, pixel, bounds);
      }
    }
    bounds.apply(*s);
    finish_drawing(*s);
    return TRUE;
  });
}

}  // namespace

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  return draw_shape(dc, Shape::Ellipse, left, top, right, bottom, 0, 0, 0, 0);
}

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int x_start, int y_start, int x_end,
         int y_end) {
  return draw_shape(dc, Shape::Arc, left, top, right, bottom, x_start, y_start, x_end, y_end);
}

BOOL Chord(HDC dc, int left, int top, int right, int bottom, int x_start, int y_start, int x_end,
           int y_end) {
  return draw_shape(dc, Shape::Chord, left, top, right, bottom, x_start, y_start, x_end, y_end);
}

}  // namespace velmor::win
