// A page of bar graphs and histograms for the device tests: upright bars
// side by side in a solid colour and a hatch, outlined; a stack of a
// crossed pattern and a solid part; a bar past the axis system's top (cut)
// and one with a NaN (left out); a legend of shaded samples only; and,
// lying along X, a histogram of uneven bins as bars with its step outline
// over equal bins of the same values.
#pragma once

#include <cmath>

#include "velmor.h"

inline void draw_bar_kinds() {
  static char buffer[4 * 8];
  const double pos[] = {1.0, 2.0, 3.0}, north[] = {3.5, 6.0, 12.0}, south[] = {2.0, NAN, 5.5};
  const double at[] = {4.2}, zero[] = {0.0}, low[] = {4.0}, high[] = {7.5};
  // The legend is started first: the bars' calls record its entries
  // whatever an earlier plot set with legpat.
  legini(buffer, 4, 8);
  axslen(1200, 1400);
  axspos(300, 1800);
  graf(0.0, 5.0, 0.0, 1.0, 0.0, 10.0, 0.0, 2.0);
  barwth(0.8);
  bargrp(2, 0.1);
  barout(intrgb(0.0, 0.0, 0.0));
  color("red");
  shdpat(16);
  barbas(pos, north, 3, 0.0);
  color("green");
  shdpat(5);
  barbas(pos, south, 3, 0.0);
  bargrp(1, 0.0);
  barwth(0.5);
  color("blue");
  mypat(30, 20, 1);
  barrng(at, zero, low, 1);
  color("cyan");
  shdpat(16);
  barrng(at, low, high, 1);
  color("fore");
  leglin(buffer, "north", 1);
  leglin(buffer, "south", 2);
  leglin(buffer, "stack", 3);
  leglin(buffer, "top", 4);
  legend(buffer, 8);
  endgrf();

  static double samples[3000];
  for (int i = 0; i < 3000; ++i) {
    double sum = 0.0;
    for (int k = 1; k <= 6; ++k) sum += std::fmod(i * (0.6180339887 * k) + 0.37 * k, 1.0);
    samples[i] = sum - 3.0;
  }
  const double edges[] = {-3.0, -1.5, -1.0, -0.5, -0.25, 0.0, 0.25, 0.5, 1.0, 1.5, 3.0};
  double counts[24];
  axslen(1000, 1400);
  axspos(1800, 1800);
  barori("horizontal");
  graf(0.0, 1000.0, 0.0, 250.0, -3.0, 3.0, -3.0, 1.0);
  color("orange");
  shdpat(16);
  histog(samples, 3000, edges, 10, counts);
  color("fore");
  hstmod("steps");
  histbn(samples, 3000, -3.0, 3.0, 24, counts);
  hstmod("bars");
  barori("vertical");
  endgrf();
}
