// What the mesh and the filled surface share: the entry checks of their
// routines and the nodes of the grid projected once.
#include <cmath>
#include <limits>
#include <new>

#include "lib/contour/contour.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/surface/surface.h"
#include "lib/threed/threed.h"

void project_grid(const VelState* s, const Grid& g, std::vector<double>& x,
                  std::vector<double>& y) {
  const std::size_t n = static_cast<std::size_t>(g.nx) * static_cast<std::size_t>(g.ny);
  x.resize(n);
  y.resize(n);
  std::size_t k = 0;
  for (int j = 0; j < g.ny; ++j) {
    for (int i = 0; i < g.nx; ++i, ++k) {
      const double z = g.z[k];
      if (!std::isfinite(z)) {
        x[k] = y[k] = std::numeric_limits<double>::quiet_NaN();
        continue;
      }
      // A node at or behind the eye has no place in the picture.
      const Projected p = project3(s, g.x[i], g.y[j], z);
      x[k] = p.depth > 0.0 ? p.x : std::numeric_limits<double>::quiet_NaN();
      y[k] = p.y;
    }
  }
}

void draw_surface(const char* routine, const Grid& g, void (*draw)(VelState*, const Grid&)) {
  VelState* s = jqqlev(3, 3, routine);
  if (s == nullptr || !valid_grid(s, g)) return;
  try {
    draw(s, g);
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
  }
}
