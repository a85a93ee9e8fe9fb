// Number labels of the axes: fixed-point texts of label values and the
// width of the widest label of an axis; label_formats.h has the other
// formats.
#pragma once

struct VelState;

// Room for the fixed-point text of any double with up to 20 decimals: 309
// integer digits of the largest double, sign, point and decimals.
inline constexpr int kLabelTextMax = 340;

// An axis carries at most this many labels, and this many ticks, however
// small its step: beyond it the marks are far denser than the plot units
// of any page and drawing them would take unbounded time.
inline constexpr int kMaxMarks = 10000;

// Index of the last label of an axis from first to end in steps of step:
// labels are numbered 0 .. the result; -1 when there is none.
int last_label_index(double end, double first, double step);
// Whether the axis has more labels than kMaxMarks, of which only the first
// kMaxMarks are drawn.
bool labels_cut(double end, double first, double step);

// Length of the fixed-point text of v with nd decimals (nd is held to 0..20).
int flen(double v, int nd);
// Fixed-point text of v with nd decimals into text (capacity bytes, at
// least 1); a negative zero loses its sign. Returns the length stored.
int fcha(double v, int nd, char* text, int capacity);
// Decimal text of n without leading blanks; capacity at least 13.
// Returns the length.
int intcha(int n, char* text, int capacity);
// Width in plot units of the widest label of an axis (kAxisX...) at the
// current character height; 0 when the axis has no label. end, first and
// step are coordinates along the axis, logarithms on a logarithmic one.
int maxnuy(VelState* s, double end, double first, double step, int axis);
