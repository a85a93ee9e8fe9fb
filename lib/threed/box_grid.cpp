// Grid lines of a three-dimensional axis system: at the ticks of its axes,
// across the faces of the box that lie behind what it holds.
#include <cmath>
#include <cstdint>

#include "lib/axes/axis_draw.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/threed/box_axes.h"
#include "lib/threed/projection.h"
#include "lib/threed/threed.h"

namespace {

// The side of axis k whose face the eye sees from inside: the one away
// from the eye (the floor when the eye lies above the box's middle).
double back_face(const ThreedState& t, int k) {
  return (t.eye[k] > 0.0 ? -0.5 : 0.5) * t.box_side[k];
}

// Whether a box coordinate of axis k lies on one of the box's two faces
// across k; tick values carry rounding, hence the tolerance.
bool on_box_end(const ThreedState& t, int k, double b) {
  return std::fabs(std::fabs(b) - 0.5 * t.box_side[k]) <= 1e-9 * t.box_side[k];
}

void segment3(VelState* s, const Vec3& a, const Vec3& b) {
  const Projected p = project_box(s, a), q = project_box(s, b);
  strtqq(s, p.x, p.y);
  connqq(s, q.x, q.y);
}

// The lines at box coordinate b of axis k, one on each back face across
// another axis, running along the third; a line on an edge that the box
// draws is left out, so that the grid does not cover it.
void lines_at(VelState* s, int k, double b) {
  const ThreedState& t = s->threed;
  if (on_box_end(t, k, b) && face_seen(s, k, b > 0.0)) return;
  for (int face = 0; face < 3; ++face) {
    if (face == k) continue;
    const int along = 3 - k - face;
    Vec3 from{}, to{};
    from.v[k] = to.v[k] = b;
    from.v[face] = to.v[face] = back_face(t, face);
    from.v[along] = -0.5 * t.box_side[along];
    to.v[along] = 0.5 * t.box_side[along];
    segment3(s, from, to);
  }
}

void lines_at_value(VelState* s, int k, double v) {
  const ThreedState& t = s->threed;
  lines_at(s, k, (v - scaling_side(s, k).begin) * t.box_per_user[k] - 0.5 * t.box_side[k]);
}

void log_minor_lines(VelState* s, int k, const AxisSide& side) {
  struct Lines {
    VelState* s;
    int k;
  } lines{s, k};
  // Where the minor ticks are: a decade as long as along the projected side.
  const Projected a = project_box(s, box_corner(s, 0)), b = project_box(s, box_corner(s, 1 << k));
  const double per_decade = std::hypot(b.x - a.x, b.y - a.y) / std::fabs(side.end - side.begin);
  visit_log_minor_values(
      side, per_decade,
      [](double t, void* c) {
        const Lines& l = *static_cast<Lines*>(c);
        lines_at_value(l.s, l.k, t);
      },
      &lines);
}

}  // namespace

void box_grid(VelState* s, bool major, bool minor, const bool named[3]) {
  for (int k = 0; k < 3; ++k) {
    if (!named[k]) continue;
    const AxisSide side = scaling_side(s, k);
    // On a logarithmic axis the major lines lie at the labels' decades and
    // the minor ones where its minor ticks are.
    const int per_step = side.log ? 1 : (s->axes.ticks[k] > 0 ? s->axes.ticks[k] : 1);
    const TickRange range = tick_range(side, per_step);
    if (range.cut) report_marks_cut(s, k);
    const double interval = side.step / per_step;
    for (std::int64_t i = range.first; i <= range.last; ++i) {
      if (!(i % per_step == 0 ? major : minor)) continue;
      lines_at_value(s, k, side.first + static_cast<double>(i) * interval);
    }
    if (side.log && minor) log_minor_lines(s, k, side);
  }
  qqstrk(s);
}
