// Decoders of the raster files for the tests, and the test plot.
#include "file/file_fixture.h"

#include <dirent.h>
#include <gif_lib.h>
#include <png.h>
#include <tiffio.h>

#include <cstdio>

#include "lib/window/window_internal.h"

Picture read_png(const std::string& path) {
  Picture p;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return p;
  image.format = PNG_FORMAT_RGB;
  p.width = static_cast<int>(image.width);
  p.height = static_cast<int>(image.height);
  p.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr)) p = Picture{};
  return p;
}

Picture read_ppm(const std::string& path) {
  Picture p;
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  in >> magic >> p.width >> p.height >> maxval;
  in.get();
  if (magic != "P6" || maxval != 255) return Picture{};
  p.rgb.resize(static_cast<std::size_t>(p.width) * p.height * 3);
  in.read(reinterpret_cast<char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
  if (!in) return Picture{};
  return p;
}

Picture read_bmp(const std::string& path) {
  const std::string b = slurp(path);
  auto u32 = [&](std::size_t i) {
    return std::uint32_t{static_cast<std::uint8_t>(b[i])} |
           std::uint32_t{static_cast<std::uint8_t>(b[i + 1])} << 8 |
           std::uint32_t{static_cast<std::uint8_t>(b[i + 2])} << 16 |
           std::uint32_t{static_cast<std::uint8_t>(b[i + 3])} << 24;
  };
  Picture p;
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || u32(2) != b.size()) return p;
  if ((u32(28) & 0xFFFF) != 24) return p;
  p.width = static_cast<int>(u32(18));
  p.height = static_cast<int>(u32(22));
  const std::size_t row = (static_cast<std::size_t>(p.width) * 3 + 3) / 4 * 4;
  const std::size_t offset = u32(10);
  if (offset + row * p.height != b.size()) return Picture{};
  p.rgb.resize(static_cast<std::size_t>(p.width) * p.height * 3);
  for (int y = 0; y < p.height; ++y) {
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

void draw_test_plot() {
  constexpr int kPoints = 100;
  double x[kPoints], y[kPoints], y2[kPoints], y3[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    x[i] = (i + 1) * 0.1;
    y[i] = std::sin(x[i]);
    y2[i] = std::cos(x[i]);
    y3[i] = 0.3 * std::sin(x[i]) + 0.7 * std::cos(x[i]);
  }
  ax2grf();
  hname(40);
  name("Osa X", "X");
  name("Osa Y", "Y");
  winfnt("Tahoma");
  ticks(5, "Y");
  ticlen(30, 15);
  axspos(300, 1800);
  graf(0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5);
  height(50);
  messag("Test plot", 900, 250);
  hsymbl(24);
  color("orange");
  for (int i = 0; i < kPoints; ++i) rlsymb(3, x[i], y[i]);
  setrgb(0.4, 0.8, 0.3);
  curve(x, y2, kPoints);
  color("magenta");
  for (int i = 0; i + 1 < kPoints; ++i) rline(x[i], y3[i], x[i + 1], y3[i + 1]);

  static char buf[3 * 21];
  std::memset(buf, ' ', sizeof buf);
  legini(buf, 3, 21);
  height(30);
  linesp(2.5);
  winfnt("Arial Narrow");
  leglin(buf, "sin(x)", 1);
  leglin(buf, "cos(x)", 2);
  leglin(buf, "0.3*sin(x)+0.7*cos(x)", 3);
  legtit("");
  frmclr(256);
  legpos(nxposn(10.1), nyposn(1.1));
  color("orange");
  legpat(-1, 5, 3, -1, -1, 1);
  setrgb(0.4, 0.8, 0.3);
  legpat(0, 5, -1, -1, -1, 2);
  color("magenta");
  legpat(0, 5, -1, -1, -1, 3);
  color("white");
  legend(buf, 3);
}
