// The one conversion from double to integer used wherever a coordinate or a
// computed value becomes a pixel or an integer position. Defined for every
// input: NaN gives 0, values beyond the 32-bit range saturate at its ends.
// Shared by the library and the window-system layer, so it includes neither.
// Inline, because the drawing pipeline converts every point of every line.
#pragma once

#include <cstdint>
#include <limits>

// Truncation toward zero, saturating.
inline std::int32_t jqqint(double v) {
  constexpr double lo = static_cast<double>(std::numeric_limits<std::int32_t>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<std::int32_t>::max());
  // One comparison for the values of every day (false for NaN); the rest
  // near and beyond the ends of the range.
  if (v > -hi && v < hi) return static_cast<std::int32_t>(v);
  if (v != v) return 0;  // NaN
  if (v <= lo) return std::numeric_limits<std::int32_t>::min();
  if (v >= hi) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

// trunc(v + 0.5): the library's rounding to pixels and plot positions.
inline std::int32_t jqqrnd(double v) { return jqqint(v + 0.5); }

// Nearest integer, halves away from zero, saturating.
inline std::int32_t nintqq(double v) { return jqqint(v < 0.0 ? v - 0.5 : v + 0.5); }
