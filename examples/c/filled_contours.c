/* Filled contours: the regions between consecutive levels in colours of
 * the colour table, the lines of the same levels over them, and a colour
 * bar beside the axis system with its own labelled axis. */
#include <math.h>
#include <velmor.h>

enum { kNx = 61, kNy = 61, kLevels = 11 };

int main(void) {
  static double z[kNy][kNx];
  double x[kNx], y[kNy], levels[kLevels];
  for (int i = 0; i < kNx; ++i) x[i] = i * 0.05 - 1.5;
  for (int j = 0; j < kNy; ++j) y[j] = j * 0.05 - 1.5;
  for (int j = 0; j < kNy; ++j)
    for (int i = 0; i < kNx; ++i)
      z[j][i] = exp(-(x[i] * x[i] + y[j] * y[j])) - 0.8 * exp(-4.0 * ((x[i] - 0.8) * (x[i] - 0.8) + (y[j] + 0.6) * (y[j] + 0.6)));
  for (int k = 0; k < kLevels; ++k) levels[k] = -0.8 + 0.18 * k;

  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  axslen(1400, 1400);
  name("x", "X");
  name("y", "Y");
  name("z", "Z");
  titlin("Filled contours with a colour bar", 2);
  graf(-1.5, 1.5, -1.5, 0.5, -1.5, 1.5, -1.5, 0.5);
  title();

  confil(x, kNx, y, kNy, &z[0][0], levels, kLevels);
  conlin(x, kNx, y, kNy, &z[0][0], levels, kLevels);
  clrbar(-0.8, 0.36);
  velfin();
  return 0;
}
