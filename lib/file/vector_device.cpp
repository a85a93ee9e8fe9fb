// Lines and polygons of the vector file devices on the page of the current plot.
#include "lib/file/vector_device.h"

#include "lib/core/state.h"
#include "lib/file/vector_page.h"

namespace {

VectorPage* page_of(VelState* s) { return s->file.vector; }

}  // namespace

void qqvdrw(VelState* s, double x, double y, int pen) {
  if (VectorPage* p = page_of(s)) vector_pen(p, x, y, pen);
}

void qqvpol(VelState* s, const double* x, const double* y, int n, double dx, double dy) {
  VectorPage* p = page_of(s);
  if (p == nullptr || n < 1) return;
  vector_polygon(p, x, y, n, dx, dy);
}

void qqvfill(VelState* s, const double* x, const double* y, int n) {
  if (VectorPage* p = page_of(s)) vector_fill(p, x, y, n);
}

void qqvwid(VelState* s, double width) {
  if (VectorPage* p = page_of(s)) vector_line_width(p, width);
}
