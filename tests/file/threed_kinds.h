// A page of a three-dimensional axis system for the device tests: the box
// with labelled axes and names, a dashed helix that leaves the box, and
// symbols in it.
#pragma once

#include <cmath>

#include "velmor.h"

inline void draw_threed_kinds() {
  static double x[300], y[300], z[300];
  for (int i = 0; i < 300; ++i) {
    x[i] = 1.2 * std::cos(i * 0.08);
    y[i] = 1.2 * std::sin(i * 0.08);
    z[i] = i * 0.01;
  }
  axspos(400, 1850);
  axslen(1900, 1600);
  box3d(2.0, 3.0, 1.5);
  view3d(-40.0, 20.0, 9.0);
  name("X axis", "X");
  name("Y axis", "Y");
  name("Z axis", "Z");
  graf3d(-1.0, 1.0, -1.0, 0.5, -1.5, 1.5, -1.5, 0.5, 0.0, 3.0, 0.0, 1.0);
  color("red");
  dash();
  curv3d(x, y, z, 300);
  solid();
  color("blue");
  for (int i = 0; i < 300; i += 25) sym3d(i % 17, x[i] / 2, y[i] / 2, z[i]);
  color("fore");
  endgrf();
}

// A box with logarithmic X and Z axes: labels as powers of ten, a grid at
// the Z decades and their multiples, a filled surface cut at the top and a
// curve straight in the logarithms.
inline void draw_log_threed_kinds() {
  static double x[8], y[6], z[48];
  for (int i = 0; i < 8; ++i) x[i] = std::pow(10.0, i * 3.0 / 7.0);
  for (int j = 0; j < 6; ++j) y[j] = j * 0.4;
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 8; ++i) z[i + 8 * j] = std::pow(10.0, 0.5 * i + 0.3 * j);
  axspos(400, 1850);
  axslen(1900, 1600);
  view3d(-40.0, 25.0, 9.0);
  scltyp("log", "XZ");
  graf3d(1.0, 1000.0, 1.0, 1.0, 0.0, 2.0, 0.0, 0.5, 1.0, 1e4, 1.0, 1.0);
  color("green");
  grid("all", "z");
  color("fore");
  surclr(x, 8, y, 6, z);
  const double cx[] = {1.0, 1000.0}, cy[] = {0.0, 2.0}, cz[] = {1e4, 1.0};
  color("red");
  curv3d(cx, cy, cz, 2);
  color("fore");
  endgrf();
  scltyp("lin", "XZ");
}
