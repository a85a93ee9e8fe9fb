// Symbols: drawing, and the scan-line filler of the filled ones.
#pragma once

struct VelState;

using SpanRoutine = void (*)(VelState* s, const double x[2], const double y[2]);

inline constexpr int kSymbolCount = 24;
// Most points of one symbol polyline, the closing point of the half circles included.
inline constexpr int kSymbolMaxPoints = 20;

void dsymbl(VelState* s, int n, int x, int y);
void gkwfa(VelState* s, int n, const double* x, const double* y, double spacing,
           int max_crossings, SpanRoutine span);
// gkwfa with the scan lines limited to band_lo <= y <= band_hi instead of
// the clipping window's rows (for polygons turned into another frame).
void gkwfa_band(VelState* s, int n, const double* x, const double* y, double spacing,
                int max_crossings, SpanRoutine span, double band_lo, double band_hi);

// Number of polylines of symbol n, 0 for a number outside 0..23.
int symbol_polyline_count(int n);
// Points of polyline k of symbol n in hundredths of the symbol height
// relative to the centre (y downwards); returns their number, 0 when none.
int symbol_polyline(int n, int k, int xs[kSymbolMaxPoints], int ys[kSymbolMaxPoints]);
// Whether symbol n is filled after it is outlined.
bool symbol_filled(int n);
