/* A live plot: a travelling wave drawn again and again in the window, as a
 * program shows data while it computes them. x11mod("nostore") draws
 * straight into the window; erase clears the page between frames and
 * sendbf makes each frame visible at once. Off-screen the frames are drawn
 * just the same and the last one is the picture. */
#include <math.h>
#include <time.h>
#include <velmor.h>

enum { kPoints = 200, kFrames = 40 };

static void pause_ms(long ms) {
  struct timespec t = {0, ms * 1000000L};
  nanosleep(&t, NULL);
}

int main(void) {
  double x[kPoints], y[kPoints];
  for (int i = 0; i < kPoints; ++i) x[i] = i * 10.0 / (kPoints - 1);

  metafl("xwin");
  scrmod("reverse");
  x11mod("nostore");
  window(50, 50, 800, 600);
  velini();
  for (int frame = 0; frame < kFrames; ++frame) {
    const double t = frame * 0.1;
    for (int i = 0; i < kPoints; ++i) y[i] = sin(x[i] - 2.0 * t) * exp(-0.1 * x[i]);
    erase();
    name("x", "X");
    name("amplitude", "Y");
    graf(0.0, 10.0, 0.0, 1.0, -1.0, 1.0, -1.0, 0.5);
    color("blue");
    curve(x, y, kPoints);
    color("fore");
    endgrf();
    sendbf();
    pause_ms(40);
  }
  velfin();
  return 0;
}
