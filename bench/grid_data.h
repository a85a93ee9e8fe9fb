// The grids of the grid benchmarks: a smooth function with hills and
// saddles on the test program's axis system (x 0..10, y -1.1..1.1), its
// levels, and the plain passes over the grid the plots are measured
// against.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace grid_bench {

constexpr int kLevels = 20;

struct GridData {
  int nx, ny;
  std::vector<double> x, y, z;  // z[i + j nx]
  double levels[kLevels];
  GridData(int nx_, int ny_) : nx(nx_), ny(ny_), x(nx_), y(ny_), z(static_cast<std::size_t>(nx_) * ny_) {
    for (int i = 0; i < nx; ++i) x[i] = 10.0 * i / (nx - 1);
    for (int j = 0; j < ny; ++j) y[j] = -1.1 + 2.2 * j / (ny - 1);
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i)
        z[i + static_cast<std::size_t>(j) * nx] = std::sin(x[i] * 1.7) * std::cos(y[j] * 4.0) + 0.05 * x[i];
    for (int k = 0; k < kLevels; ++k) levels[k] = -1.0 + 1.5 * (k + 0.5) / kLevels;
  }
};

// One pass over the grid per level, counting the values at or above it:
// the least any contour routine must read.
inline std::int64_t level_passes(const GridData& g) {
  std::int64_t above = 0;
  for (double level : g.levels)
    for (double v : g.z) above += v >= level ? 1 : 0;
  return above;
}

// One pass over the grid, summing it.
inline double plain_pass(const GridData& g) {
  double sum = 0.0;
  for (double v : g.z) sum += v;
  return sum;
}

}  // namespace grid_bench
