// BMP files: 24-bit blue-green-red pixels, bottom row first, rows padded to
// a multiple of four bytes, after the 14-byte file and 40-byte info headers.
#include <cstddef>

#include "lib/file/raster_writers.h"

namespace {

constexpr int kHeaderBytes = 14 + 40;
constexpr int kPixelsPerMetre = 2835;  // 72 dots per inch

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace

bool write_bmp_file(std::FILE* file, const RasterImage& image) {
  const std::size_t row = (static_cast<std::size_t>(image.width) * 3 + 3) / 4 * 4;
  const std::size_t pixels = row * static_cast<std::size_t>(image.height);
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + pixels);
  out.push_back('B');
  out.push_back('M');
  put32(out, static_cast<std::uint32_t>(kHeaderBytes + pixels));
  put32(out, 0);
  put32(out, kHeaderBytes);
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(image.width));
  put32(out, static_cast<std::uint32_t>(image.height));
  put16(out, 1);   // planes
  put16(out, 24);  // bits per pixel
  put32(out, 0);   // no compression
  put32(out, static_cast<std::uint32_t>(pixels));
  put32(out, kPixelsPerMetre);
  put32(out, kPixelsPerMetre);
  put32(out, 0);
  put32(out, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    const std::uint8_t* p = image.rgb.data() + static_cast<std::size_t>(y) * image.width * 3;
    for (int x = 0; x < image.width; ++x, p += 3) {
      out.push_back(p[2]);
      out.push_back(p[1]);
      out.push_back(p[0]);
    }
    out.resize(out.size() + row - static_cast<std::size_t>(image.width) * 3, 0);
  }
  return std::fwrite(out.data(), 1, out.size(), file) == out.size();
}
