// Counting into equal bins at memory speed: the bins of a block of values
// are computed without a branch, so that the compiler works on several
// values at once, then tallied in integer counters, two sets of them taken
// in turn so that values falling into the same bin one after the other do
// not wait for each other's increment. Both give the counts of the plain
// loop exactly: the same arithmetic picks each bin.
#include "lib/bars/equal_bins.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "lib/core/convert.h"

namespace {

constexpr int kBlock = 1024;
constexpr int kSets = 2;
constexpr int kLargestTallied = 1 << 16;  // bins; more would spread the counters too thin

// The bin of each of n values; nbin (the counter of the values not
// counted) for a value outside xmin..xmax or not a number. The converted
// value lies in 0..nbin whatever the input, bins per unit being finite.
// The AVX2 clone is chosen by an ifunc resolver, which the dynamic linker
// runs before the thread sanitizer's runtime is up; under that sanitizer
// its instrumented resolver crashes the program at load, so it is left out.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && \
    !defined(__SANITIZE_THREAD__)
__attribute__((target_clones("avx2", "default")))
#endif
void bins_of(const double* x, int n, double xmin, double xmax, double per_unit, int nbin,
             std::int32_t* bin) {
  const double last = nbin - 1, outside = nbin;
  for (int i = 0; i < n; ++i) {
    const double v = x[i];
    const double t = (v - xmin) * per_unit;
    const double inside = t < last ? t : last;
    bin[i] = static_cast<std::int32_t>(v >= xmin && v <= xmax ? inside : outside);
  }
}

void tally(const double* x, int n, double xmin, double xmax, int nbin, double per_unit,
           double* counts) {
  const std::size_t stride = static_cast<std::size_t>(nbin) + 1;
  std::vector<std::uint32_t> counter(kSets * stride, 0);
  std::uint32_t* set[kSets];
  for (int k = 0; k < kSets; ++k) set[k] = counter.data() + k * stride;
  std::int32_t bin[kBlock];
  for (int start = 0; start < n; start += kBlock) {
    const int m = std::min(kBlock, n - start);
    bins_of(x + start, m, xmin, xmax, per_unit, nbin, bin);
    int i = 0;
    for (; i + kSets <= m; i += kSets)
      for (int k = 0; k < kSets; ++k) ++set[k][bin[i + k]];
    for (; i < m; ++i) ++set[0][bin[i]];
  }
  for (int b = 0; b < nbin; ++b) {
    std::uint64_t sum = 0;
    for (int k = 0; k < kSets; ++k) sum += set[k][b];
    counts[b] = static_cast<double>(sum);
  }
}

}  // namespace

void count_equal_bins(const double* x, int n, double xmin, double xmax, int nbin,
                      double* counts) {
  const double range = xmax - xmin;
  const double per_unit = nbin / range;
  const bool scaled = std::isfinite(per_unit);
  if (scaled && nbin <= kLargestTallied) {
    try {
      tally(x, n, xmin, xmax, nbin, per_unit, counts);
      return;
    } catch (const std::bad_alloc&) {
      // The plain loop below needs no memory.
    }
  }
  // A range so narrow that bins per unit overflow is scaled by its share
  // of the range instead.
  std::fill(counts, counts + nbin, 0.0);
  for (int i = 0; i < n; ++i) {
    const double v = x[i];
    if (!(v >= xmin && v <= xmax)) continue;
    const double at = scaled ? (v - xmin) * per_unit : (v - xmin) / range * nbin;
    const int k = std::clamp(jqqint(at), 0, nbin - 1);
    counts[k] += 1.0;
  }
}
