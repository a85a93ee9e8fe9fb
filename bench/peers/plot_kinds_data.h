// The data of the everyday plot kinds that every program of the peer
// benchmarks draws alike: error bars along a sine, grouped bars, the values
// of a histogram and the curve under a filled area. All of it lies in the
// axis window X 0..10, Y -1.1..1.1, except the histogram's values (0..10)
// and counts.
#pragma once

#include <cmath>
#include <vector>

namespace plot_kinds {

constexpr int kErrorBarPoints = 100000;
constexpr int kBarPositions = 500;  // two bars side by side at each: 1 000 bars
constexpr int kHistogramValues = 10000000;
constexpr int kHistogramBins = 100;
constexpr double kHistogramTop = 250000.0;  // the count axis of the histogram
constexpr int kAreaPoints = 1000000;
constexpr double kBarWidth = 0.016;          // both bars of a position together
constexpr double kBarGap = 0.1;              // of a bar's share left empty

// Points along y = 0.9 sin(3x) with errors of 0.03 to 0.07 either side.
struct Series {
  std::vector<double> x, y, e, lo, hi;
  explicit Series(int n) : x(n), y(n), e(n), lo(n), hi(n) {
    for (int i = 0; i < n; ++i) {
      x[i] = 10.0 * i / (n - 1);
      y[i] = 0.9 * std::sin(x[i] * 3.0);
      e[i] = 0.05 + 0.02 * std::cos(x[i] * 7.0);
      lo[i] = y[i] - e[i];
      hi[i] = y[i] + e[i];
    }
  }
};

// Bar positions across the axis and the two values at each.
struct Bars {
  std::vector<double> p, first, second;
  Bars() : p(kBarPositions), first(kBarPositions), second(kBarPositions) {
    for (int i = 0; i < kBarPositions; ++i) {
      p[i] = 10.0 * (i + 0.5) / kBarPositions;
      first[i] = 0.9 * std::sin(p[i] * 1.3);
      second[i] = 0.6 * std::cos(p[i] * 0.7);
    }
  }
};

// A bell-shaped sample in 0..10 without a random generator: the mean of
// three evenly spread sequences.
inline std::vector<double> histogram_values() {
  std::vector<double> v(kHistogramValues);
  for (int i = 0; i < kHistogramValues; ++i) {
    const double t = static_cast<double>(i);
    v[i] = 10.0 / 3.0 *
           (std::fmod(t * 0.6180339887, 1.0) + std::fmod(t * 0.7548776662, 1.0) +
            std::fmod(t * 0.5698402910, 1.0));
  }
  return v;
}

}  // namespace plot_kinds
