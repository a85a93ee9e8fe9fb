// Encoders of the raster files: a picture of rows of red, green and blue
// bytes, written to an open file. Each returns false when writing fails.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

struct RasterImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3 bytes, top row first
};

bool write_png_file(std::FILE* file, const RasterImage& image);
bool write_ppm_file(std::FILE* file, const RasterImage& image);
bool write_bmp_file(std::FILE* file, const RasterImage& image);
bool write_tiff_file(std::FILE* file, const RasterImage& image);
bool write_gif_file(std::FILE* file, const RasterImage& image);
