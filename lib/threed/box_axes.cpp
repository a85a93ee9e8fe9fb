// The box of a three-dimensional axis system as graf3d draws it: the edges
// the eye sees, and the X, Y and Z axes on three of them with ticks, number
// labels and names, placed outwards from the projected box.
#include "lib/threed/box_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "common/convert.h"
#include "lib/axes/axis_draw.h"
#include "lib/axes/label_formats.h"
#include "lib/axes/number_labels.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "lib/draw/line.h"
#include "lib/text/text.h"
#include "lib/threed/projection.h"

namespace {

struct Point {
  double x, y;
};

// One axis on its edge: the box coordinates of the corner where it begins,
// the unit direction in the picture across it that points away from the
// box, and its scaling.
struct EdgeAxis {
  int kind;
  Vec3 from;
  double length;  // of the edge, in box units
  Point out;
  double begin, end, first, step;
};

Point plot_of(const Projected& p) { return Point{p.x, p.y}; }

// Where the value v of the axis lies in the picture: the perspective makes
// equal steps along the edge unequal in the picture, so each point of the
// edge is projected.
Point at_value(const VelState* s, const EdgeAxis& e, double v) {
  Vec3 b = e.from;
  b.v[e.kind] += (v - e.begin) / (e.end - e.begin) * e.length;
  return plot_of(project_box(s, b));
}

Point beyond(Point p, Point out, double d) { return Point{p.x + d * out.x, p.y + d * out.y}; }

void segment(VelState* s, Point a, Point b) {
  strtqq(s, a.x, a.y);
  connqq(s, b.x, b.y);
}

// The corner numbers of the edge of axis k that starts at corner c (which
// lies on the low side of k).
int edge_end(int c, int k) { return c | (1 << k); }

// Whether an edge borders a face the eye sees: edges of the far corner
// alone are hidden behind the box.
bool edge_seen(const VelState* s, int c, int k) {
  for (int j = 0; j < 3; ++j) {
    if (j == k) continue;
    if (face_seen(s, j, ((c >> j) & 1) != 0)) return true;
  }
  return false;
}

void draw_edges(VelState* s) {
  for (int k = 0; k < 3; ++k) {
    for (int c = 0; c < 8; ++c) {
      if ((c >> k) & 1) continue;
      if (!edge_seen(s, c, k)) continue;
      segment(s, plot_of(project_box(s, box_corner(s, c))),
              plot_of(project_box(s, box_corner(s, edge_end(c, k)))));
    }
  }
  qqstrk(s);
}

// The corner where each axis starts: X along the lower edge on the eye's
// side of Y, Y along the lower edge on the eye's side of X, Z up the
// vertical edge that lies furthest left in the picture.
int axis_corner(const VelState* s, int kind) {
  const ThreedState& t = s->threed;
  const int front_y = t.eye[1] > 0.0 ? 2 : 0;
  const int front_x = t.eye[0] > 0.0 ? 1 : 0;
  if (kind == kAxisX) return front_y;
  if (kind == kAxisY) return front_x;
  int best = 0;
  double left = INFINITY;
  for (int c = 0; c < 4; ++c) {
    const double x = project_box(s, box_corner(s, c)).x;
    if (x < left) {
      left = x;
      best = c;
    }
  }
  return best;
}

// Across the projected edge, away from the projected centre of the box; an
// edge seen end-on takes its labels below (X, Y) or left of it (Z).
Point perpendicular_out(const VelState* s, int kind, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  if (!(length > 1e-9)) return kind == kAxisZ ? Point{-1.0, 0.0} : Point{0.0, 1.0};
  Point n{-dy / length, dx / length};
  const Point centre = plot_of(project_box(s, Vec3{{0.0, 0.0, 0.0}}));
  const double side = n.x * (0.5 * (a.x + b.x) - centre.x) + n.y * (0.5 * (a.y + b.y) - centre.y);
  if (side < 0.0) n = Point{-n.x, -n.y};
  return n;
}

// The horizontal box axis along which the ticks and labels of an axis
// point away from the box: for X and Y the other one, so that the two
// axes' labels part at the corner they share; for Z the axis whose edge
// ends at Z's corner, so that Z's labels continue that edge; -1 for
// straight across the edge.
int label_axis(const VelState* s, int kind, int corner) {
  if (kind == kAxisX) return kAxisY;
  if (kind == kAxisY) return kAxisX;
  // The X edge holds the corners of its Y side, the Y edge those of its X side.
  if ((corner & 2) == (axis_corner(s, kAxisX) & 2)) return kAxisX;
  if ((corner & 1) == (axis_corner(s, kAxisY) & 1)) return kAxisY;
  return -1;
}

// Away from the box along label_axis, as the picture shows it; where that
// direction lies within 30 degrees of the edge's own, straight across it.
Point outward(const VelState* s, int kind, int corner, Point a, Point b) {
  const Point across = perpendicular_out(s, kind, a, b);
  const int other = label_axis(s, kind, corner);
  if (other < 0) return across;
  const ThreedState& t = s->threed;
  Vec3 mid = box_corner(s, corner);
  mid.v[kind] = 0.0;
  Vec3 away = mid;
  away.v[other] += (mid.v[other] > 0.0 ? 0.1 : -0.1) * t.box_side[other];
  const Point p = plot_of(project_box(s, mid)), q = plot_of(project_box(s, away));
  const double length = std::hypot(q.x - p.x, q.y - p.y);
  if (!(length > 1e-9)) return across;
  const Point d{(q.x - p.x) / length, (q.y - p.y) / length};
  if (d.x * across.x + d.y * across.y < 0.5) return across;
  return d;
}

EdgeAxis edge_axis(const VelState* s, int kind) {
  const ThreedState& t = s->threed;
  const int c = axis_corner(s, kind);
  const Point a = plot_of(project_box(s, box_corner(s, c)));
  const Point b = plot_of(project_box(s, box_corner(s, edge_end(c, kind))));
  const AxisSide k = scaling_side(s, kind);
  return EdgeAxis{kind,    box_corner(s, c), t.box_side[kind], outward(s, kind, c, a, b),
                  k.begin, k.end,            k.first,          k.step};
}


void draw_ticks(VelState* s, const EdgeAxis& e) {
  const AxesState& a = s->axes;
  const int k = a.ticks[e.kind];
  if (k < 1) return;
  const TickRange range = tick_range(scaling_side(s, e.kind), k);
  if (range.cut) report_marks_cut(s, e.kind);
  const double interval = e.step / k;
  for (std::int64_t i = range.first; i <= range.last; ++i) {
    const Point p = at_value(s, e, e.first + static_cast<double>(i) * interval);
    const int length = i % k == 0 ? a.tick_major : a.tick_minor;
    segment(s, p, beyond(p, e.out, std::abs(length)));
  }
}

// Distance from the edge to the labels: the label distance beyond the
// major ticks.
double label_offset(const AxesState& a, int kind) {
  const int ticks = a.ticks[kind] != 0 ? std::abs(a.tick_major) : 0;
  return ticks + std::abs(a.label_dist[kind]);
}

// Upper left corner of a w x h text box that lies beyond p in the
// direction out, its nearest side touching p's line across out.
Point box_beyond(Point p, Point out, double w, double h) {
  const double reach = 0.5 * (std::fabs(out.x) * w + std::fabs(out.y) * h);
  const Point centre = beyond(p, out, reach);
  return Point{centre.x - 0.5 * w, centre.y - 0.5 * h};
}

// A label's place on the page, [x0, x1] x [y0, y1] in plot units.
struct LabelBox {
  double x0, y0, x1, y1;
};

// Whether two labels come closer than half the text height: closer and
// the digits seem to run into each other.
bool crowded(const LabelBox& a, const LabelBox& b, double h) {
  const double gap = 0.5 * h;
  return a.x0 < b.x1 + gap && b.x0 < a.x1 + gap && a.y0 < b.y1 + gap && b.y0 < a.y1 + gap;
}

// The labels of X and Y, which the Z labels keep clear of.
using LabelBoxes = std::vector<LabelBox>;

// Without the memory to keep a box, the Z labels are not kept clear of that
// label: the plot loses the parting, nothing else.
void remember(LabelBoxes* boxes, const LabelBox& box) {
  try {
    boxes->push_back(box);
  } catch (const std::bad_alloc&) {
  }
}

// Draws the labels and returns how far they reach beyond their line. A
// label that would crowd one of avoid is left out; the boxes of those
// drawn are added to drawn.
double draw_labels(VelState* s, const EdgeAxis& e, const LabelBoxes& avoid, LabelBoxes* drawn) {
  const AxesState& a = s->axes;
  if (!labelled(a, e.kind)) return 0.0;
  const int h = s->text.height;
  const LabelRun run{e.first, e.step, last_label_index(e.end, e.first, e.step), false};
  const LabelPlan plan = plan_labels(s, e.kind, run);
  if (labels_cut(e.end, e.first, e.step)) report_marks_cut(s, e.kind);
  const double offset = label_offset(a, e.kind);
  double reach = 0.0;
  AxisLabel label;
  for (int i = 0; i <= run.last; ++i) {
    glabxy(s, plan, run.value(i), i, e.kind, &label);
    const int w = label_width(s, label, h);
    const Point at = beyond(at_value(s, e, run.value(i)), e.out, offset);
    const Point corner = box_beyond(at, e.out, w, h);
    const LabelBox box{corner.x, corner.y, corner.x + w, corner.y + h};
    if (std::any_of(avoid.begin(), avoid.end(),
                    [&](const LabelBox& other) { return crowded(box, other, h); })) {
      continue;
    }
    draw_axis_label(s, label, jqqrnd(corner.x), jqqrnd(corner.y), h);
    if (drawn != nullptr) remember(drawn, box);
    reach = std::max(reach, std::fabs(e.out.x) * w + std::fabs(e.out.y) * h);
  }
  return reach;
}

// The name beyond the labels, centred on the edge: horizontal for X and Y,
// reading upwards for Z.
void draw_name(VelState* s, const EdgeAxis& e, double label_reach) {
  const AxesState& a = s->axes;
  const char* text = a.axis_name[e.kind];
  if (trmlen(text) == 0) return;
  const int h = a.hname;
  const int w = text_width_at(s, text, h);
  const double labels = labelled(a, e.kind) ? std::abs(a.label_dist[e.kind]) + label_reach : 0.0;
  const int ticks = a.ticks[e.kind] != 0 ? std::abs(a.tick_major) : 0;
  const double distance = ticks + labels + std::abs(a.name_dist[e.kind]);
  const Point mid = beyond(at_value(s, e, 0.5 * (e.begin + e.end)), e.out, distance);
  if (e.kind == kAxisZ) {
    // The upwards text occupies h across and w along; (x, y) is where it
    // starts, at the bottom of its column.
    const Point corner = box_beyond(mid, e.out, h, w);
    dtext(s, text, jqqrnd(corner.x), jqqrnd(corner.y + w), 90, h);
    return;
  }
  const Point corner = box_beyond(mid, e.out, w, h);
  dtext(s, text, jqqrnd(corner.x), jqqrnd(corner.y), 0, h);
}

void draw_axis(VelState* s, int kind, const LabelBoxes& avoid, LabelBoxes* drawn) {
  const EdgeAxis e = edge_axis(s, kind);
  draw_ticks(s, e);
  const double reach = draw_labels(s, e, avoid, drawn);
  draw_name(s, e, reach);
  qqstrk(s);
}

}  // namespace

AxisSide scaling_side(const VelState* s, int kind) {
  const ThreedState& t = s->threed;
  const double scaling[3][4] = {{t.xa, t.xe, t.xor_, t.xstp},
                                {t.ya, t.ye, t.yor, t.ystp},
                                {t.za, t.ze, t.zor, t.zstp}};
  const double* k = scaling[kind];
  return AxisSide{k[0], k[1], k[2], k[3], 2, 0, 0, 0, kind, false};
}

void draw_box_axes(VelState* s) {
  draw_edges(s);
  // X and Y are parted at their common corner by the directions of their
  // labels; a Z label may still meet a label of the axis whose edge ends at
  // Z's corner, and gives way to it.
  LabelBoxes horizontal;
  draw_axis(s, kAxisX, {}, &horizontal);
  draw_axis(s, kAxisY, {}, &horizontal);
  draw_axis(s, kAxisZ, horizontal, nullptr);
}
