/* Texts on the page: messag draws a text with its upper left corner at a
 * point in plot units, in the height (plot units) and the angle (degrees,
 * counter-clockwise) last set; titlin and title write up to four centred
 * title lines above the axis system, in the height of htitle. */
#include <velmor.h>

int main(void) {
  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  complx();

  htitle(50);
  titlin("Texts: heights, angles and titles", 1);
  titlin("titlin(text, n) sets title line n of up to four", 3);
  name("X axis name", "X");
  name("Y axis name", "Y");
  axspos(500, 1900);
  graf(0.0, 10.0, 0.0, 2.0, 0.0, 10.0, 0.0, 2.0);
  title();
  endgrf();

  for (int i = 0, y = 650; i < 5; ++i) {
    height(30 + 15 * i);
    messag("height", 650, y);
    y += 2 * (30 + 15 * i);
  }
  height(40);
  for (int a = 0; a < 360; a += 45) {
    angle(a);
    messag("   angle", 1950, 1200);
  }
  angle(0);
  velfin();
  return 0;
}
