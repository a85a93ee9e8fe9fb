// Ticks of an axis: major ticks at the label values, minor ticks between
// them over the whole axis.
#include <algorithm>
#include <atomic>
#include <cstdint>

#include "common/convert.h"
#include "lib/axes/axis_draw.h"
#include "lib/axes/number_labels.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"

namespace {

// Direction of the next tick while every thread shares one record: 0 draws
// from the first point, 1 from the second. It only matters for dashed line
// styles. Threads with records of their own each keep theirs in the record,
// so that threads plotting at once draw what each would draw alone.
std::atomic<int> shared_tick_direction{0};

// The directions of the next n ticks, taken at once: true when the first
// of them draws from its first point; they alternate from there.
bool take_directions(VelState* s, int n) {
  const int flip = n & 1;
  if (jqqthr() == 0) return shared_tick_direction.fetch_xor(flip) == 0;
  std::uint8_t& direction = s->axes.tick_direction;
  const bool first = direction == 0;
  direction ^= flip;
  return first;
}

bool from_first_point(VelState* s) { return take_directions(s, 1); }

}  // namespace

void rvline(VelState* s, int x1, int y1, int x2, int y2) {
  if (from_first_point(s)) {
    lineqq(s, x1, y1, x2, y2);
  } else {
    lineqq(s, x2, y2, x1, y1);
  }
}

TickRange tick_range(const AxisSide& side, int ticks_per_step) {
  const double interval = side.step / ticks_per_step;
  const int before = jqqint((side.first - side.begin) / interval + 0.0001);
  const int after = jqqint((side.end - side.first) / interval + 0.0001);
  const std::int64_t first = -std::int64_t{before};
  const std::int64_t last = first + kMaxMarks - 1;
  return TickRange{first, std::min<std::int64_t>(after, last), after > last};
}

int tick_at(const AxisSide& side, int ticks_per_step, std::int64_t tick) {
  const double i = static_cast<double>(tick);
  const double interval = side.step / ticks_per_step;
  const double f = plot_per_user(side);
  const double offset = (side.first - side.begin) * f;
  if (side.kind == kAxisX) return jqqint(i * f * interval + ((side.anchor_x + 0.5) + offset));
  return jqqint(((side.anchor_y + 0.5) - offset) - i * f * interval);
}

int axis_position(const AxisSide& side, double t, double per_user) {
  const double along = (t - side.begin) * per_user;
  if (side.kind == kAxisX) return jqqint((side.anchor_x + 0.5) + along);
  return jqqint((side.anchor_y + 0.5) - along);
}

void visit_marks(VelState* s, const AxisSide& side, int ticks_per_step, MarkVisitor visit,
                 void* context) {
  const int k = side.log ? 1 : std::max(ticks_per_step, 1);
  const TickRange range = tick_range(side, k);
  if (range.cut) report_marks_cut(s, side.kind);
  for (std::int64_t i = range.first; i <= range.last; ++i) {
    visit(s, side, tick_at(side, k, i), i % k == 0, context);
  }
  if (side.log && ticks_per_step >= 1) visit_log_minor_marks(s, side, visit, context);
}

namespace {

// The ticks of an axis, collected and drawn a batch at a time: each tick
// is the line rvline would draw, in the direction it would draw it.
struct Ticks {
  static constexpr int kBatch = 256;
  int ends[kBatch][4];
  double x[2 * kBatch], y[2 * kBatch];
  int counts[kBatch];
  int n = 0;

  void add(VelState* s, int x1, int y1, int x2, int y2) {
    ends[n][0] = x1;
    ends[n][1] = y1;
    ends[n][2] = x2;
    ends[n][3] = y2;
    if (++n == kBatch) draw(s);
  }
  void draw(VelState* s) {
    if (n == 0) return;
    bool forward = take_directions(s, n);
    for (int i = 0; i < n; ++i, forward = !forward) {
      const int from = forward ? 0 : 2, to = 2 - from;
      x[2 * i] = ends[i][from];
      y[2 * i] = ends[i][from + 1];
      x[2 * i + 1] = ends[i][to];
      y[2 * i + 1] = ends[i][to + 1];
      counts[i] = 2;
    }
    qqlines(s, x, y, counts, n);
    n = 0;
  }
};

void draw_tick(VelState* s, const AxisSide& side, int at, bool major, void* context) {
  const AxesState& a = s->axes;
  const int length = major ? a.tick_major : a.tick_minor;
  Ticks& ticks = *static_cast<Ticks*>(context);
  if (side.kind == kAxisX) {
    ticks.add(s, at, side.anchor_y, at, side.anchor_y + length);
  } else {
    ticks.add(s, side.anchor_x, at, side.anchor_x + length, at);
  }
}

}  // namespace

void markx(VelState* s, const AxisSide& side) {
  const int k = s->axes.ticks[side.kind];
  if (k < 1) return;
  Ticks ticks;
  visit_marks(s, side, k, draw_tick, &ticks);
  ticks.draw(s);
}
