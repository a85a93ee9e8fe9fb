// The cairo surface and context of a vector page, and its paths.
#include "lib/file/vector_page.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <new>

#include "lib/file/pdf_check.h"
#include "lib/file/vector_page_internal.h"

namespace {

constexpr double kPointsPerUnit = 72.0 / 254.0;  // a plot unit is 0.1 mm
constexpr double kLineWidth = 1.0;               // plot units
// Long lines are stroked in pieces, so that a path never grows without end.
constexpr int kMaxPathPoints = 4096;
// How far a point left out of a line may lie from the line drawn: 0.01 mm.
constexpr double kTolerance = 0.1;  // plot units

// What every complete file of a format ends with (before trailing blanks).
const char* end_mark(int device) { return device == 801 ? "</svg>" : "%%EOF"; }

cairo_status_t write_to_file(void* closure, const unsigned char* data, unsigned int length) {
  auto* sink = static_cast<VectorSink*>(closure);
  if (std::fwrite(data, 1, length, sink->file) != length) return CAIRO_STATUS_WRITE_ERROR;
  // Keeps the last bytes written.
  const std::size_t keep = sizeof sink->tail;
  if (length >= keep) {
    std::memcpy(sink->tail, data + length - keep, keep);
  } else {
    std::memmove(sink->tail, sink->tail + length, keep - length);
    std::memcpy(sink->tail + keep - length, data, length);
  }
  sink->written += length;
  return CAIRO_STATUS_SUCCESS;
}

// Whether the file ends as a complete file of its format does: cairo may
// lose the rest of a file for want of memory while it finishes, and still
// report success.
bool ends_complete(const VectorSink& sink) {
  std::size_t n = std::min(sink.written, sizeof sink.tail);
  const char* tail = sink.tail + sizeof sink.tail - n;
  while (n > 0 && std::isspace(static_cast<unsigned char>(tail[n - 1]))) --n;
  const std::size_t m = std::strlen(sink.end_mark);
  return n >= m && std::memcmp(tail + n - m, sink.end_mark, m) == 0;
}

// Whether the finished file is whole; an unreadable file counts as whole
// here (its writing is checked when it is put in place).
bool whole_file(VectorSink& sink) {
  if (!ends_complete(sink)) return false;
  if (!sink.pdf) return true;
  if (std::fflush(sink.file) != 0) return true;
  return pdf_objects_complete(fileno(sink.file)) &&
         (sink.images || !pdf_has_image(fileno(sink.file)));
}

// cairo takes a failed allocation of the clip it makes for each drawing as
// nothing to draw, and still reports success. It keeps the clips it frees
// for the drawings that follow: a fill of one pixel made first, and
// checked, leaves one there, so the page's own drawings need no new clip.
// False when the fill is lost, which is for want of memory.
bool fill_reaches_surface() {
  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(probe);
  cairo_rectangle(cr, 0, 0, 1, 1);
  cairo_fill(cr);
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_flush(probe);
  const unsigned char* pixel = cairo_image_surface_get_data(probe);
  const bool filled = drawn && pixel != nullptr && pixel[0] == 0xFF;
  cairo_surface_destroy(probe);
  return filled;
}

cairo_surface_t* make_surface(VectorSink* sink, int device, double w, double h) {
  switch (device) {
    case 511:
      return cairo_pdf_surface_create_for_stream(write_to_file, sink, w, h);
    case 503:
    case 504: {
      cairo_surface_t* s = cairo_ps_surface_create_for_stream(write_to_file, sink, w, h);
      if (device == 503) cairo_ps_surface_set_eps(s, 1);
      return s;
    }
    case 801:
      return cairo_svg_surface_create_for_stream(write_to_file, sink, w, h);
    default:
      return nullptr;
  }
}

// Whether (px, py) lies within the tolerance of the segment from a to b.
bool near_segment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0.0;
  t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
  const double ex = ax + t * dx - px, ey = ay + t * dy - py;
  return ex * ex + ey * ey <= kTolerance * kTolerance;
}

// Whether the held point and those left out before it lie near the segment
// from the last point drawn to (x, y).
bool can_leave_out(const HeldLine& l, double x, double y) {
  if (l.left_out == kMaxLeftOut) return false;
  if (!near_segment(l.held_x, l.held_y, l.from_x, l.from_y, x, y)) return false;
  for (int i = 0; i < l.left_out; ++i)
    if (!near_segment(l.out_x[i], l.out_y[i], l.from_x, l.from_y, x, y)) return false;
  return true;
}

void draw_held(VectorPage* page) {
  HeldLine& l = page->line;
  if (!l.holding) return;
  cairo_line_to(page->cr, l.held_x, l.held_y);
  ++page->path_points;
  l.from_x = l.held_x;
  l.from_y = l.held_y;
  l.holding = false;
  l.left_out = 0;
}

void line_to(VectorPage* page, double x, double y) {
  HeldLine& l = page->line;
  if (l.holding && can_leave_out(l, x, y)) {
    l.out_x[l.left_out] = l.held_x;
    l.out_y[l.left_out] = l.held_y;
    ++l.left_out;
  } else {
    draw_held(page);
  }
  l.holding = true;
  l.held_x = x;
  l.held_y = y;
}

void move_to(VectorPage* page, double x, double y) {
  HeldLine& l = page->line;
  // A move to where the line stands goes on with the line: a round join
  // there covers what the two round ends would.
  const bool at_end = l.holding ? (x == l.held_x && y == l.held_y)
                                : (cairo_has_current_point(page->cr) && x == l.from_x &&
                                   y == l.from_y);
  if (at_end) return;
  draw_held(page);
  cairo_move_to(page->cr, x, y);
  l.from_x = x;
  l.from_y = y;
  l.left_out = 0;
}

}  // namespace

VectorPage* vector_open(std::FILE* file, int device, int page_w, int page_h) {
  if (!fill_reaches_surface()) return nullptr;
  auto* page = new (std::nothrow) VectorPage{};
  if (page == nullptr) return nullptr;
  page->sink.file = file;
  page->sink.end_mark = end_mark(device);
  page->sink.pdf = device == 511;
  cairo_surface_t* surface =
      make_surface(&page->sink, device, page_w * kPointsPerUnit, page_h * kPointsPerUnit);
  if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    delete page;
    return nullptr;
  }
  page->surface = surface;
  page->cr = cairo_create(surface);
  if (cairo_status(page->cr) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(page->cr);
    cairo_surface_destroy(surface);
    delete page;
    return nullptr;
  }
  cairo_scale(page->cr, kPointsPerUnit, kPointsPerUnit);
  cairo_set_line_width(page->cr, kLineWidth);
  cairo_set_line_cap(page->cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(page->cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(page->cr, 1.0, 1.0, 1.0);
  return page;
}

FileOutcome vector_close(VectorPage* page) {
  if (page == nullptr) return FileOutcome::NoMemory;
  vector_stroke(page);
  cairo_show_page(page->cr);
  cairo_status_t status = cairo_status(page->cr);
  cairo_destroy(page->cr);
  cairo_surface_finish(page->surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(page->surface);
  cairo_surface_destroy(page->surface);
  vector_release_fonts(page);
  if (status == CAIRO_STATUS_SUCCESS && !whole_file(page->sink)) status = CAIRO_STATUS_NO_MEMORY;
  delete page;
  if (status == CAIRO_STATUS_SUCCESS) return FileOutcome::Complete;
  return status == CAIRO_STATUS_NO_MEMORY ? FileOutcome::NoMemory : FileOutcome::FileError;
}

void vector_colour(VectorPage* page, double red, double green, double blue) {
  vector_stroke(page);
  cairo_set_source_rgb(page->cr, red, green, blue);
}

void vector_stroke(VectorPage* page) {
  draw_held(page);
  if (page->path_points > 0) cairo_stroke(page->cr);
  cairo_new_path(page->cr);
  page->path_points = 0;
}

void vector_pen(VectorPage* page, double x, double y, int pen) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  cairo_t* cr = page->cr;
  if (page->path_points >= kMaxPathPoints) vector_stroke(page);
  if (pen != 2) {
    move_to(page, x, y);
  } else {
    // A draw without a pen position draws nothing, as on the window.
    if (!page->has_point) return;
    if (!page->line.holding && !cairo_has_current_point(cr)) move_to(page, page->last_x, page->last_y);
    line_to(page, x, y);
  }
  page->has_point = true;
  page->last_x = x;
  page->last_y = y;
}

void vector_polygon(VectorPage* page, const double* x, const double* y, int n, double dx,
                    double dy) {
  if (n < 1) return;
  vector_stroke(page);
  cairo_t* cr = page->cr;
  cairo_move_to(cr, x[0] + dx, y[0] + dy);
  for (int i = 1; i < n; ++i) cairo_line_to(cr, x[i] + dx, y[i] + dy);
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
