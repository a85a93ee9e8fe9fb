// Histograms: values counted into bins given by their edges or by a range
// and a count, drawn as bars from zero or as a step outline. The counts go
// back to the caller.
#include <algorithm>
#include <cmath>
#include <limits>

#include "lib/axes/axis_system.h"
#include "lib/bars/bars.h"
#include "lib/bars/equal_bins.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "velmor.h"

namespace {

constexpr int kBadCount = 30;
constexpr int kLargestBinCount = 10000000;
constexpr int kOnlyCounted = 2;
constexpr int kSteps = 1;

// The bin of value x among the nbin bins of ascending edges; the last bin
// holds its upper edge. -1 for a value outside the edges or not a number.
int bin_of(const double* edges, int nbin, double x) {
  if (!(x >= edges[0] && x <= edges[nbin])) return -1;
  const double* upper = std::upper_bound(edges, edges + nbin + 1, x);
  return std::min(static_cast<int>(upper - edges) - 1, nbin - 1);
}

void count_by_edges(const double* x, int n, const double* edges, int nbin, double* counts) {
  std::fill(counts, counts + nbin, 0.0);
  for (int i = 0; i < n; ++i) {
    const int k = bin_of(edges, nbin, x[i]);
    if (k >= 0) counts[k] += 1.0;
  }
}

// The bins a histogram draws: the given edges, or nbin equal bins from lo
// to hi. The last equal bin ends at hi itself, which lo + nbin * width may
// miss by far where the range spans most of the double range.
struct Bins {
  int nbin;
  const double* edges;
  double lo, hi;
  double edge(int k) const {
    if (edges != nullptr) return edges[k];
    return k == nbin ? hi : lo + k * ((hi - lo) / nbin);
  }
};

// The step outline along the tops of the bins, down to the base at both ends.
void draw_steps(VelState* s, const Bins& bins, const double* counts) {
  const bool lying = s->bars.horizontal != 0;
  const int nbin = bins.nbin;
  bool started = false;
  auto to = [&](double p, double v) {
    double px = 0.0, py = 0.0;
    qqpos2(s, lying ? v : p, lying ? p : v, &px, &py);
    if (!std::isfinite(px) || !std::isfinite(py)) {
      started = false;
      return;
    }
    if (started) {
      connqq(s, px, py);
    } else {
      strtqq(s, px, py);
      started = true;
    }
  };
  const double base = shown_base(s, 0.0);
  sclpax(s, 0);
  to(bins.edge(0), base);
  for (int k = 0; k < nbin; ++k) {
    // An empty bin runs along the base.
    to(bins.edge(k), std::max(counts[k], base));
    to(bins.edge(k + 1), std::max(counts[k], base));
  }
  to(bins.edge(nbin), base);
  sclpax(s, 1);
}

void draw_histogram(VelState* s, const Bins& bins, const double* counts) {
  if (s->core.level < 2 || s->bars.histogram_mode == kOnlyCounted) return;
  if (s->bars.histogram_mode == kSteps) {
    draw_steps(s, bins, counts);
  } else {
    const double base = shown_base(s, 0.0);
    for (int k = 0; k < bins.nbin; ++k) {
      if (counts[k] > 0.0) draw_bar(s, bins.edge(k), bins.edge(k + 1), base, counts[k]);
    }
  }
  record_bar_legend(s);
}

bool valid_values(VelState* s, const double* x, int n, int nbin, const double* counts) {
  if (n < 0 || (n > 0 && x == nullptr)) {
    warni1(s, kBadCount, n);
    return false;
  }
  if (nbin < 1 || nbin > kLargestBinCount || counts == nullptr) {
    warni1(s, 2, nbin);
    return false;
  }
  return true;
}

}  // namespace

void histog(const double* xray, int n, const double* edges, int nbin, double* counts) {
  VelState* s = jqqlev(1, 3, "histog");
  if (s == nullptr || !valid_values(s, xray, n, nbin, counts)) return;
  if (edges == nullptr) {
    warni1(s, 2, nbin);
    return;
  }
  for (int k = 0; k <= nbin; ++k) {
    if (!std::isfinite(edges[k]) || (k > 0 && !(edges[k] > edges[k - 1]))) {
      warni1(s, 2, k + 1);  // the first edge out of order, counted from 1
      return;
    }
  }
  count_by_edges(xray, n, edges, nbin, counts);
  draw_histogram(s, Bins{nbin, edges, 0.0, 0.0}, counts);
}

void histbn(const double* xray, int n, double xmin, double xmax, int nbin, double* counts) {
  VelState* s = jqqlev(1, 3, "histbn");
  if (s == nullptr || !valid_values(s, xray, n, nbin, counts)) return;
  if (!std::isfinite(xmin) || !std::isfinite(xmax) || !(xmax > xmin) ||
      !std::isfinite(xmax - xmin)) {
    warnin(s, 2);
    return;
  }
  count_equal_bins(xray, n, xmin, xmax, nbin, counts);
  draw_histogram(s, Bins{nbin, nullptr, xmin, xmax}, counts);
}

void hstmod(const char* copt) {
  VelState* s = jqqlev(1, 3, "hstmod");
  if (s == nullptr) return;
  const int i = jqqind(s, "BARS+STEP+NONE", 3, copt);
  if (i != 0) s->bars.histogram_mode = i - 1;
}
