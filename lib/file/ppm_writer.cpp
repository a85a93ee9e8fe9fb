// PPM files: the binary P6 form with 8 bits a sample.
#include "lib/file/raster_writers.h"

bool write_ppm_file(std::FILE* file, const RasterImage& image) {
  if (std::fprintf(file, "P6\n%d %d\n255\n", image.width, image.height) < 0) return false;
  return std::fwrite(image.rgb.data(), 1, image.rgb.size(), file) == image.rgb.size();
}
