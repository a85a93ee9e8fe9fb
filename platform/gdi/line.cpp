#include "platform/gdi/line.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace velmor::win::detail {
namespace {

__extension__ typedef __int128 Wide;  // products of two 33-bit distances

Wide floor_div(Wide a, Wide b) {  // b > 0
  Wide q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// One axis of the walk: the coordinate is start + sign * distance.
struct Axis {
  std::int64_t start;
  int sign;
  std::int64_t size;  // of the surface along this axis
  // The distances whose coordinate lies on the surface: [lo, hi].
  std::int64_t lo() const { return sign > 0 ? -start : start - (size - 1); }
  std::int64_t hi() const { return sign > 0 ? size - 1 - start : start; }
};

// The walk along the major axis: pixel i (0 <= i < steps) lies at distance i
// along the major axis and m(i) = floor((2 i minor + bias) / (2 steps)) along
// the minor one. The bias steps - 1 rounds exact halves down, steps rounds
// them up; with the minor sign this sends a tie to the smaller coordinate.
struct Walk {
  Axis major, minor_axis;
  std::int64_t steps;
  std::int64_t minor;
  std::int64_t bias;

  std::int64_t offset(std::int64_t i) const {
    return static_cast<std::int64_t>((Wide{2} * i * minor + bias) / (Wide{2} * steps));
  }

  // Narrows [first, last] to the pixels on the surface; false when none is.
  // Both axes give an interval of i because m(i) never decreases.
  bool clip(std::int64_t& first, std::int64_t& last) const {
    first = std::max(first, major.lo());
    last = std::min(last, major.hi());
    const std::int64_t lo = minor_axis.lo(), hi = minor_axis.hi();
    if (hi < 0 || first > last) return false;
    if (minor == 0) return lo <= 0;
    const Wide two_steps = Wide{2} * steps, two_minor = Wide{2} * minor;
    if (lo > 0) {
      // m(i) >= lo  <=>  2 i minor + bias >= 2 steps lo
      const Wide i = -floor_div(bias - two_steps * lo, two_minor);
      if (i > last) return false;
      first = std::max<std::int64_t>(first, static_cast<std::int64_t>(i));
    }
    // m(i) <= hi  <=>  2 i minor + bias <= 2 steps (hi + 1) - 1
    const Wide i = floor_div(two_steps * (Wide{hi} + 1) - bias - 1, two_minor);
    if (i < first) return false;
    last = std::min<std::int64_t>(last, static_cast<std::int64_t>(i));
    return true;
  }
};

Walk make_walk(const Surface& s, std::int64_t x0, std::int64_t y0, std::int64_t dx,
               std::int64_t dy, bool x_major) {
  const std::int64_t major_d = x_major ? dx : dy;
  const std::int64_t minor_d = x_major ? dy : dx;
  const int major_sign = major_d < 0 ? -1 : 1;
  const int minor_sign = minor_d < 0 ? -1 : 1;
  const std::int64_t steps = major_d * major_sign;
  return {{x_major ? x0 : y0, major_sign, x_major ? s.width : s.height},
          {x_major ? y0 : x0, minor_sign, x_major ? s.height : s.width},
          steps,
          minor_d * minor_sign,
          minor_d < 0 ? steps : steps - 1};
}

// A row is one run of memory, filled from its leftmost pixel two pixels a
// store.
inline void fill_row(std::uint32_t* from, int n, std::uint32_t pixel) {
  const std::uint64_t two = (std::uint64_t{pixel} << 32) | pixel;
  int i = 0;
  for (; i + 2 <= n; i += 2) std::memcpy(from + i, &two, sizeof two);
  if (i < n) from[i] = pixel;
}

// A segment with both ends on the surface, in plain integer arithmetic: the
// walk of draw_segment from its first pixel, without the clipping set-up.
// Curves are mostly made of such segments, many of them a pixel or two long.
inline void draw_inside(Surface& surface, int x0, int y0, int x1, int y1, std::uint32_t pixel) {
  const int dx = x1 - x0, dy = y1 - y0;
  const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  std::uint32_t* at = surface.pixels.data() + (static_cast<std::ptrdiff_t>(y0) * surface.width + x0);
  // One step along the major axis: only the first pixel is drawn. Dense
  // curves are mostly made of such steps.
  if (adx <= 1 && ady <= 1) {
    if (adx | ady) *at = pixel;
    return;
  }
  const std::ptrdiff_t width = surface.width;
  // Along a row or a column the walk never steps aside: the axes, frames
  // and ticks of every plot. The first pixel is drawn, the last is not.
  if (ady == 0) {
    fill_row(dx < 0 ? at - (adx - 1) : at, adx, pixel);
    return;
  }
  if (adx == 0) {
    const std::ptrdiff_t step = dy < 0 ? -width : width;
    for (int count = ady; count > 0; --count, at += step) *at = pixel;
    return;
  }
  std::ptrdiff_t major_step, minor_step;
  int steps, minor, minor_d;
  if (adx >= ady) {
    steps = adx, minor = ady, minor_d = dy;
    major_step = dx < 0 ? -1 : 1;
    minor_step = dy < 0 ? -width : width;
  } else {
    steps = ady, minor = adx, minor_d = dx;
    major_step = dy < 0 ? -width : width;
    minor_step = dx < 0 ? -1 : 1;
  }
  // The bias sends an exact half to the smaller minor coordinate.
  int error = minor_d < 0 ? steps : steps - 1;
  const int limit = 2 * steps, increment = 2 * minor;
  for (int count = steps; count > 0; --count) {
    *at = pixel;
    error += increment;
    if (error >= limit) {
      error -= limit;
      at += minor_step;
    }
    at += major_step;
  }
}

}  // namespace

void draw_polyline(Surface& surface, const POINT* points, int count, std::uint32_t pixel,
                   Bounds& bounds) {
  if (count < 2) return;
  int left = points[0].x, right = left, top = points[0].y, bottom = top;
  for (int i = 1; i < count; ++i) {
    left = std::min(left, points[i].x);
    right = std::max(right, points[i].x);
    top = std::min(top, points[i].y);
    bottom = std::max(bottom, points[i].y);
  }
  if (left < 0 || top < 0 || right >= surface.width || bottom >= surface.height) {
    for (int i = 1; i < count; ++i)
      draw_segment(surface, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, pixel,
                   bounds);
    return;
  }
  for (int i = 1; i < count; ++i)
    draw_inside(surface, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, pixel);
  // The box of the points holds every pixel drawn; a polyline whose points
  // all coincide draws nothing.
  if (left == right && top == bottom) return;
  bounds.add(left, top);
  bounds.add(right, bottom);
}

void draw_segment(Surface& surface, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                  std::int64_t y1, std::uint32_t pixel, Bounds& bounds) {
  const std::int64_t dx = x1 - x0, dy = y1 - y0;
  if (dx == 0 && dy == 0) return;
  const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const Walk walk = make_walk(surface, x0, y0, dx, dy, x_major);

  const auto on_surface = [&](std::int64_t x, std::int64_t y) {
    return x >= 0 && y >= 0 && x < surface.width && y < surface.height;
  };
  const bool clipped = !on_surface(x0, y0) || !on_surface(x1, y1);
  std::int64_t first = 0, last = walk.steps - 1;
  if (clipped && !walk.clip(first, last)) return;

  // Unclipped segments start at their first pixel with the plain bias; the
  // error term stays in [0, 2 steps).
  const std::int64_t offset0 = clipped ? walk.offset(first) : 0;
  std::int64_t error = static_cast<std::int64_t>(Wide{2} * first * walk.minor + walk.bias -
                                                 Wide{2} * walk.steps * offset0);
  const std::int64_t limit = 2 * walk.steps;
  const std::int64_t increment = 2 * walk.minor;
  const std::int64_t major_at = walk.major.start + walk.major.sign * first;
  const std::int64_t minor_at = walk.minor_axis.start + walk.minor_axis.sign * offset0;
  const std::ptrdiff_t width = surface.width;
  std::ptrdiff_t index = x_major ? minor_at * width + major_at : major_at * width + minor_at;
  const std::ptrdiff_t major_step = x_major ? walk.major.sign : walk.major.sign * width;
  const std::ptrdiff_t minor_step = x_major ? walk.minor_axis.sign * width : walk.minor_axis.sign;
  std::uint32_t* data = surface.pixels.data();
  for (std::int64_t count = last - first + 1; count > 0; --count) {
    data[index] = pixel;
    error += increment;
    if (error >= limit) {
      error -= limit;
      index += minor_step;
    }
    index += major_step;
  }

  if (!clipped) {
    // Both ends are on the surface: their box holds every pixel drawn.
    bounds.add(static_cast<int>(x0), static_cast<int>(y0));
    bounds.add(static_cast<int>(x1), static_cast<int>(y1));
    return;
  }
  const std::int64_t major_end = walk.major.start + walk.major.sign * last;
  const std::int64_t minor_end = walk.minor_axis.start + walk.minor_axis.sign * walk.offset(last);
  bounds.add(static_cast<int>(x_major ? major_at : minor_at), static_cast<int>(x_major ? minor_at : major_at));
  bounds.add(static_cast<int>(x_major ? major_end : minor_end), static_cast<int>(x_major ? minor_end : major_end));
}

}  // namespace velmor::win::detail
