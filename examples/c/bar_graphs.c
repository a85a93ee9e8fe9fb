/* Bar graphs and a histogram. bargrp(3, ...) puts the bars of the next three
 * barbas calls side by side at each position; barout outlines them; each
 * call is an entry of the legend, shown in its colour and pattern. histbn
 * counts values into equal bins and draws them, here as a step outline
 * (hstmod "steps") over the same values as bars. */
#include <math.h>
#include <velmor.h>

enum { kYears = 5, kSamples = 2000, kBins = 24, kLines = 3, kLineLength = 8 };

int main(void) {
  const double years[kYears] = {1, 2, 3, 4, 5};
  const double north[kYears] = {3.1, 4.0, 4.6, 5.2, 6.1};
  const double south[kYears] = {2.2, 2.9, 3.8, 4.1, 4.4};
  const double west[kYears] = {1.5, 2.4, 2.1, 3.3, 3.9};
  double samples[kSamples], counts[kBins];
  char cbuf[kLines * kLineLength];
  /* Sums of uniform numbers: a bell-shaped sample without a random generator. */
  for (int i = 0; i < kSamples; ++i) {
    double sum = 0.0;
    for (int k = 1; k <= 6; ++k) sum += fmod(i * (0.6180339887 * k) + 0.37 * k, 1.0);
    samples[i] = sum - 3.0;
  }

  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  axslen(1100, 1300);

  axspos(300, 1700);
  name("year", "X");
  name("output", "Y");
  graf(0.0, 6.0, 0.0, 1.0, 0.0, 9.0, 0.0, 1.0);
  barwth(0.8);
  bargrp(3, 0.1);
  barout(intrgb(0.0, 0.0, 0.0));
  color("red");
  barbas(years, north, kYears, 0.0);
  color("green");
  shdpat(5);
  barbas(years, south, kYears, 0.0);
  color("blue");
  shdpat(16);
  barbas(years, west, kYears, 0.0);
  color("fore");
  legini(cbuf, kLines, kLineLength);
  leglin(cbuf, "north", 1);
  leglin(cbuf, "south", 2);
  leglin(cbuf, "west", 3);
  legend(cbuf, 7);
  endgrf();

  axspos(1750, 1700);
  name("value", "X");
  name("count", "Y");
  graf(-3.0, 3.0, -3.0, 1.0, 0.0, 300.0, 0.0, 50.0);
  color("orange");
  histbn(samples, kSamples, -3.0, 3.0, kBins, counts);
  color("fore");
  hstmod("steps");
  histbn(samples, kSamples, -3.0, 3.0, kBins, counts);
  endgrf();
  velfin();
  return 0;
}
