// What is particular to logarithmic axes: the minor ticks inside and between
// decades, and a label step of whole decades that keeps labels apart.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "lib/axes/axis_draw.h"
#include "lib/axes/label_formats.h"
#include "lib/core/state.h"

namespace {

// Minor ticks of the decades between labels need this much room each.
constexpr double kDecadeTickRoom = 6.0;
constexpr double kMaxDecadeStep = 1000.0;

bool on_label(const AxisSide& side, double t) {
  const double r = (t - side.first) / side.step;
  return std::fabs(r - std::nearbyint(r)) < 1e-6;
}

// Room along the axis that one label needs: its width and a character's
// height on an X axis, twice its height on a Y axis.
int label_room(VelState* s, const AxisSide& side, double step) {
  const int h = s->text.height;
  if (side.kind != kAxisX) return 2 * h;
  return maxnuy(s, side.end, side.first, step, side.kind) + h;
}

// log10(m) for m = 1..9, computed once.
const std::array<double, 10>& digit_logs() {
  static const std::array<double, 10> logs = [] {
    std::array<double, 10> l{};
    for (int m = 1; m <= 9; ++m) l[m] = std::log10(static_cast<double>(m));
    return l;
  }();
  return logs;
}

}  // namespace

void visit_log_minor_values(const AxisSide& side, double per_decade, LogMarkVisitor visit,
                            void* context) {
  const double lo = std::min(side.begin, side.end);
  const double hi = std::max(side.begin, side.end);
  const bool in_decades = std::fabs(side.step) < 1.5;
  if (!in_decades && per_decade < kDecadeTickRoom) return;
  const double first = std::floor(lo);
  const std::array<double, 10>& logs = digit_logs();
  int count = 0;
  for (double j = first; j <= hi && count < kMaxMarks; j += 1.0) {
    for (int m = in_decades ? 2 : 1; m <= (in_decades ? 9 : 1); ++m) {
      const double t = j + logs[m];
      if (t < lo - 1e-9 || t > hi + 1e-9 || on_label(side, t)) continue;
      visit(t, context);
      ++count;
    }
  }
}

void visit_log_minor_marks(VelState* s, const AxisSide& side, MarkVisitor visit, void* context) {
  struct Marks {
    VelState* s;
    const AxisSide& side;
    double per_user;
    MarkVisitor visit;
    void* context;
  };
  Marks marks{s, side, plot_per_user(side), visit, context};
  visit_log_minor_values(
      side, std::fabs(marks.per_user),
      [](double t, void* c) {
        const Marks& m = *static_cast<Marks*>(c);
        m.visit(m.s, m.side, axis_position(m.side, t, m.per_user), false, m.context);
      },
      &marks);
}

double decade_step(VelState* s, const AxisSide& side) {
  const double sign = side.step < 0 ? -1.0 : 1.0;
  const double wanted = std::clamp(std::nearbyint(std::fabs(side.step)), 1.0, kMaxDecadeStep);
  const AxesState& a = s->axes;
  if (!labelled(a, side.kind) || a.label_format[side.kind] == kLabelText) return sign * wanted;
  const double decades = std::fabs(side.end - side.begin);
  const double per_decade = (side.length - 1) / decades;
  const auto fits = [&](double step) {
    return step >= decades || step * per_decade >= label_room(s, side, sign * step);
  };
  if (fits(wanted)) return sign * wanted;
  double step = wanted;
  for (double scale = 1.0; scale <= kMaxDecadeStep; scale *= 10.0) {
    for (const double m : {1.0, 2.0, 5.0}) {
      if (m * scale <= wanted) continue;
      step = m * scale;
      if (fits(step)) return sign * step;
    }
  }
  return sign * step;
}
