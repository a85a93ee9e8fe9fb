// A page of the axis kinds for the device tests: a log-log axis system with
// labels as raised powers of ten in the stroke font and a grid at the
// minor ticks of X and the major ticks of both axes,
// and a linear one with powers of ten chosen by themselves, exponential
// labels and the caller's texts in a window font.
#pragma once

#include <cmath>

#include "velmor.h"

inline void draw_axis_kinds() {
  axslen(1200, 1100);
  axspos(350, 1500);
  scltyp("log", "xy");
  graf(1e-3, 1e5, 1e-3, 1.0, 1e-4, 10.0, 1e-4, 1.0);
  grid("minor", "x");
  color("red");
  grid("major", "xy");
  double x[100], y[100];
  for (int i = 0; i < 100; ++i) {
    x[i] = std::pow(10.0, -3.0 + 8.0 * i / 99.0);
    y[i] = 1.0 / (1.0 + x[i] * x[i] / 100.0);
  }
  color("blue");
  curve(x, y, 100);
  color("fore");
  endgrf();
  scltyp("lin", "xy");
  winfnt("Tahoma");
  axslen(1000, 1100);
  axspos(1850, 1500);
  labtxt("Jan|Feb|Mar|Apr", "x");
  labfmt("exp", "y");
  graf(0.0, 3.0, 0.0, 1.0, 0.0, 3e-6, 0.0, 1e-6);
  endgrf();
  labfmt("auto", "xy");
  axspos(1850, 1950);
  axslen(1000, 300);
  graf(0.0, 1e-6, 0.0, 2e-7, 0.0, 3e6, 0.0, 3e6);
  endgrf();
}
