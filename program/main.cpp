// The VELMOR test plot.
#include "velmor.h"

int main() {
  velini_();
  velfin_();
  return 0;
}
