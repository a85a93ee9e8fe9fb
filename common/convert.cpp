/*
 * Converts doubles to 32-bit integers; both rounding forms shift by a half, then let jqqint
 * truncate and saturate.
 */
#include "common/convert.h"

#include <cmath>
#include <limits>

std::int32_t jqqint(double v) {
  // NaN would fail both range tests below and reach the cast, which is undefined for it.
  if (std::isnan(v)) return 0;
  constexpr double lo = static_cast<double>(std::numeric_limits<std::int32_t>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<std::int32_t>::max());
  if (v <= lo) return std::numeric_limits<std::int32_t>::min();
  if (v >= hi) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

// For -2.7 the sum -2.2 truncates to -2, where nintqq gives -3.
std::int32_t jqqrnd(double v) { return jqqint(v + 0.5); }

std::int32_t nintqq(double v) { return jqqint(v < 0.0 ? v - 0.5 : v + 0.5); }
