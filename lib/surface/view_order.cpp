// The order in which the eye meets the grid lines and cells: along any line
// of sight on the ground the distance to the eye's x (and y) coordinate
// only grows, so sorting the coordinates by that distance orders every line
// of sight from near to far.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "lib/surface/surface.h"

namespace {

std::vector<int> by_key(const std::vector<double>& key) {
  std::vector<int> order(key.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&key](int a, int b) { return key[a] < key[b]; });
  return order;
}

}  // namespace

std::vector<int> near_to_far(const double* v, int n, double e) {
  std::vector<double> key(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) key[i] = std::fabs(v[i] - e);
  return by_key(key);
}

std::vector<int> cells_near_to_far(const double* v, int n, double e) {
  std::vector<double> key(static_cast<std::size_t>(std::max(n - 1, 0)));
  for (int i = 0; i + 1 < n; ++i) {
    const double lo = std::min(v[i], v[i + 1]), hi = std::max(v[i], v[i + 1]);
    key[i] = e < lo ? lo - e : e > hi ? e - hi : 0.0;
  }
  return by_key(key);
}
