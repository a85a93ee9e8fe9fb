// Images on vector pages: one embedded picture, not a rectangle per cell.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "lib/core/errmes.h"
#include "lib/core/state.h"
#include "lib/draw/colour.h"
#include "lib/file/vector_device.h"
#include "lib/file/vector_page.h"
#include "lib/file/vector_page_internal.h"

// Puts a grid of colour-table indices on the page as one picture. qqvimg turns the indices into
// ARGB pixels and works out the shifted position and the clip rectangle; vector_image copies the
// pixels into a cairo surface and paints it. Pending lines are stroked first, so that the image
// lies over them.
void vector_image(VectorPage* page, const std::uint32_t* argb, int w, int h,
                  const ImagePlacement& place) {
  if (page == nullptr || argb == nullptr || w <= 0 || h <= 0) return;
  // A zero step would give cairo a matrix it cannot invert, and the error would stick to the
  // context and spoil the rest of the page. Negative steps pass and mirror the image.
  if (place.dx == 0.0 || place.dy == 0.0 || !std::isfinite(place.dx) || !std::isfinite(place.dy))
    return;
  vector_stroke(page);
  // vector_close takes an image in a PDF as a failed page unless this is set.
  page->sink.images = true;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return;
  }
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  // Copied row by row because the source is packed while cairo sets the stride.
  for (int r = 0; r < h; ++r)
    std::memcpy(data + static_cast<std::size_t>(r) * stride, argb + static_cast<std::size_t>(r) * w,
                static_cast<std::size_t>(w) * 4);
  cairo_surface_mark_dirty(image);

  cairo_t* cr = page->cr;
  cairo_save(cr);
  // Clipped before the translation and scaling, since the clip is in plot units.
  cairo_rectangle(cr, place.clip[0], place.clip[1], place.clip[2] - place.clip[0],
                  place.clip[3] - place.clip[1]);
  cairo_clip(cr);
  cairo_translate(cr, place.x0, place.y0);
  cairo_scale(cr, place.dx, place.dy);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  // One unit is now one cell: with x0 = 100 and dx = 5, column 3 covers 115 to 120.
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(image);
}

void qqvimg(VelState* s, const std::int16_t* indices, int w, int h, double x0, double y0,
            double dx, double dy) {
  VectorPage* p = s->file.vector;
  if (p == nullptr || indices == nullptr || w <= 0 || h <= 0) return;
  std::uint32_t table[256];
  for (int i = 0; i < 256; ++i) {
    double r, g, b;
    qqgrgb(s, i, &r, &g, &b);
    auto byte = [](double c) { return static_cast<std::uint32_t>(std::lround(c * 255.0)) & 0xFF; };
    // Opaque, so premultiplied and plain values agree; a component of 0.5 gives 128.
    table[i] = 0xFF000000u | (byte(r) << 16) | (byte(g) << 8) | byte(b);
  }
  const DrawState& d = s->draw;
  ImagePlacement place{x0 + d.plot_shift_x, y0 + d.plot_shift_y, dx, dy,
                       {static_cast<double>(d.clip_xmin), static_cast<double>(d.clip_ymin),
                        static_cast<double>(d.clip_xmax), static_cast<double>(d.clip_ymax)}};
  try {
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::vector<std::uint32_t> argb(n);
    // Negative indices become fully transparent; others keep their low byte, so 300 reads entry
    // 44.
    for (std::size_t i = 0; i < n; ++i) argb[i] = indices[i] < 0 ? 0u : table[indices[i] & 0xFF];
    vector_image(p, argb.data(), w, h, place);
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
  }
}
