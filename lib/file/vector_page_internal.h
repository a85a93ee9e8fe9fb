// The record behind a vector page, shared by its path and text files.
#pragma once

#include <cairo.h>

#include <map>
#include <string>
#include <utility>

struct VectorPage {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  int path_points = 0;  // segments in the path not stroked yet
  bool has_point = false;
  double last_x = 0;
  double last_y = 0;
  // cairo faces of the TrueType files used so far, by file and index
  std::map<std::pair<std::string, int>, cairo_font_face_t*> faces;
};

void vector_release_fonts(VectorPage* page);
