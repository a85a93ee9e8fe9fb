// The gallery examples as the build registered them: one line each in
// gallery/manifest.tsv of the build tree, written by cmake/gallery.cmake.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/picture_compare.h"

struct GalleryExample {
  std::string name;
  std::string title;
  std::string source;   // relative to the source tree
  std::string twin_of;  // the example whose picture this one draws too, or empty
  bool built = false;
  std::string picture;  // the picture the build rendered
  std::vector<PixelRect> text_areas;

  // The name of the reference picture: the twin's, or the example's own.
  const std::string& reference_name() const { return twin_of.empty() ? name : twin_of; }
};

// Test names show the example's name.
inline void PrintTo(const GalleryExample& e, std::ostream* os) { *os << e.name; }

std::string gallery_manifest_path();
std::vector<GalleryExample> read_gallery_manifest();
