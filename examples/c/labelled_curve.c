/* A labelled curve: an axis system with axis names and a title, and one
 * curve. The page is 2969 x 2099 plot units, from the top left corner with
 * y downwards; graf places the axis system with its lower left corner at
 * axspos and scales it to the user coordinates given: from, to, first
 * label, label step, for X and then for Y. */
#include <math.h>
#include <velmor.h>

enum { kPoints = 200 };

int main(void) {
  double x[kPoints], y[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    x[i] = i * 8.0 / (kPoints - 1);
    y[i] = 2.0 * exp(-x[i] / 3.0) * sin(3.0 * x[i]);
  }

  metafl("xwin");      /* the window; "png", "pdf", ... write files */
  scrmod("reverse");   /* black on a white background */
  window(50, 50, 800, 600);
  velini();

  axspos(400, 1800);
  name("time t [s]", "X");
  name("position [cm]", "Y");
  titlin("A damped oscillation", 2);
  graf(0.0, 8.0, 0.0, 1.0, -2.0, 2.0, -2.0, 1.0);
  title();

  color("blue");
  curve(x, y, kPoints);
  velfin();            /* waits for the right mouse button over the window */
  return 0;
}
