#include "platform/gdi/line.h"

#include <algorithm>
#include <cstddef>

namespace velmor::win::detail {
namespace {

__extension__ typedef __int128 Wide;  // products of two 33-bit distances

// The walk along the major axis: pixel i (0 <= i < steps) is offset
// m(i) = floor((2 i minor + bias) / (2 steps)) along the minor axis. The bias
// steps - 1 rounds exact halves down, steps rounds them up; both send a tie
// to the smaller minor coordinate.
struct Walk {
  std::int64_t steps;
  std::int64_t minor;
  std::int64_t bias;
  std::int64_t offset(std::int64_t i) const {
    return static_cast<std::int64_t>((Wide{2} * i * minor + bias) / (Wide{2} * steps));
  }
};

Wide floor_div(Wide a, Wide b) {  // b > 0
  Wide q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// The pixels i in [lo, hi] whose coordinates along one axis, start + sign * f(i)
// with f non-decreasing, stay within [0, size - 1].
struct Range {
  std::int64_t lo, hi;
};

Range axis_range(std::int64_t start, int sign, std::int64_t size) {
  // Bounds on f(i) itself.
  if (sign > 0) return {-start, size - 1 - start};
  return {start - (size - 1), start};
}

}  // namespace

void draw_segment(Surface& surface, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                  std::int64_t y1, std::uint32_t pixel, Bounds& bounds) {
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  if (dx == 0 && dy == 0) return;
  const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const std::int64_t major_d = x_major ? dx : dy;
  const std::int64_t minor_d = x_major ? dy : dx;
  const int major_sign = major_d < 0 ? -1 : 1;
  const int minor_sign = minor_d < 0 ? -1 : 1;
  const Walk walk{major_d * major_sign, minor_d * minor_sign,
                  minor_d < 0 ? major_d * major_sign : major_d * major_sign - 1};
  const std::int64_t major0 = x_major ? x0 : y0;
  const std::int64_t minor0 = x_major ? y0 : x0;
  const std::int64_t major_size = x_major ? surface.width : surface.height;
  const std::int64_t minor_size = x_major ? surface.height : surface.width;

  std::int64_t first = 0;
  std::int64_t last = walk.steps - 1;
  const auto on_surface = [&](std::int64_t x, std::int64_t y) {
    return x >= 0 && y >= 0 && x < surface.width && y < surface.height;
  };
  const bool clipped = !on_surface(x0, y0) || !on_surface(x1, y1);
  if (clipped) {
    // Along the major axis the coordinate moves by one per pixel.
    Range major = axis_range(major0, major_sign, major_size);
    first = std::max(first, major.lo);
    last = std::min(last, major.hi);
    // Along the minor axis: the pixels whose offset lies within the bounds.
    Range minor = axis_range(minor0, minor_sign, minor_size);
    if (minor.hi < 0 || minor.lo > minor.hi) return;
    if (walk.minor == 0) {
      if (minor.lo > 0) return;
    } else {
      const Wide two_steps = Wide{2} * walk.steps;
      const Wide two_minor = Wide{2} * walk.minor;
      if (minor.lo > 0) {
        // offset(i) >= lo  <=>  2 i minor + bias >= 2 steps lo
        Wide need = two_steps * minor.lo - walk.bias;
        Wide i = -floor_div(-need, two_minor);  // ceiling
        if (i > last) return;
        first = std::max<std::int64_t>(first, static_cast<std::int64_t>(std::max<Wide>(i, 0)));
      }
      // offset(i) <= hi  <=>  2 i minor + bias < 2 steps (hi + 1)
      Wide limit = two_steps * (Wide{minor.hi} + 1) - walk.bias - 1;
      Wide i = floor_div(limit, two_minor);
      if (i < first) return;
      last = std::min<std::int64_t>(last, static_cast<std::int64_t>(std::min<Wide>(i, last)));
    }
    if (first > last) return;
  }

  // Walk the visible pixels: the error term stays below 2 * steps.
  const std::int64_t offset0 = clipped ? walk.offset(first) : 0;
  std::int64_t error = clipped ? static_cast<std::int64_t>(Wide{2} * first * walk.minor + walk.bias -
                                                           Wide{2} * walk.steps * offset0)
                               : walk.bias;
  const std::int64_t limit = 2 * walk.steps;
  const std::int64_t increment = 2 * walk.minor;
  const std::int64_t major_at = major0 + major_sign * first;
  const std::int64_t minor_at = minor0 + minor_sign * offset0;
  const std::ptrdiff_t width = surface.width;
  std::ptrdiff_t index = x_major ? minor_at * width + major_at : major_at * width + minor_at;
  const std::ptrdiff_t major_step = x_major ? major_sign : major_sign * width;
  const std::ptrdiff_t minor_step = x_major ? minor_sign * width : minor_sign;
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
  const std::int64_t major_end = major0 + major_sign * last;
  const std::int64_t minor_end = minor0 + minor_sign * walk.offset(last);
  if (x_major) {
    bounds.add(static_cast<int>(major_at), static_cast<int>(minor_at));
    bounds.add(static_cast<int>(major_end), static_cast<int>(minor_end));
  } else {
    bounds.add(static_cast<int>(minor_at), static_cast<int>(major_at));
    bounds.add(static_cast<int>(minor_end), static_cast<int>(major_end));
  }
}

}  // namespace velmor::win::detail
