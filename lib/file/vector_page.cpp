// The cairo surface and context of a vector page, and its paths.
#include "lib/file/vector_page.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <new>

#include "lib/file/vector_page_internal.h"

namespace {

constexpr double kPointsPerUnit = 72.0 / 254.0;  // a plot unit is 0.1 mm
constexpr double kLineWidth = 1.0;               // plot units
// Long lines are stroked in pieces, so that a path never grows without end.
constexpr int kMaxPathPoints = 4096;

cairo_status_t write_to_file(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<std::FILE*>(closure);
  return std::fwrite(data, 1, length, file) == length ? CAIRO_STATUS_SUCCESS
                                                      : CAIRO_STATUS_WRITE_ERROR;
}

cairo_surface_t* make_surface(std::FILE* file, int device, double w, double h) {
  switch (device) {
    case 511:
      return cairo_pdf_surface_create_for_stream(write_to_file, file, w, h);
    case 503:
    case 504: {
      cairo_surface_t* s = cairo_ps_surface_create_for_stream(write_to_file, file, w, h);
      if (device == 503) cairo_ps_surface_set_eps(s, 1);
      return s;
    }
    case 801:
      return cairo_svg_surface_create_for_stream(write_to_file, file, w, h);
    default:
      return nullptr;
  }
}

}  // namespace

VectorPage* vector_open(std::FILE* file, int device, int page_w, int page_h) {
  cairo_surface_t* surface =
      make_surface(file, device, page_w * kPointsPerUnit, page_h * kPointsPerUnit);
  if (surface == nullptr) return nullptr;
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  auto* page = new (std::nothrow) VectorPage{};
  if (page == nullptr) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  page->surface = surface;
  page->cr = cairo_create(surface);
  cairo_scale(page->cr, kPointsPerUnit, kPointsPerUnit);
  cairo_set_line_width(page->cr, kLineWidth);
  cairo_set_line_cap(page->cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(page->cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(page->cr, 1.0, 1.0, 1.0);
  return page;
}

bool vector_close(VectorPage* page) {
  if (page == nullptr) return false;
  vector_stroke(page);
  cairo_show_page(page->cr);
  bool ok = cairo_status(page->cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(page->cr);
  cairo_surface_finish(page->surface);
  ok = cairo_surface_status(page->surface) == CAIRO_STATUS_SUCCESS && ok;
  cairo_surface_destroy(page->surface);
  vector_release_fonts(page);
  delete page;
  return ok;
}

void vector_colour(VectorPage* page, double red, double green, double blue) {
  vector_stroke(page);
  cairo_set_source_rgb(page->cr, red, green, blue);
}

void vector_stroke(VectorPage* page) {
  if (page->path_points > 0) cairo_stroke(page->cr);
  cairo_new_path(page->cr);
  page->path_points = 0;
}

void vector_pen(VectorPage* page, double x, double y, int pen) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  cairo_t* cr = page->cr;
  if (page->path_points >= kMaxPathPoints) vector_stroke(page);
  if (pen != 2) {
    cairo_move_to(cr, x, y);
  } else {
    // A draw without a pen position draws nothing, as on the window.
    if (!page->has_point) return;
    if (!cairo_has_current_point(cr)) cairo_move_to(cr, page->last_x, page->last_y);
    cairo_line_to(cr, x, y);
    ++page->path_points;
  }
  page->has_point = true;
  page->last_x = x;
  page->last_y = y;
}

void vector_polygon(VectorPage* page, const double* x, const double* y, int n) {
  if (n < 1) return;
  vector_stroke(page);
  cairo_t* cr = page->cr;
  cairo_move_to(cr, x[0], y[0]);
  for (int i = 1; i < n; ++i) cairo_line_to(cr, x[i], y[i]);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
}

void vector_rectangle(VectorPage* page, double x, double y, double w, double h, double red,
                      double green, double blue) {
  vector_stroke(page);
  cairo_t* cr = page->cr;
  cairo_save(cr);
  cairo_set_source_rgb(cr, red, green, blue);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_restore(cr);
}

void vector_fill(VectorPage* page, const double* x, const double* y, int n) {
  if (n < 3) return;
  vector_stroke(page);
  cairo_t* cr = page->cr;
  cairo_move_to(cr, x[0], y[0]);
  for (int i = 1; i < n; ++i) cairo_line_to(cr, x[i], y[i]);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
}

void vector_line_width(VectorPage* page, double width) {
  vector_stroke(page);
  cairo_set_line_width(page->cr, width);
}
