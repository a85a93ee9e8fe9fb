// Symbols: drawing, and the scan-line filler of the filled ones.
#pragma once

struct VelState;

using SpanRoutine = void (*)(VelState* s, const double x[2], const double y[2]);

void dsymbl(VelState* s, int n, int x, int y);
void gkwfa(VelState* s, int n, const double* x, const double* y, double spacing,
           int max_crossings, SpanRoutine span);
