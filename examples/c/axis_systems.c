/* Several axis systems on one page, here four of 1100 x 650 plot units.
 * axslen sets the axis lengths and axspos the lower left corner of the next
 * axis system, in plot units from the top left of the page (y downwards);
 * graf draws it and scales it to user coordinates; endgrf ends it, so that
 * the next one can begin. scltyp("log", "Y") makes the Y axes that follow
 * logarithmic: graf then takes values and a label step in decades. */
#include <math.h>
#include <velmor.h>

enum { kPoints = 150 };

static double x[kPoints], y[kPoints];

/* Starts the axis system whose lower left corner is (nx, ny). */
static void panel(int nx, int ny, const char* xname, const char* yname) {
  axslen(1100, 650);
  axspos(nx, ny);
  name(xname, "X");
  name(yname, "Y");
}

int main(void) {
  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();

  panel(300, 900, "phase [rad]", "sin");
  graf(0.0, 6.3, 0.0, 1.0, -1.0, 1.0, -1.0, 0.5);
  for (int i = 0; i < kPoints; ++i) {
    x[i] = i * 6.3 / (kPoints - 1);
    y[i] = sin(x[i]);
  }
  color("red");
  curve(x, y, kPoints);
  color("fore");
  endgrf();

  panel(1750, 900, "time [h]", "cells [1000]");
  graf(0.0, 12.0, 0.0, 3.0, 0.0, 50.0, 0.0, 25.0);
  for (int i = 0; i < kPoints; ++i) {
    x[i] = i * 12.0 / (kPoints - 1);
    y[i] = 50.0 / (1.0 + exp(-(x[i] - 6.0)));
  }
  color("blue");
  curve(x, y, kPoints);
  color("fore");
  endgrf();

  panel(300, 1850, "time [s]", "activity");
  scltyp("log", "Y");
  graf(0.0, 6.0, 0.0, 2.0, 1.0, 1000.0, 1.0, 1.0);
  for (int i = 0; i < kPoints; ++i) {
    x[i] = i * 6.0 / (kPoints - 1);
    y[i] = 1000.0 * exp(-x[i]);
  }
  color("magenta");
  curve(x, y, kPoints);
  color("fore");
  endgrf();
  scltyp("lin", "Y");

  panel(1750, 1850, "x", "measured");
  graf(0.0, 10.0, 0.0, 2.0, -1.0, 1.0, -1.0, 1.0);
  hsymbl(20);
  color("orange");
  for (int i = 0; i < 40; ++i) {
    const double xi = i * 0.25;
    rlsymb(21, xi, cos(xi) * exp(-xi / 5.0) + 0.1 * sin(7.3 * i));
  }
  color("fore");
  endgrf();
  velfin();
  return 0;
}
