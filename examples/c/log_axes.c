/* Logarithmic axes, label formats and grids. scltyp("log", "XY") makes the
 * axes of the next axis system logarithmic: graf then takes the values
 * themselves and a label step in decades, labels are powers of ten and the
 * decades carry minor ticks at 2 to 9. grid draws lines at the ticks in the
 * current colour and line style. Labels choose their decimals so that
 * neighbours differ; labfmt picks a format and labtxt gives texts. */
#include <math.h>
#include <velmor.h>

enum { kPoints = 200 };

static double x[kPoints], y[kPoints];

int main(void) {
  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();

  /* A low-pass filter's response over eight decades, with a two-level grid. */
  axslen(1800, 800);
  axspos(450, 1000);
  name("frequency [Hz]", "X");
  name("gain", "Y");
  scltyp("log", "XY");
  graf(0.01, 1e6, 0.01, 1.0, 1e-6, 10.0, 1e-6, 1.0);
  setrgb(0.7, 0.7, 0.7);
  dot();
  grid("minor", "XY");
  solid();
  grid("major", "XY");
  for (int i = 0; i < kPoints; ++i) {
    x[i] = pow(10.0, -2.0 + 8.0 * i / (kPoints - 1));
    y[i] = 1.0 / (1.0 + pow(x[i] / 30.0, 2.0));
  }
  color("blue");
  curve(x, y, kPoints);
  color("fore");
  endgrf();
  scltyp("lin", "XY");

  /* Tiny and large values: powers of ten chosen by themselves. */
  axslen(1050, 650);
  axspos(450, 1900);
  name("time [s]", "X");
  name("charge [C]", "Y");
  graf(0.0, 1e-6, 0.0, 2e-7, 0.0, 3e6, 0.0, 1e6);
  for (int i = 0; i < kPoints; ++i) {
    x[i] = i * 1e-6 / (kPoints - 1);
    y[i] = 3e6 * (1.0 - exp(-x[i] / 2e-7));
  }
  color("red");
  curve(x, y, kPoints);
  color("fore");
  endgrf();

  /* The caller's texts on X, exponential labels on Y. */
  axslen(950, 650);
  axspos(1950, 1900);
  name("month", "X");
  name("rate", "Y");
  labtxt("Jan|Feb|Mar|Apr|May|Jun", "X");
  labfmt("exp", "Y");
  graf(0.0, 5.0, 0.0, 1.0, 0.0, 0.002, 0.0, 0.0005);
  const double month[6] = {0, 1, 2, 3, 4, 5};
  const double rate[6] = {0.0004, 0.0011, 0.0017, 0.0013, 0.0016, 0.0019};
  color("green");
  curve(month, rate, 6);
  color("fore");
  endgrf();
  velfin();
  return 0;
}
