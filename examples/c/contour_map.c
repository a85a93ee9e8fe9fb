/* Contour lines of a function on a grid, each line labelled with its level
 * in a gap cut into it; a second set of levels in the colours of the
 * colour table. zmat[i + j * nx] is z at (x[i], y[j]). */
#include <math.h>
#include <velmor.h>

enum { kNx = 81, kNy = 61, kLevels = 9 };

int main(void) {
  static double z[kNy][kNx];
  double x[kNx], y[kNy], levels[kLevels];
  for (int i = 0; i < kNx; ++i) x[i] = i * 0.1 - 4.0;
  for (int j = 0; j < kNy; ++j) y[j] = j * 0.1 - 3.0;
  for (int j = 0; j < kNy; ++j)
    for (int i = 0; i < kNx; ++i)
      z[j][i] = sin(x[i]) * cos(y[j]) + 0.1 * x[i];
  for (int k = 0; k < kLevels; ++k) levels[k] = -0.8 + 0.2 * k;

  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  name("x", "X");
  name("y", "Y");
  titlin("Contour lines of sin(x) cos(y) + x/10", 2);
  graf(-4.0, 4.0, -4.0, 1.0, -3.0, 3.0, -3.0, 1.0);
  title();

  height(28);
  conlab("levels");
  conlin(x, kNx, y, kNy, &z[0][0], levels, kLevels);
  const double more[] = {-1.1, 1.1};
  conlab("none");
  conclr("table");
  conlin(x, kNx, y, kNy, &z[0][0], more, 2);
  velfin();
  return 0;
}
