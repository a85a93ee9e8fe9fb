// GIF files through giflib: one image with the palette of its colours.
#include <gif_lib.h>

#include "lib/file/gif_palette.h"
#include "lib/file/raster_writers.h"

namespace {

int write_bytes(GifFileType* gif, const GifByteType* bytes, int n) {
  auto* file = static_cast<std::FILE*>(gif->UserData);
  return static_cast<int>(std::fwrite(bytes, 1, static_cast<std::size_t>(n), file));
}

// A colour map's size is a power of two from 2 to 256.
int map_size(std::size_t colours) {
  int size = 2;
  while (static_cast<std::size_t>(size) < colours) size *= 2;
  return size;
}

bool write_image(GifFileType* gif, const RasterImage& image, const GifPalette& palette) {
  ColorMapObject* map = GifMakeMapObject(map_size(palette.colours.size()), nullptr);
  if (map == nullptr) return false;
  for (std::size_t i = 0; i < palette.colours.size(); ++i) {
    map->Colors[i].Red = static_cast<GifByteType>(palette.colours[i] >> 16);
    map->Colors[i].Green = static_cast<GifByteType>(palette.colours[i] >> 8);
    map->Colors[i].Blue = static_cast<GifByteType>(palette.colours[i]);
  }
  bool ok =
      EGifPutScreenDesc(gif, image.width, image.height, map->BitsPerPixel, 0, map) == GIF_OK &&
      EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < image.height; ++y) {
    auto* row = const_cast<GifPixelType*>(palette.indices.data() +
                                          static_cast<std::size_t>(y) * image.width);
    ok = EGifPutLine(gif, row, image.width) == GIF_OK;
  }
  GifFreeMapObject(map);
  return ok;
}

}  // namespace

bool write_gif_file(std::FILE* file, const RasterImage& image) {
  const GifPalette palette = gif_palette(image);
  int error = 0;
  // Written through the plot file, whose error flag tells a failed write
  // from a failure of memory.
  GifFileType* gif = EGifOpen(file, write_bytes, &error);
  if (gif == nullptr) return false;
  const bool ok = write_image(gif, image, palette);
  return EGifCloseFile(gif, &error) == GIF_OK && ok;
}
