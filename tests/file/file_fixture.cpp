// Decoders of the raster files for the tests, and the test plot.
#include "file/file_fixture.h"

#include <dirent.h>
#include <gif_lib.h>
#include <png.h>
#include <tiffio.h>

#include <cstdio>

#include "lib/window/window_internal.h"
#include "support/test_plot_sequence.h"

// Reads through libpng's simplified API. Any failure gives a Picture of zero size, so a test sees
// a bad file as a size mismatch.
Picture read_png(const std::string& path) {
  Picture p;
  png_image image;
  // libpng requires the control structure to be zeroed and its version set before the read begins.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return p;
  image.format = PNG_FORMAT_RGB;
  p.width = static_cast<int>(image.width);
  p.height = static_cast<int>(image.height);
  p.rgb.resize(PNG_IMAGE_SIZE(image));
  // Width and height are already filled in by now, so a failed decode has to reset the whole
  // Picture.
  if (!png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr)) p = Picture{};
  return p;
}

Picture read_ppm(const std::string& path) {
  Picture p;
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  in >> magic >> p.width >> p.height >> maxval;
  // One whitespace byte separates the header from the samples, and >> stops in front of it. Left
  // unread, it would shift every colour value by one byte.
  in.get();
  if (magic != "P6" || maxval != 255) return Picture{};
  p.rgb.resize(static_cast<std::size_t>(p.width) * p.height * 3);
  in.read(reinterpret_cast<char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
  // A file with too few samples sets the fail state and is rejected; surplus bytes at the end go
  // unnoticed.
  if (!in) return Picture{};
  return p;
}

Picture read_bmp(const std::string& path) {
  const std::string b = slurp(path);
  // Assembles a little-endian value. The cast to an unsigned byte keeps bytes of 128 and above
  // from being sign-extended, and the index is not checked here.
  auto u32 = [&](std::size_t i) {
    return std::uint32_t{static_cast<std::uint8_t>(b[i])} |
           std::uint32_t{static_cast<std::uint8_t>(b[i + 1])} << 8 |
           std::uint32_t{static_cast<std::uint8_t>(b[i + 2])} << 16 |
           std::uint32_t{static_cast<std::uint8_t>(b[i + 3])} << 24;
  };
  Picture p;
  // The size test must come first, since the later ones index the string: 54 bytes are the 14-byte
  // file header plus the 40-byte info header.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || u32(2) != b.size()) return p;
  // The bit count is only 16 bits wide, so the mask drops the neighbouring field that u32 reads
  // along with it.
  if ((u32(28) & 0xFFFF) != 24) return p;
  p.width = static_cast<int>(u32(18));
  p.height = static_cast<int>(u32(22));
  // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes up 16.
  const std::size_t row = (static_cast<std::size_t>(p.width) * 3 + 3) / 4 * 4;
  const std::size_t offset = u32(10);
  if (offset + row * p.height != b.size()) return Picture{};
  p.rgb.resize(static_cast<std::size_t>(p.width) * p.height * 3);
  for (int y = 0; y < p.height; ++y) {
    // Rows are stored bottom-up, so y = 0 comes from the last one; within a pixel the order is
    // blue, green, red.
    const char* src = b.data() + offset + row * (p.height - 1 - y);
    for (int x = 0; x < p.width; ++x) {
      std::uint8_t* dst = &p.rgb[3 * (static_cast<std::size_t>(y) * p.width + x)];
      dst[0] = static_cast<std::uint8_t>(src[3 * x + 2]);
      dst[1] = static_cast<std::uint8_t>(src[3 * x + 1]);
      dst[2] = static_cast<std::uint8_t>(src[3 * x]);
    }
  }
  return p;
}

Picture read_tiff(const std::string& path) {
  Picture p;
  TIFF* tiff = TIFFOpen(path.c_str(), "r");
  if (tiff == nullptr) return p;
  std::uint32_t w = 0, h = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &w);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &h);
  std::vector<std::uint32_t> raster(static_cast<std::size_t>(w) * h);
  // Asking for the top-left orientation matches the row order of Picture; libtiff's default raster
  // starts at the bottom left.
  if (TIFFReadRGBAImageOriented(tiff, w, h, raster.data(), ORIENTATION_TOPLEFT, 0)) {
    p.width = static_cast<int>(w);
    p.height = static_cast<int>(h);
    for (std::uint32_t v : raster) {
      p.rgb.push_back(static_cast<std::uint8_t>(TIFFGetR(v)));
      p.rgb.push_back(static_cast<std::uint8_t>(TIFFGetG(v)));
      p.rgb.push_back(static_cast<std::uint8_t>(TIFFGetB(v)));
    }
  }
  TIFFClose(tiff);
  return p;
}

Picture read_gif(const std::string& path) {
  Picture p;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (gif == nullptr) return p;
  if (DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1) {
    const SavedImage& image = gif->SavedImages[0];
    // An image's own colour map takes precedence over the file's global one.
    const ColorMapObject* map =
        image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
    p.width = image.ImageDesc.Width;
    p.height = image.ImageDesc.Height;
    for (int i = 0; i < p.width * p.height; ++i) {
      const GifColorType& c = map->Colors[image.RasterBits[i]];
      p.rgb.insert(p.rgb.end(), {c.Red, c.Green, c.Blue});
    }
  }
  DGifCloseFile(gif, &error);
  return p;
}

Picture window_pixels(VelState* s, int w, int h) {
  Picture p;
  const WindowData* d = qqwsurface(s);
  if (d == nullptr) return p;
  p.width = w;
  p.height = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const win::COLORREF c = win::GetPixel(d->dc, x, y);
      p.rgb.insert(p.rgb.end(), {win::GetRValue(c), win::GetGValue(c), win::GetBValue(c)});
    }
  }
  return p;
}

// Names come in directory order, unsorted, and a directory that can't be opened looks the same as
// an empty one.
std::vector<std::string> entries(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return names;
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(d);
  return names;
}

// The test program's plot with a plain text in place of its title.
void draw_test_plot() {
  test_plot::axis_settings();
  test_plot::axis_system();
  height(50);
  messag("Test plot", 900, 250);
  test_plot::data();
  static char buf[test_plot::kLegendLines * test_plot::kLegendChars];
  std::memset(buf, ' ', sizeof buf);
  test_plot::legend_definition(buf, nxposn(10.1), nyposn(1.1));
  legend(buf, test_plot::kLegendLines);
}

void plot_into(const char* device, const std::string& file, void (*draw)()) {
  test_plot_settings(device);
  setfil(file.c_str());
  velini();
  draw();
  // Unit 0 silences the messages velfin would print; afterwards the unit becomes 6, whatever it
  // was before.
  qqgglb()->core.msg_unit = 0;
  velfin();
  qqgglb()->core.msg_unit = 6;
}
