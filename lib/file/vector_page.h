// A page of a vector file drawn through cairo in plot units: 0.1 mm a unit,
// origin at the top left, y downwards. Lines are stroked paths one plot
// unit wide with round ends, so that a single point shows as a dot; filled
// shapes are filled paths.
#pragma once

#include <cstdint>
#include <cstdio>

#include "lib/file/file_outcome.h"

struct VectorPage;

// Device codes 511 (PDF), 503 (EPS), 504 (PostScript) and 801 (SVG). Null
// when cairo cannot start the page.
VectorPage* vector_open(std::FILE* file, int device, int page_w, int page_h);

// Finishes the page and writes the rest of the file: complete, or the
// error cairo reports (of the drawing or of the finish). The page is freed
// in any case.
FileOutcome vector_close(VectorPage* page);

// The colour of everything drawn from now on.
void vector_colour(VectorPage* page, double red, double green, double blue);

// Pen command 3 starts a new line at (x, y), 2 continues it to (x, y).
void vector_pen(VectorPage* page, double x, double y, int pen);

// Draws the pending lines (before anything is drawn over them).
void vector_stroke(VectorPage* page);

// A polygon filled and outlined in the current colour, every vertex moved
// by (dx, dy).
void vector_polygon(VectorPage* page, const double* x, const double* y, int n, double dx,
                    double dy);

// A polygon filled in the current colour by the even-odd rule, without an
// outline.
void vector_fill(VectorPage* page, const double* x, const double* y, int n);

// The width of the lines stroked from now on, in plot units.
void vector_line_width(VectorPage* page, double width);

// A rectangle filled in the given colour; the current colour is kept.
void vector_rectangle(VectorPage* page, double x, double y, double w, double h, double red,
                      double green, double blue);

// An image of w x h pixels (0xAARRGGBB, alpha premultiplied; row 0 first),
// embedded whole: pixel (i, r) covers the plot rectangle from
// (x0 + i dx, y0 + r dy) to (x0 + (i + 1) dx, y0 + (r + 1) dy), shown
// without smoothing and cut to the rectangle clip (left, top, right,
// bottom).
struct ImagePlacement {
  double x0, y0, dx, dy;
  double clip[4];
};
void vector_image(VectorPage* page, const std::uint32_t* argb, int w, int h,
                  const ImagePlacement& place);
// One character of a TrueType face at its baseline point (x, y), the em
// square x_em by y_em plot units, turned by `degrees` counter-clockwise.
// False when it could not be drawn for want of memory (its face cannot be
// had, or cairo failed here, which the page reports again when it is
// closed); true on a page that had failed before.
struct VectorGlyph {
  const char* path = nullptr;  // face file and index
  int index = 0;
  double x_em = 0;
  double y_em = 0;
  bool embolden = false;
  bool oblique = false;
  bool symbol_cmap = false;
  double degrees = 0;
};
bool vector_glyph(VectorPage* page, const VectorGlyph& glyph, double x, double y, char32_t c);
