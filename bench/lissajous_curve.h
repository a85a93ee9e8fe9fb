// The million-point curve that our curve benchmarks and the peer programs
// draw alike: a Lissajous figure with x in 0..10 and y in -1.1..1.1, its
// consecutive points about one pixel apart in the 800 x 600 axis system.
#pragma once

#include <cmath>
#include <vector>

namespace lissajous_curve {

constexpr int kPoints = 1000000;

struct Curve {
  std::vector<double> x, y;
};

// Made once, on the first call, so that a timed loop does not pay for it.
inline const Curve& lissajous() {
  static const Curve c = [] {
    Curve r;
    r.x.resize(kPoints);
    r.y.resize(kPoints);
    for (int i = 0; i < kPoints; ++i) {
      const double t = i * 0.0013;
      r.x[i] = 5.0 + 4.9 * std::sin(3.0 * t + 0.3);
      r.y[i] = 1.05 * std::sin(4.0 * t);
    }
    return r;
  }();
  return c;
}

}  // namespace lissajous_curve
