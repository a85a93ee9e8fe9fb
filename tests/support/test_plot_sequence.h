// The test program's whole plot, without its pauses, through the plain
// entry points: the labelled axis system in window fonts, the title, the
// symbols, the curve, the segments and the legend. The pieces serve tests
// and benchmarks that need only part of the plot; draw() is all of it, and
// the caller looks at the picture before velfin.
#pragma once

#include <cmath>
#include <cstring>

#include "velmor.h"

namespace test_plot {

constexpr int kPoints = 100;
constexpr int kLegendLines = 3;
constexpr int kLegendChars = 21;

// The page before velini: an 800 x 600 window at (50, 50), reversed colours,
// no backing store.
inline void page_settings() {
  metafl("xwin");
  scrmod("reverse");
  x11mod("nostore");
  window(50, 50, 800, 600);
}

inline void open_page() {
  page_settings();
  velini();
}

// Everything the axis system needs before its graf: the names in Tahoma,
// five ticks on Y, the tick lengths and the position.
inline void axis_settings() {
  ax2grf();
  hname(40);
  name("Osa X", "X");
  name("Osa Y", "Y");
  winfnt("Tahoma");
  ticks(5, "Y");
  ticlen(30, 15);
  axspos(300, 1800);
}

inline void axis_system() { graf(0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5); }

inline void title_line() {
  chacod("iso2");
  winfnt("Cambria");
  htitle(50);
  titlin("Test z\xE1kladn\xED" "ch procedur", 3);
  title();
}

// The orange sin(x) symbols, the green cos(x) curve and the magenta
// 0.3 sin(x) + 0.7 cos(x) drawn as single segments.
inline void data() {
  double x[kPoints];
  double y[kPoints];
  double y2[kPoints];
  for (int i = 0; i < kPoints; ++i) x[i] = (i + 1) * 0.1;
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
}

// The three entries and their patterns in `lines`, which legini set up, the
// box's upper left corner at (nx, ny); the current colour is white
// afterwards, the legend's text colour.
inline void legend_entries(char* lines, int nx, int ny) {
  leglin(lines, "sin(x)", 1);
  leglin(lines, "cos(x)", 2);
  leglin(lines, "0.3*sin(x)+0.7*cos(x)", 3);
  legtit("");
  frmclr(256);
  legpos(nx, ny);
  color("orange");
  legpat(-1, 5, 3, -1, -1, 1);
  setrgb(0.4, 0.8, 0.3);
  legpat(0, 5, -1, -1, -1, 2);
  color("magenta");
  legpat(0, 5, -1, -1, -1, 3);
  color("white");
}

// The legend of the test plot in `lines` (at least kLegendLines *
// kLegendChars characters): its text height, spacing and font, and its
// entries with the box at (nx, ny).
inline void legend_definition(char* lines, int nx, int ny) {
  legini(lines, kLegendLines, kLegendChars);
  height(30);
  linesp(2.5);
  winfnt("Arial Narrow");
  legend_entries(lines, nx, ny);
}

// Everything the test program draws after velini.
inline void plot() {
  char legend_lines[kLegendLines * kLegendChars];
  std::memset(legend_lines, ' ', sizeof legend_lines);
  axis_settings();
  axis_system();
  title_line();
  data();
  legend_definition(legend_lines, nxposn(10.1), nyposn(1.1));
  legend(legend_lines, kLegendLines);
}

inline void draw() {
  open_page();
  plot();
  sendbf();
}

}  // namespace test_plot
