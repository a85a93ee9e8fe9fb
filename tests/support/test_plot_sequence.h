// The test program's whole plot, without its pauses, through the plain
// entry points: the labelled axis system in window fonts, the title, the
// symbols, the curve, the segments and the legend. The caller looks at the
// picture before velfin.
#pragma once

#include <cmath>

#include "velmor.h"

namespace test_plot {

constexpr int kPoints = 100;

inline void draw() {
  double x[kPoints];
  double y[kPoints];
  double y2[kPoints];
  char legend_lines[3 * 21];
  for (int i = 0; i < kPoints; ++i) x[i] = (i + 1) * 0.1;

  metafl("xwin");
  scrmod("reverse");
  x11mod("nostore");
  window(50, 50, 800, 600);
  velini();

  ax2grf();
  hname(40);
  name("Osa X", "X");
  name("Osa Y", "Y");
  winfnt("Tahoma");
  ticks(5, "Y");
  ticlen(30, 15);
  axspos(300, 1800);
  graf(0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5);

  chacod("iso2");
  winfnt("Cambria");
  htitle(50);
  titlin("Test z\xE1kladn\xED" "ch procedur", 3);
  title();

  hsymbl(24);
  color("orange");
  for (int i = 0; i < kPoints; ++i) rlsymb(3, x[i], std::sin(x[i]));
  setrgb(0.4, 0.8, 0.3);
  for (int i = 0; i < kPoints; ++i) y2[i] = std::cos(x[i]);
  curve(x, y2, kPoints);
  color("magenta");
  for (int i = 0; i < kPoints; ++i)
    y[i] = std::sin(x[i]) * static_cast<double>(0.3F) + std::cos(x[i]) * static_cast<double>(0.7F);
  for (int i = 0; i + 1 < kPoints; ++i) rline(x[i], y[i], x[i + 1], y[i + 1]);

  legini(legend_lines, 3, 21);
  height(30);
  linesp(2.5);
  winfnt("Arial Narrow");
  leglin(legend_lines, "sin(x)", 1);
  leglin(legend_lines, "cos(x)", 2);
  leglin(legend_lines, "0.3*sin(x)+0.7*cos(x)", 3);
  legtit("");
  frmclr(256);
  legpos(nxposn(10.1), nyposn(1.1));
  color("orange");
  legpat(-1, 5, 3, -1, -1, 1);
  setrgb(0.4, 0.8, 0.3);
  legpat(0, 5, -1, -1, -1, 2);
  color("magenta");
  legpat(0, 5, -1, -1, -1, 3);
  color("white");
  legend(legend_lines, 3);
  sendbf();
}

}  // namespace test_plot
