/* A labelled curve written to two files: "damped.png" (800 x 600 pixels,
 * the window's picture) and "damped.pdf" (an A4 landscape page with the
 * text in embedded TrueType faces). Each file appears under its name only
 * when velfin has written it whole. */
#include <math.h>
#include <velmor.h>

enum { kPoints = 300 };

static void plot(const char* format, const char* file) {
  double x[kPoints], y[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    x[i] = i * 10.0 / (kPoints - 1);
    y[i] = cos(2.0 * x[i]) * exp(-x[i] / 4.0);
  }
  metafl(format);
  setfil(file);
  scrmod("reverse"); /* black on white */
  window(0, 0, 800, 600);
  velini();
  winfnt("Arial");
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
  plot("png", "damped.png");
  plot("pdf", "damped.pdf");
  return 0;
}
