// The VELMOR test plot: device and window settings, initialisation, the plot
// and termination, all through the by-reference entry points.
#include "cekejms.h"
#include "velmor.h"

namespace {

constexpr int kPoints = 100;

void level0_settings() {
  metafl_("xwin", 4);
  scrmod_("reverse", 7);
  x11mod_("nostore", 7);
  const int nx = 50;
  const int ny = 50;
  const int nw = 800;
  const int nh = 600;
  window_(&nx, &ny, &nw, &nh);
}

}  // namespace

int main() {
  double x[kPoints];
  for (int i = 1; i <= kPoints; ++i) x[i - 1] = i * 0.1;
  level0_settings();
  velini_();
  // The plot sequence goes here; it draws with x and waits with cekejms.
  (void)x;
  velfin_();
  return 0;
}
