/* Measurements with error bars and a model curve: markers at every point
 * without a line (crvmrk), vertical bars with separate lower and upper
 * errors and horizontal ones of the same size both ways, end caps of
 * errcap's width, and lines two plot units wide for everything (penwid). */
#include <math.h>
#include <velmor.h>

enum { kData = 12, kModel = 200, kLines = 2, kLineLength = 12 };

int main(void) {
  double x[kData], y[kData], below[kData], above[kData], across[kData];
  double mx[kModel], my[kModel];
  char cbuf[kLines * kLineLength];
  for (int i = 0; i < kData; ++i) {
    x[i] = 0.5 + 0.8 * i;
    y[i] = 2.0 * exp(-x[i] / 4.0) + 0.15 * sin(3.0 * i);
    below[i] = 0.1 + 0.02 * i;
    above[i] = 0.2 + 0.01 * i;
    across[i] = 0.2;
  }
  for (int i = 0; i < kModel; ++i) {
    mx[i] = i * 10.0 / (kModel - 1);
    my[i] = 2.0 * exp(-mx[i] / 4.0);
  }

  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  penwid(8);
  name("time", "X");
  name("signal", "Y");
  titlin("Error bars", 2);
  graf(0.0, 10.0, 0.0, 2.0, 0.0, 2.5, 0.0, 0.5);
  title();

  color("red");
  curve(mx, my, kModel);
  color("blue");
  errcap(30);
  errbar(x, y, below, above, kData);
  errhbr(x, y, across, across, kData);
  hsymbl(30);
  crvmrk(21, 1, "noline");
  curve(x, y, kData);

  color("fore");
  legini(cbuf, kLines, kLineLength);
  leglin(cbuf, "model", 1);
  leglin(cbuf, "measured", 2);
  legend(cbuf, 7);
  velfin();
  return 0;
}
