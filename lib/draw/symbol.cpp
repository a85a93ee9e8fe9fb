// Symbols: the height setting, the public routine, and the common drawing
// routine that hands a symbol to the window in one call when it lies wholly
// inside the clipping window and draws it as clipped vectors otherwise.
#include <cstdint>
#include <cstdio>

#include "lib/core/convert.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/devices.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/draw/symbol.h"
#include "lib/file/vector_device.h"
#include "lib/window/window.h"
#include "velmor.h"

namespace {

constexpr int kFillCrossings = 4;

bool inside_clipping_window(const DrawState& d, std::int64_t x, std::int64_t y, std::int64_t k) {
  return d.clip_xmin <= x - k && x + k <= d.clip_xmax && d.clip_ymin <= y - k &&
         y + k <= d.clip_ymax;
}

void report_out_of_page(VelState* s, int x, int y) {
  CoreState& c = s->core;
  c.warning_count += 1;
  if (c.msg_unit == 0 || !c.warnings_on) return;
  qqerrfil(s);
  if (c.msg_stream != nullptr) std::fprintf(c.msg_stream, " >>>> (%d/%d) out of page in symbol!\n", x, y);
}

// A vector file fills a symbol as one filled path when the whole symbol
// lies inside the clipping window; elsewhere the fill is clipped lines.
void draw_as_vectors(VelState* s, int n, double cx, double cy, bool inside) {
  const bool fill_path = inside && vector_file_device(s->core.device);
  const double h = s->draw.symbol_height;
  int xs[kSymbolMaxPoints], ys[kSymbolMaxPoints];
  double px[kSymbolMaxPoints], py[kSymbolMaxPoints];
  const int lines = symbol_polyline_count(n);
  for (int k = 0; k < lines; ++k) {
    int count = symbol_polyline(n, k, xs, ys);
    for (int i = 0; i < count; ++i) {
      px[i] = cx + xs[i] * h / 100.0;
      py[i] = cy + ys[i] * h / 100.0;
    }
    if (n == 22 || n == 23) {
      px[count] = px[0];
      py[count] = py[0];
      ++count;
    }
    qqmove(s, px[0], py[0]);
    for (int i = 1; i < count; ++i) qqdraw(s, px[i], py[i]);
    if (!symbol_filled(n)) continue;
    if (fill_path) {
      qqstrk(s);
      qqvpol(s, px, py, count, 0.0, 0.0);
    } else {
      gkwfa(s, count, px, py, 0.75 / s->core.scale_factor, kFillCrossings, xline);
    }
  }
}

}  // namespace

void hsymbl(int nhsym) {
  VelState* s = chkini("hsymbl");
  if (s == nullptr) return;
  if (jqqval(s, nhsym, 1, 10000) == 0) s->draw.symbol_height = nhsym;
}

void symbol(int nsym, int nx, int ny) {
  VelState* s = jqqlev(1, 3, "symbol");
  if (s == nullptr) return;
  if (jqqval(s, nsym, 0, s->draw.symbol_max) != 0) return;
  const std::int64_t x = std::int64_t{nx} + s->draw.plot_shift_x;
  const std::int64_t y = std::int64_t{ny} + s->draw.plot_shift_y;
  if (x < 0 || x > s->core.nxpage || y < 0 || y > s->core.nypage) report_out_of_page(s, nx, ny);
  dsymbl(s, nsym, nx, ny);
}

void dsymbl(VelState* s, int n, int x, int y) {
  // Only the built-in numbers have shapes; callers such as the legend pass
  // numbers that nothing else has checked.
  if (n < 0 || n >= kSymbolCount) return;
  const DrawState& d = s->draw;
  const std::int64_t ix = std::int64_t{x} + d.plot_shift_x;
  const std::int64_t iy = std::int64_t{y} + d.plot_shift_y;
  const double cx = static_cast<double>(ix);
  const double cy = static_cast<double>(iy);
  const int h = d.symbol_height;
  const bool inside = inside_clipping_window(d, ix, iy, h / 2);
  // Symbols of wide lines are drawn as vectors, which take the width.
  if (surface_device(s->core) && inside && d.wide_pixels <= 1) {
    const double f = s->core.device_scale;
    qqwsym(s, n, jqqrnd(cx * f), jqqrnd(cy * f), jqqrnd(h * f));
    return;
  }
  draw_as_vectors(s, n, cx, cy, inside);
}
