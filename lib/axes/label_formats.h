// The texts of axis labels in their formats: fixed-point, exponential,
// powers of ten with a raised exponent, none, or the caller's own texts,
// with the number of decimals chosen so that neighbouring labels differ.
#pragma once

#include "lib/axes/number_labels.h"

struct VelState;

// Label formats of labfmt, in the order of its keyword list.
enum LabelFormat {
  kLabelAuto = 0,   // fixed-point for moderate values, else powers of ten
  kLabelFixed = 1,  // 12.5
  kLabelExp = 2,    // 1.25E+01
  kLabelPower = 3,  // 1.25 x 10 with the exponent 1 raised
  kLabelNone = 4,   // no labels
  kLabelText = 5,   // the caller's texts (labtxt)
};

// How the labels of one axis are written, decided once for the axis from
// all its label values.
struct LabelPlan {
  int format;    // a LabelFormat other than kLabelAuto
  int decimals;  // of the number or the mantissa; -1 = the fewest per label
  bool log;      // label values are powers of ten of the axis coordinate
};

// The labels of an axis: i = 0 .. last at the coordinate first + i step,
// which on a logarithmic axis is the decimal logarithm of the value.
struct LabelRun {
  double first, step;
  int last;
  bool log;
  double value(int i) const;
};

LabelPlan plan_labels(const VelState* s, int axis, const LabelRun& run);

// One label: head, then (when power is set) "10" with exponent raised after
// it, with a times sign between them when the head is not empty.
struct AxisLabel {
  char head[kLabelTextMax + 1];
  bool power;
  char exponent[16];
};

void glabxy(const VelState* s, const LabelPlan& plan, double value, int index, int axis,
            AxisLabel* label);

// The fewest decimals, up to limit, that write v exactly (give or take
// slack); limit when none do.
int exact_decimals(double v, int limit, double slack = 0.0);
