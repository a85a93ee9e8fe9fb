/* One plot written to a file of every format: metafl chooses the format,
 * setfil the file's name. The raster formats (png, ppm, bmp, tiff, gif)
 * hold the window's picture, pixel for pixel, at the size of window; the
 * vector formats (pdf, svg, eps, ps) hold the page at 0.1 mm a plot unit,
 * with the window-font texts in their TrueType faces. A file appears under
 * its name only when velfin has written it whole. */
#include <math.h>
#include <stdio.h>
#include <velmor.h>

enum { kPoints = 300 };

static const char* const kFormats[] = {"png", "ppm", "bmp", "tiff", "gif",
                                       "pdf", "svg", "eps", "ps"};

static void plot(const char* format) {
  double x[kPoints], y[kPoints];
  char file[32];
  for (int i = 0; i < kPoints; ++i) {
    x[i] = i * 10.0 / (kPoints - 1);
    y[i] = cos(2.0 * x[i]) * exp(-x[i] / 4.0);
  }
  snprintf(file, sizeof file, "damped.%s", format);
  metafl(format);
  setfil(file);
  scrmod("reverse"); /* black on white */
  window(0, 0, 800, 600);
  velini();
  name("time [s]", "X");
  name("amplitude", "Y");
  graf(0.0, 10.0, 0.0, 2.0, -1.0, 1.0, -1.0, 0.5);
  titlin("Damped oscillation", 2);
  title();
  color("blue");
  curve(x, y, kPoints);
  velfin();
}

int main(void) {
  for (size_t i = 0; i < sizeof kFormats / sizeof kFormats[0]; ++i) plot(kFormats[i]);
  return 0;
}
