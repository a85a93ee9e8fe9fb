/* A surface as a mesh of grid lines with hidden lines removed: a damped
 * ripple on a 41 x 41 grid seen from above, the lines that the surface
 * hides from the eye left out. */
#include <math.h>
#include <velmor.h>

enum { kN = 41 };

int main(void) {
  static double x[kN], y[kN], z[kN][kN];
  for (int i = 0; i < kN; ++i) x[i] = y[i] = -3.0 + 6.0 * i / (kN - 1);
  for (int j = 0; j < kN; ++j) {
    for (int i = 0; i < kN; ++i) {
      const double r = sqrt(x[i] * x[i] + y[j] * y[j]);
      z[j][i] = cos(2.0 * r) * exp(-0.35 * r);
    }
  }

  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  axspos(500, 1800);
  axslen(1900, 1500);
  box3d(2.0, 2.0, 1.2);
  view3d(30.0, 35.0, 6.0);
  name("X axis", "X");
  name("Y axis", "Y");
  name("Z axis", "Z");
  labdec(1, "Z");
  titlin("A damped ripple as a hidden-line mesh", 2);
  graf3d(-3.0, 3.0, -3.0, 1.0, -3.0, 3.0, -3.0, 1.0, -1.0, 1.0, -1.0, 0.5);
  title();

  color("cyan");
  surmsh(x, kN, y, kN, &z[0][0]);
  velfin();
  return 0;
}
