// Switching the thread registry on and off: with it on, every thread that
// calls the library gets a state record of its own, so that several threads
// may plot at once, each in its own windows.
#include "lib/core/registry.h"
#include "velmor.h"

namespace {

constexpr int kRegistryOn = 2;
constexpr int kRegistryOff = 3;
// More threads than this never plot at once; a larger count would only
// reserve memory for slots that stay empty.
constexpr int kMostThreads = 65536;

}  // namespace

int thrini(int n) {
  if (n < 1 || n > kMostThreads || jqqthr() == 1) return 1;
  int status = n;
  qqsglb(kRegistryOn, &status);
  return status;
}

void thrfin(void) {
  if (jqqthr() == 0) return;
  int status = 0;
  qqsglb(kRegistryOff, &status);
}
