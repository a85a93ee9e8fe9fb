// A page of the plot kinds of grids for the device tests: a colour image
// of 24 x 16 cells with a hole, filled contours with labelled lines over
// them, and the colour bar.
#pragma once

#include <cmath>

#include "velmor.h"

// Image cells of 10 x 0.25 user units in the left part of the axis system.
inline constexpr int kGridImageNx = 24, kGridImageNy = 16;

inline void draw_grid_kinds() {
  static double image[kGridImageNy][kGridImageNx];
  for (int j = 0; j < kGridImageNy; ++j)
    for (int i = 0; i < kGridImageNx; ++i) image[j][i] = std::sin(i * 0.3) + std::cos(j * 0.4);
  image[5][7] = NAN;
  static double x[41], y[31], z[31][41];
  for (int i = 0; i < 41; ++i) x[i] = 5.0 + i * 0.125;
  for (int j = 0; j < 31; ++j) y[j] = -2.0 + j * (j < 15 ? 0.1 : 0.2);  // uneven
  for (int j = 0; j < 31; ++j)
    for (int i = 0; i < 41; ++i)
      z[j][i] = std::sin(x[i] * 1.3) * std::cos(y[j] * 1.7) + 0.1 * x[i];
  const double levels[] = {-0.4, 0.0, 0.3, 0.6, 0.9, 1.2, 1.6};
  axspos(300, 1800);
  axslen(1900, 1400);
  graf(0.0, 10.0, 0.0, 2.0, -2.0, 2.0, -2.0, 1.0);
  colimg(&image[0][0], kGridImageNx, kGridImageNy, 0.0, 4.8, -2.0, 2.0);
  confil(x, 41, y, 31, &z[0][0], levels, 7);
  conlab("levels");
  conlin(x, 41, y, 31, &z[0][0], levels, 7);
  clrbar(-0.4, 0.4);
  endgrf();
}
