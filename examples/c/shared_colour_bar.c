/* Two heat maps of one range of values, one above the other, and one
 * colour bar beside both: clrpos puts the bar where clrbar draws it. */
#include <math.h>
#include <velmor.h>

enum { kNx = 40, kNy = 30 };

static void heat_map(double z[kNy][kNx], int ny_pos) {
  axspos(400, ny_pos);
  axslen(1900, 700);
  graf(0.0, 40.0, 0.0, 10.0, 0.0, 30.0, 0.0, 10.0);
  colimg(&z[0][0], kNx, kNy, 0.0, 40.0, 0.0, 30.0);
}

int main(void) {
  static double morning[kNy][kNx], evening[kNy][kNx];
  for (int j = 0; j < kNy; ++j) {
    for (int i = 0; i < kNx; ++i) {
      morning[j][i] = 1.8 * sin(i * 0.2) * cos(j * 0.25);
      evening[j][i] = 1.8 * cos(i * 0.15 + 0.5) * sin(j * 0.2 + 0.3);
    }
  }

  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  zscale(-2.0, 2.0);
  heat_map(morning, 850);
  endgrf();
  heat_map(evening, 1800);
  clrpos(2450, 1800, 70, 1650);
  clrbar(-2.0, 1.0);
  velfin();
  return 0;
}
