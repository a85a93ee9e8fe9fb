// Colours, filled rectangles and clearing on the page of a vector file.
#include "lib/core/state.h"
#include "lib/draw/colour.h"
#include "lib/file/vector_device.h"
#include "lib/file/vector_page.h"

// Resolves colour values to red, green and blue through qqgrgb before they reach the plot's vector
// page; without a page nothing happens.
void qqvclr(VelState* s, int value) {
  VectorPage* p = s->file.vector;
  if (p == nullptr) return;
  double r, g, b;
  qqgrgb(s, value, &r, &g, &b);
  vector_colour(p, r, g, b);
}

void qqvfll(VelState* s, double left, double top, double right, double bottom, int value) {
  VectorPage* p = s->file.vector;
  if (p == nullptr) return;
  double r, g, b;
  qqgrgb(s, value, &r, &g, &b);
  vector_rectangle(p, left, top, right - left, bottom - top, r, g, b);
}

void qqvers(VelState* s) {
  const CoreState& c = s->core;
  // The rectangle carries its own colour, so the current drawing colour survives a clear.
  qqvfll(s, 0, 0, c.nxpage, c.nypage, 0);
}
