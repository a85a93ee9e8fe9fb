/* A surface of filled quadrilaterals coloured through the colour table,
 * painted from the back to the front and outlined, with the colour bar of
 * its values beside the box. */
#include <math.h>
#include <velmor.h>

enum { kNx = 30, kNy = 24 };

int main(void) {
  static double x[kNx], y[kNy], z[kNy][kNx];
  for (int i = 0; i < kNx; ++i) x[i] = -2.0 + 4.0 * i / (kNx - 1);
  for (int j = 0; j < kNy; ++j) y[j] = -2.0 + 4.0 * j / (kNy - 1);
  for (int j = 0; j < kNy; ++j)
    for (int i = 0; i < kNx; ++i) z[j][i] = x[i] * exp(-x[i] * x[i] - y[j] * y[j]) * 2.0;

  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  axspos(400, 1800);
  axslen(1800, 1500);
  box3d(2.0, 2.0, 1.4);
  view3d(-40.0, 30.0, 6.5);
  name("X axis", "X");
  name("Y axis", "Y");
  name("Z axis", "Z");
  labdec(1, "XYZ");
  titlin("A coloured surface with a colour bar", 2);
  graf3d(-2.0, 2.0, -2.0, 1.0, -2.0, 2.0, -2.0, 1.0, -1.0, 1.0, -1.0, 0.5);
  title();

  zscale(-1.0, 1.0);
  surlin("on");
  surclr(x, kNx, y, kNy, &z[0][0]);
  clrbar(-1.0, 0.5);
  velfin();
  return 0;
}
