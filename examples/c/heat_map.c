/* A heat map: a matrix drawn as cells in the colours of the colour table
 * over a range of values set with zscale, and the colour bar of that
 * range. Each pixel of the window takes the cell under its centre. */
#include <math.h>
#include <velmor.h>

enum { kNx = 40, kNy = 30 };

int main(void) {
  static double z[kNy][kNx];
  for (int j = 0; j < kNy; ++j)
    for (int i = 0; i < kNx; ++i)
      z[j][i] = sin(i * 0.25) * cos(j * 0.3) * (1.0 + j / 30.0);

  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  axslen(1800, 1400);
  name("column", "X");
  name("row", "Y");
  titlin("A heat map of 40 x 30 cells", 2);
  graf(0.0, 40.0, 0.0, 10.0, 0.0, 30.0, 0.0, 10.0);
  title();

  zscale(-2.0, 2.0);
  colimg(&z[0][0], kNx, kNy, 0.0, 40.0, 0.0, 30.0);
  clrbar(-2.0, 1.0);
  velfin();
  return 0;
}
