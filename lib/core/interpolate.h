// Interpolation between two values that holds near the ends of the double
// range, where the difference of the two overflows.
#pragma once

#include <cmath>

// (v - a) / (b - a): how far v lies on the way from a to b (b != a). When
// a difference overflows, the halves of the values give the same ratio.
inline double fraction_between(double v, double a, double b) {
  const double d = b - a, e = v - a;
  if (std::isfinite(d) && std::isfinite(e)) return e / d;
  return (v * 0.5 - a * 0.5) / (b * 0.5 - a * 0.5);
}

// a + t (b - a), also where b - a overflows.
inline double point_between(double a, double b, double t) {
  const double d = b - a;
  if (std::isfinite(d)) return a + t * d;
  return a * (1.0 - t) + b * t;
}
