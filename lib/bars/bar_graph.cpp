// Bar graphs: bars from one value to another, or from a base value, at given
// positions; upright or lying, side by side in groups or stacked (a stack is
// drawn as bars from the previous tops), filled and outlined.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "lib/bars/bars.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "velmor.h"

namespace {

constexpr int kBadCount = 30;
constexpr double kAutomaticShare = 0.8;  // of the closest spacing of positions
constexpr int kLargestGroup = 100;

// The automatic width: a share of the closest spacing of distinct
// positions, or of a tenth of the axis for a single position.
double automatic_width(const VelState* s, const double* p, int n) {
  std::vector<double> sorted;
  for (int i = 0; i < n; ++i)
    if (std::isfinite(p[i])) sorted.push_back(p[i]);
  std::sort(sorted.begin(), sorted.end());
  double closest = HUGE_VAL;
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    const double gap = sorted[i] - sorted[i - 1];
    if (gap > 0.0) closest = std::min(closest, gap);
  }
  if (closest == HUGE_VAL) {
    const AxesState& a = s->axes;
    closest = s->bars.horizontal != 0 ? std::fabs(a.ye - a.ya) / 10.0 : std::fabs(a.xe - a.xa) / 10.0;
  }
  return kAutomaticShare * closest;
}

// Whether a bar value lies off a logarithmic value axis (0 or below).
bool off_value_axis(const VelState* s, double v) {
  return v <= 0.0 && s->axes.scale_log[s->bars.horizontal != 0 ? 0 : 1] != 0;
}

// Whether a bar's edge lies off a logarithmic position axis (0 or below).
bool off_position_axis(const VelState* s, double edge) {
  return edge <= 0.0 && s->axes.scale_log[s->bars.horizontal != 0 ? 1 : 0] != 0;
}

// Draws the n bars of one call as the next member of the group. A start
// off a logarithmic value axis stands on its lower end; a bar whose value
// lies off it, or whose edge lies off a logarithmic position axis, is left
// out, with warning 27 once for the call.
void draw_bars(VelState* s, const double* p, const double* v0, const double* v1, double base,
               int n) {
  BarState& b = s->bars;
  const double width = b.width > 0.0 ? b.width : automatic_width(s, p, n);
  const double member = width / b.group_size;
  const double inner = member * (1.0 - b.group_gap);
  const double offset = -width / 2.0 + (b.group_member + 0.5) * member;
  bool off_axis = false;
  for (int i = 0; i < n; ++i) {
    const double centre = p[i] + offset;
    if (off_value_axis(s, v1[i]) || off_position_axis(s, centre - inner / 2.0)) {
      off_axis = true;
      continue;
    }
    const double from = shown_base(s, v0 != nullptr ? v0[i] : base);
    draw_bar(s, centre - inner / 2.0, centre + inner / 2.0, from, v1[i]);
  }
  if (off_axis) warnin(s, 27);
  b.group_member = (b.group_member + 1) % b.group_size;
  record_bar_legend(s);
}

bool valid_arrays(VelState* s, const double* p, const double* v, int n) {
  if (n >= 1 && p != nullptr && v != nullptr) return true;
  warni1(s, kBadCount, n);
  return false;
}

void bars_or_memory(VelState* s, const double* p, const double* v0, const double* v1,
                    double base, int n) {
  try {
    draw_bars(s, p, v0, v1, base, n);
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
  }
}

}  // namespace

void barrng(const double* pray, const double* v1ray, const double* v2ray, int n) {
  VelState* s = jqqlev(2, 3, "barrng");
  if (s == nullptr || !valid_arrays(s, pray, v2ray, n)) return;
  if (v1ray == nullptr) {
    warni1(s, kBadCount, n);
    return;
  }
  bars_or_memory(s, pray, v1ray, v2ray, 0.0, n);
}

void barbas(const double* pray, const double* vray, int n, double base) {
  VelState* s = jqqlev(2, 3, "barbas");
  if (s == nullptr || !valid_arrays(s, pray, vray, n)) return;
  if (!std::isfinite(base)) {
    warnin(s, 2);
    return;
  }
  bars_or_memory(s, pray, nullptr, vray, base, n);
}

void barwth(double xwidth) {
  VelState* s = jqqlev(1, 3, "barwth");
  if (s == nullptr) return;
  if (!std::isfinite(xwidth) || xwidth < 0.0) {
    warnin(s, 2);
    return;
  }
  s->bars.width = xwidth;
}

void barori(const char* copt) {
  VelState* s = jqqlev(1, 3, "barori");
  if (s == nullptr) return;
  const int i = jqqind(s, "VERT+HORI", 2, copt);
  if (i != 0) s->bars.horizontal = i - 1;
}

void bargrp(int ngroup, double xgap) {
  VelState* s = jqqlev(1, 3, "bargrp");
  if (s == nullptr) return;
  if (jqqval(s, ngroup, 1, kLargestGroup) != 0) return;
  if (!std::isfinite(xgap) || xgap < 0.0 || xgap > 0.9) {
    warnin(s, 2);
    return;
  }
  BarState& b = s->bars;
  b.group_size = ngroup;
  b.group_gap = xgap;
  b.group_member = 0;
}

void barout(int nclr) {
  VelState* s = jqqlev(1, 3, "barout");
  if (s == nullptr) return;
  if (nclr < -1) {
    warni1(s, 2, nclr);
    return;
  }
  s->bars.outline_colour = nclr;
}
