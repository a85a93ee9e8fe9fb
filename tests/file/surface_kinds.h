// A page of the surfaces for the device tests: a hidden-line mesh with a
// hole over uneven coordinates in one box, and outlined coloured cells with
// the colour bar in another.
#pragma once

#include <cmath>

#include "velmor.h"

inline void draw_surface_kinds() {
  static double x[25], y[20], z[20][25];
  for (int i = 0; i < 25; ++i) x[i] = -2.0 + i * 4.0 / 24;
  for (int j = 0; j < 20; ++j) y[j] = -2.0 + 4.0 * (j * j) / 361.0;  // uneven
  for (int j = 0; j < 20; ++j)
    for (int i = 0; i < 25; ++i) z[j][i] = std::sin(x[i] * 1.5) * std::cos(y[j]);
  z[8][12] = NAN;
  axspos(150, 1700);
  axslen(1200, 1200);
  view3d(35.0, 30.0, 7.0);
  graf3d(-2.0, 2.0, -2.0, 1.0, -2.0, 2.0, -2.0, 1.0, -1.0, 1.0, -1.0, 0.5);
  color("blue");
  surmsh(x, 25, y, 20, &z[0][0]);
  color("fore");
  endgrf();
  axspos(1550, 1700);
  axslen(1100, 1200);
  view3d(-60.0, 40.0, 7.0);
  graf3d(-2.0, 2.0, -2.0, 1.0, -2.0, 2.0, -2.0, 1.0, -1.0, 1.0, -1.0, 0.5);
  zscale(-1.0, 1.0);
  surlin("on");
  surclr(x, 25, y, 20, &z[0][0]);
  clrbar(-1.0, 0.5);
  endgrf();
}
