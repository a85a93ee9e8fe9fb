// docs/gallery.md as the gallery examples make it: every picture beside its
// source, the twins' sources beside their example's.
#pragma once

#include <string>
#include <vector>

#include "gallery_manifest.h"

std::string gallery_page(const std::vector<GalleryExample>& examples);
