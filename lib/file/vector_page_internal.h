// The record behind a vector page, shared by its path and text files.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// A cairo face of a TrueType file and face index used on the page.
struct VectorFace {
  std::string path;
  int index = 0;
  cairo_font_face_t* face = nullptr;
};

// Where cairo's output goes: the plot file; the last bytes written, to see
// that the file came out whole.
struct VectorSink {
  std::FILE* file = nullptr;
  const char* end_mark = "";
  bool pdf = false;
  // The page drew images of its own (colour images, colour bars): an image
  // in the file is then no sign of cairo's stand-in for the page.
  bool images = false;
  char tail[16] = {};
  std::size_t written = 0;
};

// A line's points on their way to cairo. A point is held back until the
// next one shows whether the line bends there: a point that lies within a
// hundredth of a millimetre of the line drawn past it (as do the points
// left out before it) is left out. No printer or viewer's zoom tells the
// difference, and each point left out is one that cairo neither formats
// nor compresses: most of the points of a long smooth curve.
inline constexpr int kMaxLeftOut = 16;

struct HeldLine {
  bool holding = false;  // a point waits to be drawn
  double held_x = 0, held_y = 0;
  double from_x = 0, from_y = 0;  // the last point given to cairo
  int left_out = 0;
  double out_x[kMaxLeftOut] = {}, out_y[kMaxLeftOut] = {};
};

struct VectorPage {
  VectorSink sink;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  int path_points = 0;  // segments in the path not stroked yet
  bool has_point = false;
  double last_x = 0;
  double last_y = 0;
  HeldLine line;
  // the faces used so far; found without allocating
  std::vector<VectorFace> faces;
};

void vector_release_fonts(VectorPage* page);
