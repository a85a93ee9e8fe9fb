/* A page of four plots as a paper has them: a log-log plot with a power
 * law and its grid, bars with error bars, a histogram with exponent labels,
 * and the area under a curve, each with its legend. axslen and axspos place
 * each axis system; endgrf ends it for the next. */
#include <math.h>
#include <velmor.h>

enum { kPoints = 60, kBars = 6, kSamples = 5000, kBins = 30, kLength = 10 };

static char cbuf[2 * kLength];

static void panel(int nx, int ny, const char* xname, const char* yname) {
  axslen(1050, 600);
  axspos(nx, ny);
  name(xname, "X");
  name(yname, "Y");
}

static void one_line_legend(const char* text, int corner) {
  legini(cbuf, 1, kLength);
  leglin(cbuf, text, 1);
  legend(cbuf, corner);
}

int main(void) {
  double x[kPoints], y[kPoints], counts[kBins], samples[kSamples];
  const double pos[kBars] = {1, 2, 3, 4, 5, 6};
  const double mean[kBars] = {4.1, 5.3, 3.2, 6.0, 4.8, 2.6};
  const double err[kBars] = {0.4, 0.6, 0.3, 0.8, 0.5, 0.3};

  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  height(28);
  hname(30);

  panel(300, 850, "frequency", "power");
  scltyp("log", "XY");
  graf(1.0, 1.0e4, 1.0, 1.0, 1.0e-3, 1.0e3, 1.0e-3, 1.0);
  setrgb(0.75, 0.75, 0.75);
  grid("major", "XY");
  for (int i = 0; i < kPoints; ++i) {
    x[i] = pow(10.0, 4.0 * i / (kPoints - 1));
    y[i] = 500.0 * pow(x[i], -0.75);
  }
  color("red");
  curve(x, y, kPoints);
  color("fore");
  one_line_legend("x^-3/4", 7);
  endgrf();
  scltyp("lin", "XY");

  panel(1750, 850, "sample", "mean");
  graf(0.0, 7.0, 0.0, 1.0, 0.0, 8.0, 0.0, 2.0);
  barwth(0.6);
  barout(intrgb(0.0, 0.0, 0.0));
  color("blue");
  barbas(pos, mean, kBars, 0.0);
  color("fore");
  errcap(30);
  errbar(pos, mean, err, err, kBars);
  one_line_legend("mean", 7);
  endgrf();

  for (int i = 0; i < kSamples; ++i) {
    double sum = 0.0;
    for (int k = 1; k <= 4; ++k) sum += fmod(i * (0.7548776662 * k) + 0.21 * k, 1.0);
    samples[i] = 250000.0 * sum;
  }
  panel(300, 1750, "energy", "events");
  labfmt("power", "X");
  graf(0.0, 1.0e6, 0.0, 2.5e5, 0.0, 600.0, 0.0, 200.0);
  color("green");
  histbn(samples, kSamples, 0.0, 1.0e6, kBins, counts);
  color("fore");
  one_line_legend("events", 7);
  endgrf();
  labfmt("auto", "X");

  panel(1750, 1750, "time", "signal");
  graf(0.0, 10.0, 0.0, 2.0, -1.0, 1.0, -1.0, 0.5);
  for (int i = 0; i < kPoints; ++i) {
    x[i] = 10.0 * i / (kPoints - 1);
    y[i] = sin(x[i]) * exp(-x[i] / 5.0);
  }
  color("cyan");
  fillbs(x, y, kPoints, 0.0);
  color("fore");
  curve(x, y, kPoints);
  one_line_legend("decay", 7);
  endgrf();
  velfin();
  return 0;
}
