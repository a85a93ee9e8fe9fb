/* A thread per plot: thrini(n), called before any other routine, gives
 * each of up to n threads that plot at the same time a state record of its
 * own, so that every thread makes its own plot from velini to velfin. Here
 * four threads each write one PNG file: plot-1.png to plot-4.png. */
#include <math.h>
#include <pthread.h>
#include <stdio.h>
#include <velmor.h>

enum { kThreads = 4, kPoints = 200 };

static void* plot(void* arg) {
  const int k = *(const int*)arg;
  double x[kPoints], y[kPoints];
  char file[32], caption[40];
  for (int i = 0; i < kPoints; ++i) {
    x[i] = i * 6.3 / (kPoints - 1);
    y[i] = sin(k * x[i]);
  }
  snprintf(file, sizeof file, "plot-%d.png", k);
  snprintf(caption, sizeof caption, "sin(%d x), drawn by thread %d", k, k);
  metafl("png");
  setfil(file);
  scrmod("reverse");
  window(0, 0, 800, 600);
  velini();
  titlin(caption, 2);
  graf(0.0, 6.3, 0.0, 1.0, -1.0, 1.0, -1.0, 0.5);
  title();
  color(k % 2 ? "red" : "blue");
  curve(x, y, kPoints);
  velfin();
  return NULL;
}

int main(void) {
  pthread_t threads[kThreads];
  int numbers[kThreads];
  if (thrini(kThreads) != 0) return 1;
  for (int i = 0; i < kThreads; ++i) {
    numbers[i] = i + 1;
    if (pthread_create(&threads[i], NULL, plot, &numbers[i]) != 0) return 1;
  }
  for (int i = 0; i < kThreads; ++i) pthread_join(threads[i], NULL);
  thrfin();
  return 0;
}
