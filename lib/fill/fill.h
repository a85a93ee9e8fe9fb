// Filled areas as the rest of the library uses them.
#pragma once

#include <vector>

#include "lib/fill/fill_state.h"

struct VelState;

inline constexpr int kShadePatterns = 17;  // numbers 0..16 of shdpat
inline constexpr int kSolidPattern = 16;

// The pattern of shdpat number n; false (and no change) when n is not one.
bool shade_pattern(const VelState* s, int n, ShadePattern* out);

// Fills the polygon of n points (shifted plot coordinates) with the current
// pattern in the current colour: solid as a filled polygon, hatches as lines
// through the pipeline; both clipped to the clipping window.
void qqarea(VelState* s, const double* x, const double* y, int n);
// qqarea of a polygon the caller gives up (it may be changed).
void qqarea_vectors(VelState* s, std::vector<double>& x, std::vector<double>& y);
// qqarea of count polygons: sizes[k] points of polygon k, one after
// another in x and y.
void qqarea_polygons(VelState* s, const double* x, const double* y, const int* sizes, int count);

// Stores the defaults of the filled areas; called from resall.
void fill_defaults(VelState* s);
