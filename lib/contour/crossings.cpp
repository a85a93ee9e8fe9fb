// The edges of the grid that each of a set of levels crosses, found in one
// pass over the grid for all levels together: each value is placed once
// among the sorted levels (its band: how many levels it is at or above),
// and an edge whose two ends lie in different bands is crossed by exactly
// the levels between them. Edges are listed in the order the tracer starts
// lines from: row by row, the row's horizontal edges, then the vertical
// edges between it and the row below.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "lib/contour/contour.h"

namespace {

constexpr int kHole = -1;  // a value that is not finite: no edge at it is crossed

struct SortedLevels {
  std::vector<double> value;  // ascending
  std::vector<int> index;     // the caller's index of each
  SortedLevels(const double* levels, int n) : value(levels, levels + n), index(static_cast<std::size_t>(n)) {
    std::iota(index.begin(), index.end(), 0);
    std::stable_sort(index.begin(), index.end(), [&](int a, int b) { return levels[a] < levels[b]; });
    for (int k = 0; k < n; ++k) value[static_cast<std::size_t>(k)] = levels[index[static_cast<std::size_t>(k)]];
  }
  int count() const { return static_cast<int>(value.size()); }
  // The band of v; `guess` (a neighbour's band) is tried first, as values
  // next to each other mostly share one.
  int band(double v, int guess) const {
    if (!std::isfinite(v)) return kHole;
    const int n = count();
    if (guess >= 0 && (guess == 0 || value[guess - 1] <= v) && (guess == n || v < value[guess]))
      return guess;
    return static_cast<int>(std::upper_bound(value.begin(), value.end(), v) - value.begin());
  }
};

class Finder {
 public:
  Finder(const Grid& g, const SortedLevels& l, LevelCrossings& out)
      : g_(g), l_(l), out_(out), horizontal_(static_cast<std::int64_t>(g.nx - 1) * g.ny) {}

  void run() {
    const int nx = g_.nx;
    std::vector<int> below(static_cast<std::size_t>(nx)), here(static_cast<std::size_t>(nx));
    for (int j = 0; j < g_.ny; ++j) {
      const double* row = g_.z + static_cast<std::int64_t>(j) * nx;
      int guess = j > 0 ? below[0] : 0;
      for (int i = 0; i < nx; ++i) {
        here[i] = l_.band(row[i], guess);
        if (here[i] != kHole) guess = here[i];
      }
      const std::int64_t across = static_cast<std::int64_t>(j) * (nx - 1);
      for (int i = 0; i + 1 < nx; ++i) {
        if (here[i] != here[i + 1]) add(across + i, here[i], here[i + 1]);
      }
      if (j > 0) {
        const std::int64_t up = horizontal_ + static_cast<std::int64_t>(j - 1) * nx;
        for (int i = 0; i < nx; ++i) {
          if (below[i] != here[i]) add(up + i, below[i], here[i]);
        }
      }
      below.swap(here);
    }
  }

 private:
  // An edge whose ends lie in bands a != b.
  void add(std::int64_t edge, int a, int b) {
    if (a == kHole || b == kHole) return;
    for (int p = std::min(a, b); p < std::max(a, b); ++p)
      out_.edges[static_cast<std::size_t>(l_.index[static_cast<std::size_t>(p)])].push_back(edge);
  }

  const Grid& g_;
  const SortedLevels& l_;
  LevelCrossings& out_;
  std::int64_t horizontal_;
};

}  // namespace

LevelCrossings level_crossings(const Grid& g, const double* levels, int n) {
  LevelCrossings c;
  c.edges.resize(static_cast<std::size_t>(std::max(n, 0)));
  if (g.nx < 2 || g.ny < 2) return c;
  const SortedLevels sorted(levels, n);
  Finder(g, sorted, c).run();
  return c;
}
