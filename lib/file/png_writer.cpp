// PNG files: 8-bit RGB in one IDAT chunk, deflated by libdeflate at level 6.
// A row is stored as it is, except a row equal to the one above, which is
// stored as its difference to that row (filter type Up: all zeros). Measured
// on plot pictures (lines, texts and a wide white ground), this gives files of
// the size the common adaptive filters with zlib's level 6 give, at a fifth of
// their time; trying the other filters on every row costs more than it saves.
#include <libdeflate.h>

#include <cstddef>
#include <cstring>
#include <memory>

#include "lib/file/raster_writers.h"

namespace {

constexpr int kLevel = 6;
constexpr std::uint8_t kFilterNone = 0;
constexpr std::uint8_t kFilterUp = 2;
constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct CompressorFree {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

void put32(std::uint8_t* out, std::uint32_t v) {
  out[0] = static_cast<std::uint8_t>(v >> 24);
  out[1] = static_cast<std::uint8_t>(v >> 16);
  out[2] = static_cast<std::uint8_t>(v >> 8);
  out[3] = static_cast<std::uint8_t>(v);
}

// Length, type, data and the CRC of type and data.
bool write_chunk(std::FILE* file, const char* type, const std::uint8_t* data, std::size_t size) {
  std::uint8_t head[8];
  put32(head, static_cast<std::uint32_t>(size));
  std::memcpy(head + 4, type, 4);
  std::uint8_t crc[4];
  std::uint32_t sum = libdeflate_crc32(0, head + 4, 4);
  if (size > 0) sum = libdeflate_crc32(sum, data, size);
  put32(crc, sum);
  return std::fwrite(head, 1, 8, file) == 8 &&
         (size == 0 || std::fwrite(data, 1, size, file) == size) &&
         std::fwrite(crc, 1, 4, file) == 4;
}

// The rows as the encoder takes them: a filter byte before each row. A row
// is compared with the pixels of the row above, never with what was stored
// for that row.
bool filtered_rows(const RasterRows& picture, std::uint8_t* out) {
  const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
  std::unique_ptr<std::uint8_t[]> above(new std::uint8_t[stride]);
  std::unique_ptr<std::uint8_t[]> row(new std::uint8_t[stride]);
  for (int y = 0; y < picture.height; ++y, out += stride + 1) {
    if (!picture.read(y, 1, row.get())) return false;
    if (y > 0 && std::memcmp(row.get(), above.get(), stride) == 0) {
      out[0] = kFilterUp;
      std::memset(out + 1, 0, stride);
    } else {
      out[0] = kFilterNone;
      std::memcpy(out + 1, row.get(), stride);
    }
    row.swap(above);
  }
  return true;
}

}  // namespace

bool write_png_rows(std::FILE* file, const RasterRows& picture) {
  if (picture.width <= 0 || picture.height <= 0) return false;
  const std::size_t size =
      (static_cast<std::size_t>(picture.width) * 3 + 1) * static_cast<std::size_t>(picture.height);
  // Left uninitialised: the rows are written over, the output only as far
  // as it goes, so untouched memory costs nothing.
  const std::unique_ptr<std::uint8_t[]> rows(new std::uint8_t[size]);
  if (!filtered_rows(picture, rows.get())) return false;
  const std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
      libdeflate_alloc_compressor(kLevel));
  if (compressor == nullptr) return false;
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), size);
  const std::unique_ptr<std::uint8_t[]> packed(new std::uint8_t[bound]);
  const std::size_t packed_size =
      libdeflate_zlib_compress(compressor.get(), rows.get(), size, packed.get(), bound);
  if (packed_size == 0) return false;
  std::uint8_t header[13] = {};
  put32(header, static_cast<std::uint32_t>(picture.width));
  put32(header + 4, static_cast<std::uint32_t>(picture.height));
  header[8] = 8;  // bits per sample
  header[9] = 2;  // colour type RGB; compression, filter method and interlace stay 0
  return std::fwrite(kSignature, 1, sizeof kSignature, file) == sizeof kSignature &&
         write_chunk(file, "IHDR", header, sizeof header) &&
         write_chunk(file, "IDAT", packed.get(), packed_size) &&
         write_chunk(file, "IEND", header, 0);
}

bool write_png_file(std::FILE* file, const RasterImage& image) {
  const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
  RasterRows rows{image.width, image.height, [&](int top, int count, std::uint8_t* rgb) {
                    std::memcpy(rgb, image.rgb.data() + stride * static_cast<std::size_t>(top),
                                stride * static_cast<std::size_t>(count));
                    return true;
                  }};
  return write_png_rows(file, rows);
}
