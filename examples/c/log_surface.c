/* A mesh surface over a logarithmic Z axis: values spanning six decades,
 * labelled in powers of ten, with a grid at the decades behind it. */
#include <math.h>
#include <velmor.h>

enum { kNx = 30, kNy = 30 };

int main(void) {
  static double x[kNx], y[kNy], z[kNy][kNx];
  for (int i = 0; i < kNx; ++i) x[i] = -3.0 + 6.0 * i / (kNx - 1);
  for (int j = 0; j < kNy; ++j) y[j] = -3.0 + 6.0 * j / (kNy - 1);
  for (int j = 0; j < kNy; ++j)
    for (int i = 0; i < kNx; ++i) z[j][i] = 1e6 * exp(-x[i] * x[i] - 0.5 * y[j] * y[j]) + 1.0;

  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  axspos(400, 1800);
  axslen(1800, 1500);
  box3d(2.0, 2.0, 1.6);
  view3d(-35.0, 30.0, 6.5);
  name("X axis", "X");
  name("Y axis", "Y");
  name("Z axis", "Z");
  titlin("A mesh surface over a logarithmic Z axis", 2);
  scltyp("log", "Z");
  graf3d(-3.0, 3.0, -3.0, 1.0, -3.0, 3.0, -3.0, 1.0, 1.0, 1e6, 1.0, 1.0);
  title();
  color("blue");
  grid("major", "Z");
  color("fore");
  surmsh(x, kNx, y, kNy, &z[0][0]);
  velfin();
  return 0;
}
