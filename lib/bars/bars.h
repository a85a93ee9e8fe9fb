// Bar graphs and histograms as the rest of the library uses them.
#pragma once

#include "lib/bars/bar_state.h"

struct VelState;

// One bar in user coordinates: from value v0 to v1 across positions p0..p1
// (positions along X for upright bars, along Y for lying ones), filled with
// the current shading pattern and colour and outlined in the outline colour,
// clipped to the axis system. A bar with a corner that has no position on
// the axes (a NaN, a value off a logarithmic axis) is left out.
void draw_bar(VelState* s, double p0, double p1, double v0, double v1);

// Where a bar starting at value v stands: at v, or, when v is 0 or below on
// a logarithmic value axis, which cannot show it, at that axis's lower end.
double shown_base(const VelState* s, double v);

// Records the current colour and shading pattern as the next legend entry,
// as curve records its line.
void record_bar_legend(VelState* s);

// Stores the defaults of the bar graphs; called from resall.
void bar_defaults(VelState* s);
