// The peer table's work drawn with cairo directly, as a program without a
// plotting library would draw it:
//   cairo_work WORK REPEATS DIR
// prints "RESULT <milliseconds per repetition>". "curve" strokes the
// million points on an 800 x 600 image surface (the stroke only, without
// antialiasing, as the raster libraries draw); the files are written by
// cairo's PNG writer and PDF surface; texts use cairo's own text calls.
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <string>

#include "bench/peers/peer_work.h"

namespace {

// Plot coordinates to the page: the axis system where ours lies on the
// 800 x 600 page.
struct Frame {
  double left = 80.7, right = 613.6, top = 107.6, bottom = 484.4;
  double x(double v) const { return left + (right - left) * v / 10.0; }
  // Cairo's y grows downwards, so the value is subtracted from the bottom edge: -1.1 lands on
  // 484.4, 0 on 296 and 1.1 on 107.6. Values outside the range are not clamped and fall outside
  // the frame.
  double y(double v) const { return bottom - (bottom - top) * (v + 1.1) / 2.2; }
};

// Draws in the face the caller selected last. Save and restore confine the size and rotation to
// this call, but not the current path, so lines the caller has gathered and not yet stroked
// survive it.
void text(cairo_t* cr, double x, double y, double size, const char* s, double degrees = 0.0) {
  cairo_save(cr);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  // Rotating after the move keeps the anchor at (x, y), as the point is already fixed on the page.
  // The minus makes positive degrees turn counter-clockwise, so 90 reads upwards.
  cairo_rotate(cr, -degrees * 3.14159265358979 / 180.0);
  cairo_show_text(cr, s);
  cairo_restore(cr);
}

// Paints the whole page white, so it must come before any other drawing. Frame and ticks gather in
// one path, stroked once after the number labels; line width 1 and a black source stay set for the
// caller.
void axes(cairo_t* cr, const Frame& f) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1.0);
  cairo_rectangle(cr, f.left, f.top, f.right - f.left, f.bottom - f.top);
  char label[16];
  cairo_select_font_face(cr, "Tahoma", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  for (int i = 0; i <= 10; ++i) {
    cairo_move_to(cr, f.x(i), f.bottom);
    cairo_line_to(cr, f.x(i), f.bottom - 8);
    std::snprintf(label, sizeof label, "%d", i);
    text(cr, f.x(i) - 4, f.bottom + 18, 13, label);
  }
  // Counts in tenths so that the loop stays in integers: -10, -5, 0, 5, 10 become the labels -1.0
  // to 1.0.
  for (int i = -10; i <= 10; i += 5) {
    cairo_move_to(cr, f.left, f.y(i / 10.0));
    cairo_line_to(cr, f.left + 8, f.y(i / 10.0));
    std::snprintf(label, sizeof label, "%.1f", i / 10.0);
    text(cr, f.left - 30, f.y(i / 10.0) + 4, 13, label);
  }
  cairo_stroke(cr);
  text(cr, (f.left + f.right) / 2 - 20, f.bottom + 40, 17, "Osa X");
  text(cr, f.left - 45, (f.top + f.bottom) / 2 + 20, 17, "Osa Y", 90.0);
  cairo_select_font_face(cr, "Cambria", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  text(cr, (f.left + f.right) / 2 - 110, f.top - 30, 22, "Test základních procedur");
}

// Needs n of at least 1, since the first point is read unconditionally. The stroke also draws and
// then clears whatever path was pending.
void polyline(cairo_t* cr, const Frame& f, const double* x, const double* y, int n) {
  cairo_move_to(cr, f.x(x[0]), f.y(y[0]));
  for (int i = 1; i < n; ++i) cairo_line_to(cr, f.x(x[i]), f.y(y[i]));
  cairo_stroke(cr);
}

// Only adds the two bars to the path; the caller strokes, so many symbols can share one stroke.
void plus(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 4, y);
  cairo_line_to(cr, x + 4, y);
  cairo_move_to(cr, x, y - 4);
  cairo_line_to(cr, x, y + 4);
}

void legend(cairo_t* cr, const Frame& f) {
  const double x = f.right + 12, y = f.top;
  cairo_select_font_face(cr, "Arial Narrow", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  const char* texts[3] = {"sin(x)", "cos(x)", "0.3*sin(x)+0.7*cos(x)"};
  const double colours[3][3] = {{1, 0.65, 0}, {0.4, 0.8, 0.3}, {1, 0, 1}};
  for (int i = 0; i < 3; ++i) {
    const double row = y + 20 + 20 * i;
    cairo_set_source_rgb(cr, colours[i][0], colours[i][1], colours[i][2]);
    if (i == 0) {
      plus(cr, x + 15, row - 4);
      cairo_set_line_width(cr, 1.0);
    } else {
      cairo_move_to(cr, x + 2, row - 4);
      cairo_line_to(cr, x + 28, row - 4);
      // Setting the width after the path is built still works, because cairo reads it when
      // stroking.
      cairo_set_line_width(cr, 5.0);
    }
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    text(cr, x + 34, row, 11, texts[i]);
  }
}

void test_plot(cairo_t* cr) {
  const peer_work::PlotData d;
  const Frame f;
  axes(cr, f);
  cairo_set_line_width(cr, 1.0);
  cairo_set_source_rgb(cr, 1, 0.65, 0);
  for (int i = 0; i < peer_work::kPlotPoints; ++i) plus(cr, f.x(d.x[i]), f.y(d.sine[i]));
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.4, 0.8, 0.3);
  polyline(cr, f, d.x, d.cosine, peer_work::kPlotPoints);
  cairo_set_source_rgb(cr, 1, 0, 1);
  // Strokes each segment on its own, from point i to i + 1, unlike the cosine, which is a single
  // path with joined corners.
  for (int i = 0; i + 1 < peer_work::kPlotPoints; ++i) polyline(cr, f, d.x + i, d.mixed + i, 2);
  legend(cr, f);
}

// Does not clear the surface, so repeated calls draw over the earlier strokes.
void curve(cairo_t* cr) {
  const peer_work::Curve& c = peer_work::lissajous();
  cairo_set_source_rgb(cr, 0.4, 0.8, 0.3);
  cairo_set_line_width(cr, 1.0);
  polyline(cr, Frame{}, c.x.data(), c.y.data(), peer_work::kCurvePoints);
}

void png_plot(const std::string& file) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
  cairo_t* cr = cairo_create(surface);
  test_plot(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
}

// A PDF page of 800 x 600 points.
template <typename Draw>
void pdf_plot(const std::string& file, const Draw& draw) {
  cairo_surface_t* surface = cairo_pdf_surface_create(file.c_str(), 800, 600);
  cairo_t* cr = cairo_create(surface);
  draw(cr);
  cairo_destroy(cr);
  // Finishing completes the PDF output before the function returns, so the writing belongs to the
  // work of each repetition.
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
}

double curve_in_memory(int repeats) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
  cairo_t* cr = cairo_create(surface);
  // Set once on the context, this holds for every repetition, as the curve never changes it.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const double total = peer_work::repeated(repeats, [&] { curve(cr); });
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return total;
}

double png_plots(const peer_work::Args& a) { return peer_work::into_files(a, "png", png_plot); }

// The works by name, each timed as the header says.
const peer_work::Work kWorks[] = {
    {"curve", peer_work::of_repeats<curve_in_memory>},
    {"curve-pdf",
     [](const peer_work::Args& a) {
       // Fetches the points ahead of the per-file work, so that a first call that has to build
       // them does not fall inside it.
       peer_work::lissajous();
       return peer_work::into_files(a, "pdf", [](const std::string& f) {
         pdf_plot(f, [](cairo_t* cr) {
           axes(cr, Frame{});
           curve(cr);
         });
       });
     }},
    {"plot-png", png_plots},
    {"process-png", png_plots},
    {"plot-pdf",
     [](const peer_work::Args& a) {
       return peer_work::into_files(a, "pdf", [](const std::string& f) { pdf_plot(f, test_plot); });
     }},
};

}  // namespace

int main(int argc, char** argv) { return peer_work::run(argc, argv, kWorks); }
