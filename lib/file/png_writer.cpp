// PNG files through libpng: 8-bit RGB.
#include <png.h>

#include <cstring>

#include "lib/file/raster_writers.h"

bool write_png_file(std::FILE* file, const RasterImage& image) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  const int ok =
      png_image_write_to_stdio(&png, file, 0, image.rgb.data(), image.width * 3, nullptr);
  png_image_free(&png);
  return ok != 0;
}
