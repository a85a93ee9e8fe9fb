// A page of the everyday plot kinds for the device tests: wide lines, a
// solid and two hatched areas between curves, a curve with markers, error
// bars both ways, a hatched polygon and a legend with a shaded sample.
#pragma once

#include <cmath>

#include "velmor.h"

inline void draw_plot_kinds() {
  static char buffer[2 * 12];
  axspos(300, 1800);
  graf(0.0, 10.0, 0.0, 2.0, -1.0, 1.0, -1.0, 0.5);
  double x[60], y[60], y2[60], e[60];
  for (int i = 0; i < 60; ++i) {
    x[i] = i / 6.0;
    y[i] = std::sin(x[i]);
    y2[i] = 0.5 * std::cos(x[i]);
    e[i] = 0.1 + 0.05 * std::cos(3 * x[i]);
  }
  color("blue");
  fillbs(x, y, 60, 0.0);
  color("red");
  shdpat(3);
  fillcv(x, y, 60, x, y2, 60);
  mypat(30, 50, 1);
  const double px[] = {2400, 2800, 2700, 2450}, py[] = {300, 350, 700, 600};
  penwid(8);
  color("green");
  crvmrk(16, 6, "line");
  curve(x, y2, 60);
  penwid(4);
  color("fore");
  errcap(30);
  errbar(x, y, e, e, 60);
  errhbr(x + 30, y + 30, e, e, 10);
  dareaf(px, py, 4);
  legini(buffer, 2, 12);
  leglin(buffer, "hatched", 1);
  leglin(buffer, "markers", 2);
  legpat(-1, 1, -1, -1, 13, 1);
  legpat(0, 1, 16, -1, -1, 2);
  legpos(2350, 900);
  legend(buffer, 1);
  endgrf();
}
