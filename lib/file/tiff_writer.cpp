// TIFF files through libtiff: 8-bit RGB in LZW-compressed strips.
#include <fcntl.h>
#include <sys/stat.h>
#include <tiffio.h>

#include <cstdarg>

#include "lib/file/raster_writers.h"

namespace {

// libtiff writes through the plot file, whose error flag then tells a failed
// write from a failure of memory; it seeks back to place its directory.
std::FILE* file_of(thandle_t handle) { return static_cast<std::FILE*>(handle); }

tmsize_t read_bytes(thandle_t handle, void* data, tmsize_t n) {
  return static_cast<tmsize_t>(std::fread(data, 1, static_cast<std::size_t>(n), file_of(handle)));
}

tmsize_t write_bytes(thandle_t handle, void* data, tmsize_t n) {
  return static_cast<tmsize_t>(std::fwrite(data, 1, static_cast<std::size_t>(n), file_of(handle)));
}

toff_t seek_to(thandle_t handle, toff_t offset, int whence) {
  std::FILE* file = file_of(handle);
  if (fseeko(file, static_cast<off_t>(offset), whence) != 0) return static_cast<toff_t>(-1);
  return static_cast<toff_t>(ftello(file));
}

// The plot file stays open: velfin closes it.
int keep_open(thandle_t) { return 0; }

toff_t size_of(thandle_t handle) {
  std::FILE* file = file_of(handle);
  struct stat st {};
  if (std::fflush(file) != 0 || fstat(fileno(file), &st) != 0) return 0;
  return static_cast<toff_t>(st.st_size);
}

int no_map(thandle_t, void**, toff_t*) { return 0; }
void no_unmap(thandle_t, void*, toff_t) {}

// A failed write is warning 36 of the plot; libtiff's own text would only
// add a misleading reason ("Maximum TIFF file size exceeded" for a full
// disk) on standard error. Taken as handled, it is not printed.
int quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

TIFF* open_tiff(std::FILE* file) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (options == nullptr) return nullptr;
  TIFFOpenOptionsSetErrorHandlerExtR(options, quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, quiet, nullptr);
  TIFF* tiff = TIFFClientOpenExt("plot", "wm", file, read_bytes, write_bytes, seek_to, keep_open,
                                 size_of, no_map, no_unmap, options);
  TIFFOpenOptionsFree(options);
  return tiff;
}

}  // namespace

bool write_tiff_file(std::FILE* file, const RasterImage& image) {
  TIFF* tiff = open_tiff(file);
  if (tiff == nullptr) return false;
  const auto width = static_cast<std::uint32_t>(image.width);
  // A field that cannot be set (for want of memory) leaves the file
  // unusable: nothing more is written to it.
  bool ok = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width) == 1 &&
            TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(image.height)) == 1 &&
            TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3) == 1 &&
            TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8) == 1 &&
            TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) == 1 &&
            TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) == 1 &&
            TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) == 1 &&
            TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW) == 1 &&
            TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0)) == 1;
  for (int y = 0; ok && y < image.height; ++y) {
    auto* row =
        const_cast<std::uint8_t*>(image.rgb.data() + static_cast<std::size_t>(y) * width * 3);
    ok = TIFFWriteScanline(tiff, row, static_cast<std::uint32_t>(y), 0) == 1;
  }
  ok = ok && TIFFFlush(tiff) == 1;
  // After a failure libtiff's tables may be broken (a codec whose tags could
  // not be merged in): the file, which is dropped anyway, is closed without
  // the flush that would use them.
  if (!ok) TIFFSetMode(tiff, O_RDONLY);
  TIFFClose(tiff);
  return ok;
}
