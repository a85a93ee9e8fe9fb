/*
 * Prints the library's version and returns 0 only for 10.0.
 */
#include <velmor.h>
#include <stdio.h>

int main(void) {
  printf("VELMOR %.1f\n", getver());
  return getver() == 10.0f ? 0 : 1;
}
