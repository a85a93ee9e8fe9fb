/* Several axis systems on one page. axspos sets the lower left corner of
 * the next axis system in plot units (from the top left of the page, y
 * downwards); graf draws it and scales it to user coordinates; endgrf ends
 * it, so that the next one can begin. Every axis system here has the
 * default size of 1980 x 1400 plot units, so they overlap: each curve is
 * drawn in the scaling of its own axes. */
#include <math.h>
#include <velmor.h>

enum { kPoints = 150 };

int main(void) {
  double x[kPoints], y[kPoints];
  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  ax2grf(); /* axes on the lower and left sides only */

  /* Upper left: a sine over one period. */
  axspos(350, 1450);
  name("phase [rad]", "X");
  name("sin", "Y");
  graf(0.0, 6.3, 0.0, 1.0, -1.0, 1.0, -1.0, 0.5);
  for (int i = 0; i < kPoints; ++i) {
    x[i] = i * 6.3 / (kPoints - 1);
    y[i] = sin(x[i]);
  }
  color("red");
  curve(x, y, kPoints);
  color("fore");
  endgrf();

  /* Lower right: a growth curve in a scaling of its own. */
  ax2grf();
  axspos(900, 1880);
  name("time [h]", "X");
  name("cells [1000]", "Y");
  graf(0.0, 12.0, 0.0, 2.0, 0.0, 50.0, 0.0, 10.0);
  for (int i = 0; i < kPoints; ++i) {
    x[i] = i * 12.0 / (kPoints - 1);
    y[i] = 50.0 / (1.0 + exp(-(x[i] - 6.0)));
  }
  color("blue");
  curve(x, y, kPoints);
  color("fore");
  endgrf();
  velfin();
  return 0;
}
