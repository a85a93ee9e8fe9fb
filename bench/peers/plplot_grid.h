// A grid of the grid benchmarks as PLplot takes it: rows of z along x, and
// the grid's coordinates for pltr1.
#pragma once

#include <plplot/plplot.h>

#include <vector>

#include "bench/grid_data.h"

namespace grid_bench {

struct PeerGrid {
  std::vector<double> storage;
  std::vector<const double*> rows;
  PLcGrid coordinates{};
  explicit PeerGrid(GridData& g) : storage(g.z.size()), rows(static_cast<std::size_t>(g.nx)) {
    for (int i = 0; i < g.nx; ++i) {
      for (int j = 0; j < g.ny; ++j)
        storage[static_cast<std::size_t>(i) * g.ny + j] = g.z[i + static_cast<std::size_t>(j) * g.nx];
      rows[static_cast<std::size_t>(i)] = &storage[static_cast<std::size_t>(i) * g.ny];
    }
    coordinates.xg = g.x.data();
    coordinates.yg = g.y.data();
    coordinates.nx = g.nx;
    coordinates.ny = g.ny;
  }
  PLFLT_MATRIX matrix() const { return const_cast<PLFLT_MATRIX>(rows.data()); }
};

}  // namespace grid_bench
