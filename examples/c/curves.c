/* Two curves in an axis system with a legend, through the plain entry
 * points: the legend takes each curve's colour and line style as the curve
 * is drawn. The legend buffer is the caller's: nlin x nmax bytes. */
#include <math.h>
#include <velmor.h>

enum { kPoints = 200, kLines = 2, kLineLength = 16 };

int main(void) {
  double x[kPoints], s[kPoints], c[kPoints];
  char cbuf[kLines * kLineLength];
  for (int i = 0; i < kPoints; ++i) {
    x[i] = i * 0.05;
    s[i] = sin(x[i]);
    c[i] = cos(x[i]) * exp(-x[i] / 5.0);
  }

  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  name("x", "X");
  name("y", "Y");
  titlin("Damped and undamped waves", 2);
  graf(0.0, 10.0, 0.0, 2.0, -1.0, 1.0, -1.0, 0.5);
  title();

  color("blue");
  curve(x, s, kPoints);
  color("red");
  dash();
  curve(x, c, kPoints);
  solid();

  color("fore");
  legini(cbuf, kLines, kLineLength);
  leglin(cbuf, "sin(x)", 1);
  leglin(cbuf, "cos(x) e^-x/5", 2);
  legend(cbuf, 7);
  velfin();
  return 0;
}
