// Drawing one side of an axis system: the axis line, ticks, number labels
// and the axis name, and where each of them lies.
#pragma once

#include <cstdint>

struct VelState;
struct AxesState;

// One side as graf hands it over. The side value is 0 for the lower X and
// the right Y axis and 1 for the left Y and the upper X axis; the anchor is
// where the axis starts; kind is kAxisX or kAxisY.
struct AxisSide {
  double begin, end, first, step;
  int length;
  int side_value;
  int anchor_x, anchor_y;
  int kind;
  // Logarithmic: begin, end and first are decimal logarithms of the values
  // and step is in decades.
  bool log = false;
};

// Plot units per user unit along the side's axis.
inline double plot_per_user(const AxisSide& side) {
  return (side.length - 1) / (side.end - side.begin);
}

// The lower X (kind kAxisX) or the left Y side of the current axis system,
// as graf draws it.
AxisSide current_side(const VelState* s, int kind);

// Applies (mode 0) or undoes (mode 1) what the side number 1..4 draws of
// its axis.
void sgrafp(VelState* s, int side_number, int mode);
// Gives the distances and tick lengths the sign that points away from the
// axis system; settic(s, 0, 0) makes them positive again.
void settic(VelState* s, int side_value, int tick_side);
void daxis(VelState* s, const AxisSide& side);
void markx(VelState* s, const AxisSide& side);
// Whether the axis carries labels.
bool labelled(const AxesState& a, int axis);
// Draws the labels; returns their extent across the axis.
int labelx(VelState* s, const AxisSide& side);
void namex(VelState* s, const AxisSide& side, int extent);
// Width of a text at character height h, which is put back afterwards.
int text_width_at(VelState* s, const char* text, int h);
struct AxisLabel;
// Width of one label at height h, and the label drawn with its upper left
// corner at (x, y), for axes that place their labels themselves.
int label_width(VelState* s, const AxisLabel& label, int h);
void draw_axis_label(VelState* s, const AxisLabel& label, int x, int y, int h);
// Draws one tick, alternately from its first and from its second point.
void rvline(VelState* s, int x1, int y1, int x2, int y2);

// Ticks are numbered from the first label: tick i lies at first + i times
// the tick interval, for i = first .. last (none when last < first).
struct TickRange {
  std::int64_t first, last;
  bool cut;  // the axis has more than kMaxMarks ticks; the first of them are drawn
};
TickRange tick_range(const AxisSide& side, int ticks_per_step);
// Position of tick i along the axis: x on an X axis, y on a Y axis.
int tick_at(const AxisSide& side, int ticks_per_step, std::int64_t i);

// Says once per axis system and axis that the axis has more labels or ticks
// than are drawn (the first kMaxMarks of each).
void report_marks_cut(VelState* s, int axis);

// Position of the axis coordinate t along the axis, where per_user is the
// side's plot_per_user (worked out once for many positions).
int axis_position(const AxisSide& side, double t, double per_user);

// Visits the ticks of a side in the order they are drawn, major ones and,
// unless the tick count is below 1, minor ones: on a linear axis
// ticks_per_step - 1 minor ticks between labels; on a logarithmic one the
// multiples 2 to 9 of each decade when labels are a decade apart, else the
// decades between labels.
using MarkVisitor = void (*)(VelState* s, const AxisSide& side, int position, bool major,
                             void* context);
void visit_marks(VelState* s, const AxisSide& side, int ticks_per_step, MarkVisitor visit,
                 void* context);
void visit_log_minor_marks(VelState* s, const AxisSide& side, MarkVisitor visit, void* context);
// The axis coordinates of those minor ticks of a logarithmic side, where a
// decade takes per_decade plot units, for axes that place ticks themselves.
using LogMarkVisitor = void (*)(double t, void* context);
void visit_log_minor_values(const AxisSide& side, double per_decade, LogMarkVisitor visit,
                            void* context);

// The label step in decades of a logarithmic side: the caller's step as a
// whole number of decades, at least 1, raised to 2, 5, 10, 20, 50 ...
// decades until the labels do not crowd.
double decade_step(VelState* s, const AxisSide& side);

// Upper left corners of texts, at the signed distances settic gave.
struct TextCorner {
  int x, y;
};
TextCorner label_corner(const VelState* s, const AxisSide& side, double value, int width,
                        int height);
TextCorner name_corner(const VelState* s, const AxisSide& side, int extent, int width);
