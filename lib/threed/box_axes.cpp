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
#include "lib/threed/box_outline.h"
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

// The corner where each axis starts: X along a lower edge across Y, Y along
// a lower edge across X, Z up the vertical edge that lies furthest left in
// the picture. Seen from above, X and Y take the lower edges on the eye's
// side, which border the box's outline; seen from below, the floor lies
// within the outline with its near edges, and X and Y take its far ones.
int axis_corner(const VelState* s, int kind) {
  const ThreedState& t = s->threed;
  const bool below = face_seen(s, kAxisZ, false);
  const int front_y = (t.eye[1] > 0.0) != below ? 2 : 0;
  const int front_x = (t.eye[0] > 0.0) != below ? 1 : 0;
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
// axes' labels part at the corner they share; for Z the axis whose lower
// edge at Z's corner borders the side face the eye sees, so that Z's labels
// continue that edge (seen from above, the edge of X or Y); -1 for
// straight across the edge.
int label_axis(const VelState* s, int kind, int corner) {
  if (kind == kAxisX) return kAxisY;
  if (kind == kAxisY) return kAxisX;
  const ThreedState& t = s->threed;
  if ((corner & 2) == (t.eye[1] > 0.0 ? 2 : 0)) return kAxisX;
  if ((corner & 1) == (t.eye[0] > 0.0 ? 1 : 0)) return kAxisY;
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


void tick_at_value(VelState* s, const EdgeAxis& e, double v, int length) {
  const Point p = at_value(s, e, v);
  segment(s, p, beyond(p, e.out, std::abs(length)));
}

// The minor ticks of a logarithmic axis, placed as the 2-D log axis places
// them, with a decade as long as it is along the projected edge.
void draw_log_minor_ticks(VelState* s, const EdgeAxis& e, const AxisSide& side) {
  const Point a = at_value(s, e, e.begin), b = at_value(s, e, e.end);
  const double per_decade = std::hypot(b.x - a.x, b.y - a.y) / std::fabs(e.end - e.begin);
  struct Ticks {
    VelState* s;
    const EdgeAxis& e;
  } ticks{s, e};
  visit_log_minor_values(
      side, per_decade,
      [](double t, void* c) {
        const Ticks& k = *static_cast<Ticks*>(c);
        tick_at_value(k.s, k.e, t, k.s->axes.tick_minor);
      },
      &ticks);
}

// Ticks at the labels and between them; on a logarithmic axis the major
// ones at the labels alone and the minor ones at the decades' multiples.
void draw_ticks(VelState* s, const EdgeAxis& e) {
  const AxesState& a = s->axes;
  const int ticks = a.ticks[e.kind];
  if (ticks < 1) return;
  const AxisSide side = scaling_side(s, e.kind);
  const int k = side.log ? 1 : ticks;
  const TickRange range = tick_range(side, k);
  if (range.cut) report_marks_cut(s, e.kind);
  const double interval = e.step / k;
  for (std::int64_t i = range.first; i <= range.last; ++i) {
    tick_at_value(s, e, e.first + static_cast<double>(i) * interval,
                  i % k == 0 ? a.tick_major : a.tick_minor);
  }
  if (side.log) draw_log_minor_ticks(s, e, side);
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

// Labels closer than half the text height seem to run into each other.
double label_gap(const VelState* s) { return 0.5 * s->text.height; }

// Without the memory to keep a box, the names are not kept clear of that
// label: the plot loses the parting, nothing else.
void remember(LabelBoxes* boxes, const LabelBox& box) {
  try {
    boxes->push_back(box);
  } catch (const std::bad_alloc&) {
  }
}

// Where the labels and the name of one axis go.
struct AxisLayout {
  EdgeAxis edge;
  LabelRun run;
  LabelPlan plan;
  std::vector<char> keep;  // per label whether it is drawn; empty: all
  LabelBoxes kept;         // the boxes of the labels drawn
  BoxOutline outline;      // of the projected box, which the texts keep out of
  double shift;            // of the labels beyond their usual distance
  double reach;            // how far the labels reach beyond their line
  bool named;
  LabelBox name;
};

// The box moved along the axis' direction out of the box's outline: an edge
// that lies within the outline in the picture, as one seen end-on may,
// would otherwise have its labels drawn across the box.
LabelBox out_of_outline(const AxisLayout& l, const LabelBox& box) {
  const Point out = l.edge.out;
  const double d = distance_out_of(l.outline, box, out.x, out.y);
  return LabelBox{box.x0 + d * out.x, box.y0 + d * out.y, box.x1 + d * out.x, box.y1 + d * out.y};
}

// Label i of the axis and its box, which is width wide.
LabelBox place_label(VelState* s, const AxisLayout& l, int i, AxisLabel* label, int* width) {
  const int h = s->text.height;
  glabxy(s, l.plan, l.run.value(i), i, l.edge.kind, label);
  const int w = label_width(s, *label, h);
  *width = w;
  const EdgeAxis& e = l.edge;
  const double offset = label_offset(s->axes, e.kind) + l.shift;
  // The label stands at its coordinate along the edge, the decimal
  // logarithm of its value on a logarithmic axis.
  const Point at = beyond(at_value(s, e, l.run.first + i * l.run.step), e.out, offset);
  const Point corner = box_beyond(at, e.out, w, h);
  return out_of_outline(l, LabelBox{corner.x, corner.y, corner.x + w, corner.y + h});
}

// Which labels of the axis stay, parted from each other; without the memory
// for that, all of them.
void thin_axis_labels(VelState* s, AxisLayout* l) {
  try {
    LabelBoxes boxes;
    AxisLabel label;
    int w = 0;
    for (int i = 0; i <= l->run.last; ++i) boxes.push_back(place_label(s, *l, i, &label, &w));
    thin_labels(boxes, label_gap(s), &l->keep);
  } catch (const std::bad_alloc&) {
    l->keep.clear();
  }
}

bool kept(const AxisLayout& l, int i) {
  return l.keep.empty() || l.keep[static_cast<std::size_t>(i)] != 0;
}

// How much further out all labels of the axis go to keep clear of the
// labels of others: each step moves them by what the label furthest in
// still needs.
void part_from(VelState* s, AxisLayout* l, const LabelBoxes& others) {
  const Point out = l->edge.out;
  const double gap = label_gap(s);
  AxisLabel label;
  int w = 0;
  constexpr int kSteps = 8;
  for (int step = 0; step < kSteps; ++step) {
    double need = 0.0;
    for (int i = 0; i <= l->run.last; ++i) {
      const LabelBox box = place_label(s, *l, i, &label, &w);
      for (const LabelBox& other : others) {
        const LabelBox wide{other.x0 - gap, other.y0 - gap, other.x1 + gap, other.y1 + gap};
        need = std::max(need, distance_out_of(outline_of(wide), box, out.x, out.y));
      }
    }
    if (!(need > 0.0)) return;
    l->shift += need;
  }
}

// The labels of an axis, thinned where they would pile on each other; a
// label that would crowd one of avoid is left out as well. With others,
// the axis' labels move out beyond those.
void lay_out_labels(VelState* s, AxisLayout* l, const LabelBoxes& avoid,
                    const LabelBoxes* others) {
  l->reach = 0.0;
  l->shift = 0.0;
  const AxesState& a = s->axes;
  if (!labelled(a, l->edge.kind)) return;
  const EdgeAxis& e = l->edge;
  l->run = LabelRun{e.first, e.step, last_label_index(e.end, e.first, e.step),
                    s->threed.scale_log[e.kind] != 0};
  l->plan = plan_labels(s, e.kind, l->run);
  if (others != nullptr) part_from(s, l, *others);
  l->reach = l->shift;
  thin_axis_labels(s, l);
  const int h = s->text.height;
  AxisLabel label;
  int w = 0;
  for (int i = 0; i <= l->run.last; ++i) {
    if (!kept(*l, i)) continue;
    const LabelBox box = place_label(s, *l, i, &label, &w);
    if (std::any_of(avoid.begin(), avoid.end(),
                    [&](const LabelBox& other) { return boxes_meet(box, other, label_gap(s)); })) {
      if (!l->keep.empty()) l->keep[static_cast<std::size_t>(i)] = 0;
      continue;
    }
    remember(&l->kept, box);
    l->reach = std::max(l->reach, l->shift + std::fabs(e.out.x) * w + std::fabs(e.out.y) * h);
  }
}

void draw_labels(VelState* s, const AxisLayout& l) {
  const EdgeAxis& e = l.edge;
  if (!labelled(s->axes, e.kind)) return;
  if (labels_cut(e.end, e.first, e.step)) report_marks_cut(s, e.kind);
  AxisLabel label;
  int w = 0;
  for (int i = 0; i <= l.run.last; ++i) {
    if (!kept(l, i)) continue;
    const LabelBox box = place_label(s, l, i, &label, &w);
    draw_axis_label(s, label, jqqrnd(box.x0), jqqrnd(box.y0), s->text.height);
  }
}

// The box of the name at distance from the edge, centred on it:
// horizontal for X and Y, reading upwards for Z.
LabelBox name_box(VelState* s, const EdgeAxis& e, double distance) {
  const AxesState& a = s->axes;
  const int h = a.hname;
  const int w = text_width_at(s, a.axis_name[e.kind], h);
  const Point mid = beyond(at_value(s, e, 0.5 * (e.begin + e.end)), e.out, distance);
  const bool upwards = e.kind == kAxisZ;
  const double across = upwards ? h : w, along = upwards ? w : h;
  const Point corner = box_beyond(mid, e.out, across, along);
  return LabelBox{corner.x, corner.y, corner.x + across, corner.y + along};
}

bool meets_any(const LabelBox& box, const LabelBoxes& others, double gap) {
  return std::any_of(others.begin(), others.end(),
                     [&](const LabelBox& other) { return boxes_meet(box, other, gap); });
}

// The name beyond the labels; where it would meet a label or a name placed
// before, closer than half its height, it moves further out in steps of that.
void lay_out_name(VelState* s, AxisLayout* l, const LabelBoxes& labels, const LabelBoxes& names) {
  const AxesState& a = s->axes;
  const EdgeAxis& e = l->edge;
  l->named = trmlen(a.axis_name[e.kind]) != 0;
  if (!l->named) return;
  const double gap = 0.5 * a.hname;
  const double label_part = labelled(a, e.kind) ? std::abs(a.label_dist[e.kind]) + l->reach : 0.0;
  const int ticks = a.ticks[e.kind] != 0 ? std::abs(a.tick_major) : 0;
  const double first = ticks + label_part + std::abs(a.name_dist[e.kind]);
  constexpr int kMoves = 64;
  for (int move = 0; move <= kMoves; ++move) {
    l->name = out_of_outline(*l, name_box(s, e, first + move * gap));
    if (!meets_any(l->name, labels, gap) && !meets_any(l->name, names, gap)) return;
  }
  l->name = out_of_outline(*l, name_box(s, e, first));
}

void draw_name(VelState* s, const AxisLayout& l) {
  if (!l.named) return;
  const AxesState& a = s->axes;
  const int angle = l.edge.kind == kAxisZ ? 90 : 0;
  // Upwards text starts at the bottom of its column.
  const double y = angle == 90 ? l.name.y1 : l.name.y0;
  dtext(s, a.axis_name[l.edge.kind], jqqrnd(l.name.x0), jqqrnd(y), angle, a.hname);
}

// Whether the edge of X or Y runs within 15 degrees of Z's in the picture,
// as one seen nearly end-on does: its labels then stand in a column beside
// Z's.
bool alongside_z(const VelState* s, const EdgeAxis& e, const EdgeAxis& z) {
  const Point a = at_value(s, e, e.begin), b = at_value(s, e, e.end);
  const Point c = at_value(s, z, z.begin), d = at_value(s, z, z.end);
  const double u = std::hypot(b.x - a.x, b.y - a.y), v = std::hypot(d.x - c.x, d.y - c.y);
  if (!(u > 1e-9 && v > 1e-9)) return false;
  return std::fabs((b.x - a.x) * (d.x - c.x) + (b.y - a.y) * (d.y - c.y)) > 0.966 * u * v;
}

// X and Y are parted at their common corner by the directions of their
// labels; where those run nearly alike, as seen from about the floor's
// height, a Y label that meets an X label gives way to it. A Z label may
// still meet a label of the axis whose edge ends at Z's corner, and gives
// way to it. An axis whose edge runs alongside Z's
// takes its labels out beyond all others instead, Z's labels all staying.
// The names then keep clear of all labels and of each other.
void lay_out(VelState* s, AxisLayout layout[3]) {
  for (int kind = 0; kind < 3; ++kind) {
    layout[kind].edge = edge_axis(s, kind);
    layout[kind].outline = box_outline(s);
  }
  const bool alongside[2] = {alongside_z(s, layout[kAxisX].edge, layout[kAxisZ].edge),
                             alongside_z(s, layout[kAxisY].edge, layout[kAxisZ].edge)};
  LabelBoxes none, horizontal, labels, names;
  auto keep_boxes = [&](const AxisLayout& l, LabelBoxes* also) {
    for (const LabelBox& box : l.kept) {
      if (also != nullptr) remember(also, box);
      remember(&labels, box);
    }
  };
  for (const int kind : {kAxisX, kAxisY}) {
    if (alongside[kind]) continue;
    lay_out_labels(s, &layout[kind], horizontal, nullptr);
    keep_boxes(layout[kind], &horizontal);
  }
  lay_out_labels(s, &layout[kAxisZ], horizontal, nullptr);
  keep_boxes(layout[kAxisZ], nullptr);
  for (const int kind : {kAxisX, kAxisY}) {
    if (!alongside[kind]) continue;
    lay_out_labels(s, &layout[kind], none, &labels);
    keep_boxes(layout[kind], nullptr);
  }
  for (int kind = 0; kind < 3; ++kind) {
    lay_out_name(s, &layout[kind], labels, names);
    if (layout[kind].named) remember(&names, layout[kind].name);
  }
}

}  // namespace

AxisSide scaling_side(const VelState* s, int kind) {
  const ThreedState& t = s->threed;
  const double scaling[3][4] = {{t.xa, t.xe, t.xor_, t.xstp},
                                {t.ya, t.ye, t.yor, t.ystp},
                                {t.za, t.ze, t.zor, t.zstp}};
  const double* k = scaling[kind];
  return AxisSide{k[0], k[1], k[2], k[3], 2, 0, 0, 0, kind, t.scale_log[kind] != 0};
}

void draw_box_axes(VelState* s) {
  draw_edges(s);
  AxisLayout layout[3]{};
  lay_out(s, layout);
  for (const AxisLayout& l : layout) {
    draw_ticks(s, l.edge);
    draw_labels(s, l);
    draw_name(s, l);
    qqstrk(s);
  }
}

BoxAxesLayout box_axes_layout(VelState* s) {
  AxisLayout layout[3]{};
  lay_out(s, layout);
  BoxAxesLayout out;
  for (int kind = 0; kind < 3; ++kind) {
    const AxisLayout& l = layout[kind];
    for (int i = 0; i <= l.run.last && labelled(s->axes, kind); ++i) {
      if (kept(l, i)) out.label_index[kind].push_back(i);
    }
    const Point a = at_value(s, l.edge, l.edge.begin), b = at_value(s, l.edge, l.edge.end);
    const double edge[4] = {a.x, a.y, b.x, b.y};
    std::copy(edge, edge + 4, out.edge[kind]);
    out.out[kind][0] = l.edge.out.x;
    out.out[kind][1] = l.edge.out.y;
    out.labels[kind] = l.kept;
    out.named[kind] = l.named;
    out.name[kind] = l.name;
  }
  return out;
}
