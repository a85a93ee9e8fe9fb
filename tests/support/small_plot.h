// A small plot through the public routines, for the tests that run whole
// plots many times over (failing allocations, threads, long runs): lines in
// several colours and styles, symbols drawn by the window itself and, at
// the page's edge, as clipped vectors with a filled interior.
#pragma once

#include <cmath>
#include <cstdint>

#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "platform/gdi/gdi_private.h"
#include "velmor.h"

namespace small_plot {

// Opens the window: store mode unless no_store, a white background with
// reverse.
inline void open(bool no_store, bool reverse) {
  metafl("xwin");
  scrmod(reverse ? "reverse" : "noreverse");
  x11mod(no_store ? "nostore" : "store");
  window(20, 20, 320, 240);
  velini();
}

// Draws into the open window and leaves the plot open for the caller to
// look at; velfin ends it.
inline void draw() {
  line(100, 100, 2869, 100);
  color("red");
  dash();
  line(100, 1999, 2869, 150);
  setrgb(0.2, 0.6, 0.9);
  solid();
  for (int i = 0; i < 40; ++i) line(200 + 60 * i, 1800, 260 + 60 * i, 400 + (i % 7) * 150);
  color("green");
  hsymbl(60);
  for (int n = 0; n < 24; ++n) symbol(n, 250 + 100 * n, 1000);
  symbol(21, 10, 10);  // partly outside the page: drawn as filled vectors
  color("fore");
  sendbf();
}

// A second plot, at level 3: the mesh and the filled surface of a small
// grid in a three-dimensional axis system, its peak cut at the box's top.
inline void draw_surfaces() {
  constexpr int n = 16;
  double x[n], y[n], z[n * n];
  for (int i = 0; i < n; ++i) x[i] = y[i] = i / (n - 1.0);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) z[i + j * n] = 1.5 * std::sin(3.0 * x[i]) * std::cos(2.0 * y[j]);
  z[5 + 5 * n] = std::nan("");  // a hole
  graf3d(0.0, 1.0, 0.0, 0.5, 0.0, 1.0, 0.0, 0.5, -1.0, 1.0, -1.0, 1.0);
  surclr(x, n, y, n, z);
  color("red");
  surmsh(x, n, y, n, z);
  color("fore");
  endgrf();
  sendbf();
}

inline void draw(bool no_store, bool reverse) {
  open(no_store, reverse);
  draw();
}

// FNV-1a hash of the pixels of the current drawing surface; 0 when there is
// none.
inline std::uint64_t picture_hash() {
  const VelState* s = qqgglb();
  if (s == nullptr || s->window.win_state == nullptr || s->window.win_state->data == nullptr)
    return 0;
  const auto* dc = velmor::win::detail::dc_object(s->window.win_state->data->dc);
  if (dc == nullptr || dc->surface == nullptr) return 0;
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint32_t p : dc->surface->pixels) {
    h ^= p;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace small_plot
