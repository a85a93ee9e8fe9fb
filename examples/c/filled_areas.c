/* Filled areas: the area under a curve down to a base line in a solid
 * colour, the band between two curves hatched, and a legend whose samples
 * show the fills. fillbs and fillcv fill with the pattern chosen by shdpat
 * (or mypat) and stay inside the axis system. */
#include <math.h>
#include <velmor.h>

enum { kPoints = 300, kLines = 2, kLineLength = 16 };

int main(void) {
  double x[kPoints], y[kPoints], lower[kPoints], upper[kPoints];
  char cbuf[kLines * kLineLength];
  for (int i = 0; i < kPoints; ++i) {
    x[i] = i * 10.0 / (kPoints - 1);
    y[i] = 0.6 * sin(x[i]) * exp(-x[i] / 8.0);
    lower[i] = 0.5 + 0.2 * cos(x[i]);
    upper[i] = lower[i] + 0.15 + 0.1 * sin(2.0 * x[i]);
  }

  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  name("x", "X");
  name("y", "Y");
  titlin("Filled areas", 2);
  graf(0.0, 10.0, 0.0, 2.0, -1.0, 1.0, -1.0, 0.5);
  title();

  color("blue");
  shdpat(16); /* solid */
  fillbs(x, y, kPoints, 0.0);
  color("red");
  shdpat(3); /* crossed hatches at 45 and 135 degrees */
  fillcv(x, lower, kPoints, x, upper, kPoints);
  curve(x, lower, kPoints);
  curve(x, upper, kPoints);

  color("fore");
  legini(cbuf, kLines, kLineLength);
  leglin(cbuf, "damped wave", 1);
  leglin(cbuf, "band", 2);
  legpat(-1, 1, -1, intrgb(0.0, 0.0, 1.0), 16, 1);
  legpat(-1, 1, -1, intrgb(1.0, 0.0, 0.0), 3, 2);
  legend(cbuf, 5);
  velfin();
  return 0;
}
