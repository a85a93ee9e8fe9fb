// Shading patterns: the numbered patterns of shdpat and the caller's own
// hatches of mypat.
#include <cstdint>

#include "lib/core/convert.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/fill/fill.h"
#include "velmor.h"

namespace {

// Hatch spacings at scale factor 1, in plot units (2.4 and 1.2 mm).
constexpr int kWide = 24;
constexpr int kDense = 12;
constexpr int kMaxSpace = 10000;

// Number, solid, sets, angle, spacing.
constexpr ShadePattern kPatterns[kShadePatterns] = {
    {0, 0, 0, 0, kWide},      {1, 0, 1, 45, kWide},     {2, 0, 1, 135, kWide},
    {3, 0, 2, 45, kWide},     {4, 0, 1, 0, kWide},      {5, 0, 1, 90, kWide},
    {6, 0, 2, 0, kWide},      {7, 0, 1, 30, kWide},     {8, 0, 1, 150, kWide},
    {9, 0, 1, 60, kWide},     {10, 0, 1, 120, kWide},   {11, 0, 1, 45, kDense},
    {12, 0, 1, 135, kDense},  {13, 0, 2, 45, kDense},   {14, 0, 1, 0, kDense},
    {15, 0, 2, 0, kDense},    {16, 1, 0, 0, kWide},
};

}  // namespace

bool shade_pattern(const VelState* s, int n, ShadePattern* out) {
  if (n < 0 || n >= kShadePatterns) return false;
  *out = kPatterns[n];
  out->space = jqquni(s, out->space);
  if (out->space < 1) out->space = 1;
  return true;
}

void fill_defaults(VelState* s) { shade_pattern(s, kSolidPattern, &s->fill.pattern); }

void shdpat(int ipat) {
  VelState* s = chkini("shdpat");
  if (s == nullptr) return;
  if (jqqval(s, ipat, 0, kShadePatterns - 1) == 0) shade_pattern(s, ipat, &s->fill.pattern);
}

void mypat(int iang, int ispace, int icross) {
  VelState* s = chkini("mypat");
  if (s == nullptr) return;
  int bad = jqqval(s, ispace, 1, kMaxSpace);
  bad |= jqqval(s, icross, 0, 1);
  if (bad != 0) return;
  // Hatch lines repeat every half turn.
  const int angle = static_cast<int>(((std::int64_t{iang} % 180) + 180) % 180);
  s->fill.pattern = {-1, 0, 1 + icross, angle, ispace};
}
