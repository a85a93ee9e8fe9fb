/* The smallest VELMOR program in C: a window of 800 x 600 pixels with a
 * white background and a frame line, shown until the right mouse button is
 * released over it (off-screen, the run ends by itself). */
#include <velmor.h>

int main(void) {
  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  line(100, 100, 2869, 100);
  line(2869, 100, 2869, 1999);
  velfin();
  return 0;
}
