// Exchange of two values in place.
#include "lib/axes/swap.h"

#include "lib/core/textutil.h"

// Each exchange saves the first value before overwriting it; strings use the caller's buffer as
// that temporary.
void swapqq(int* a, int* b) {
  const int t = *a;
  *a = *b;
  *b = t;
}

void fswapq(double* a, double* b) {
  const double t = *a;
  *a = *b;
  *b = t;
}

void sswapq(char* a, char* b, char* buffer) {
  qqcopy(buffer, a, kSwapTextMax);
  qqcopy(a, b, kSwapTextMax);
  qqcopy(b, buffer, kSwapTextMax);
}
