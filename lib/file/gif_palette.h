// The palette of a GIF file: the picture's own colours when there are at
// most 256 of them; otherwise the 256 most frequent colours, each of the
// others drawn in the nearest of those (lines, fills and the background keep
// their exact colours, only the rarer shades at the edges of text change).
#pragma once

#include <cstdint>
#include <vector>

#include "lib/file/raster_writers.h"

struct GifPalette {
  std::vector<std::uint32_t> colours;  // 0xRRGGBB, at most 256
  std::vector<std::uint8_t> indices;   // one per pixel
};

GifPalette gif_palette(const RasterImage& image);
