// Encoders of the raster files: a picture of rows of red, green and blue
// bytes, written to an open file. Each returns false when writing fails.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

struct RasterImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3 bytes, top row first
};

// A picture that an encoder reads row by row as it goes, straight from
// where it lies: `read` copies count rows from row top as red, green and
// blue bytes and returns false when it cannot.
struct RasterRows {
  int width = 0;
  int height = 0;
  std::function<bool(int top, int count, std::uint8_t* rgb)> read;
};

bool write_png_file(std::FILE* file, const RasterImage& image);
bool write_png_rows(std::FILE* file, const RasterRows& rows);
bool write_ppm_file(std::FILE* file, const RasterImage& image);
bool write_bmp_file(std::FILE* file, const RasterImage& image);
bool write_tiff_file(std::FILE* file, const RasterImage& image);
bool write_gif_file(std::FILE* file, const RasterImage& image);
