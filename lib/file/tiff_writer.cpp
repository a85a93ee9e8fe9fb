// TIFF files through libtiff: 8-bit RGB in LZW-compressed strips.
#include <tiffio.h>
#include <unistd.h>

#include "lib/file/raster_writers.h"

bool write_tiff_file(std::FILE* file, const RasterImage& image) {
  if (std::fflush(file) != 0) return false;
  // libtiff closes the descriptor it is given; the plot file keeps its own.
  const int fd = dup(fileno(file));
  if (fd < 0) return false;
  TIFF* tiff = TIFFFdOpen(fd, "plot", "w");
  if (tiff == nullptr) {
    close(fd);
    return false;
  }
  const auto width = static_cast<std::uint32_t>(image.width);
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(image.height));
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
  bool ok = true;
  for (int y = 0; ok && y < image.height; ++y) {
    auto* row =
        const_cast<std::uint8_t*>(image.rgb.data() + static_cast<std::size_t>(y) * width * 3);
    ok = TIFFWriteScanline(tiff, row, static_cast<std::uint32_t>(y), 0) == 1;
  }
  ok = TIFFFlush(tiff) == 1 && ok;
  TIFFClose(tiff);
  return ok;
}
