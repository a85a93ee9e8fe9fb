/* A program with globals of its own whose names the library uses inside
 * (the thread registry's count, table and lock). Linked with the static
 * library it must still link, and both the program's values and the
 * library's registry must work. */
#include <stdio.h>
#include <velmor.h>

int nthreads = 7;
int hSection = 11;
double p_threads = 0.5;
int p_velmor = 3;

int main(void) {
  if (thrini(4) != 0) {
    printf("thrini failed\n");
    return 1;
  }
  metafl("xwin");
  window(50, 50, 400, 300);
  velini();
  line(100, 100, 2869, 1999);
  velfin();
  thrfin();
  if (nthreads != 7 || hSection != 11 || p_threads != 0.5 || p_velmor != 3) {
    printf("the library changed the program's globals\n");
    return 1;
  }
  printf("the program's globals are its own\n");
  return 0;
}
