// Curves, primitives in user coordinates and the title, as the rest of the
// library uses them.
#pragma once

struct AxesState;
struct VelState;

// Writes one line to the message stream for every point of the n points
// (x[i], y[i]) that lies outside the scaling of the axis system. The points
// are not changed and are drawn all the same.
void chkscl(VelState* s, const double* x, const double* y, int n);

// Records the current line attributes of a curve as legend line
// legend_curve_no, unless the legend patterns were set by the caller.
void slegnd(VelState* s);

// Moves on to the next legend line after a curve or a bar graph; held at the
// largest number instead of overflowing.
void advance_legend_number(AxesState& a);

// Stores the defaults of curves and the title; called from axes_defaults.
void curve_title_defaults(VelState* s);
