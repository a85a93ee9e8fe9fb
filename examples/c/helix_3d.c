/* A helix in a three-dimensional axis system: the box seen in perspective
 * from a viewpoint, labelled axes on its visible edges, a dotted grid on the
 * faces behind, the curve through the box and a symbol at every tenth point
 * of it. */
#include <math.h>
#include <velmor.h>

enum { kPoints = 201 };

int main(void) {
  static double x[kPoints], y[kPoints], z[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    const double t = i * 0.06 * 3.14159265358979;
    x[i] = cos(t);
    y[i] = sin(t);
    z[i] = i * 3.0 / (kPoints - 1);
  }

  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  axspos(500, 1800);
  axslen(1900, 1500);
  box3d(2.0, 2.0, 2.5);
  view3d(35.0, 25.0, 7.0);
  name("X axis", "X");
  name("Y axis", "Y");
  name("Z axis", "Z");
  labdec(1, "XYZ");
  titlin("A helix in a 3-D box", 2);
  graf3d(-1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5, 0.0, 3.0, 0.0, 1.0);
  title();
  setrgb(0.6, 0.6, 0.6);
  dot();
  grid("major", "xyz");
  solid();

  color("red");
  curv3d(x, y, z, kPoints);
  color("blue");
  for (int i = 0; i < kPoints; i += 10) sym3d(21, x[i], y[i], z[i]);
  velfin();
  return 0;
}
