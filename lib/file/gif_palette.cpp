// Choosing the palette of a GIF file and the index of every pixel.
#include "lib/file/gif_palette.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <unordered_map>
#include <utility>

namespace {

// Each pixel's index is stored in one byte, so the palette can hold entries 0 to 255 and no more.
constexpr std::size_t kMaxColours = 256;

// Packs pixel i as 0xRRGGBB, the form GifPalette::colours uses; bytes 255, 128, 0 give 0xFF8000.
std::uint32_t pixel_at(const RasterImage& image, std::size_t i) {
  const std::uint8_t* p = image.rgb.data() + 3 * i;
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

// Squared distance in RGB space; the largest, black to white, is 3 * 255 * 255 = 195075, which
// fits an int.
int distance(std::uint32_t a, std::uint32_t b) {
  const int dr = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
  const int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
  const int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
  return dr * dr + dg * dg + db * db;
}

// The strict comparison keeps the first of equally near colours, which is the more frequent one
// because the palette is in ranked order.
std::uint8_t nearest(const std::vector<std::uint32_t>& colours, std::uint32_t c) {
  int best = std::numeric_limits<int>::max();
  std::size_t index = 0;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const int d = distance(colours[i], c);
    if (d < best) {
      best = d;
      index = i;
    }
  }
  return static_cast<std::uint8_t>(index);
}

}  // namespace

GifPalette gif_palette(const RasterImage& image) {
  const std::size_t n = static_cast<std::size_t>(image.width) * image.height;
  std::unordered_map<std::uint32_t, std::size_t> counts;
  for (std::size_t i = 0; i < n; ++i) ++counts[pixel_at(image, i)];

  std::vector<std::pair<std::uint32_t, std::size_t>> ranked(counts.begin(), counts.end());
  // Most frequent first; equal counts in colour order, so the file does not
  // depend on the hash table's order.
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  GifPalette out;
  for (std::size_t i = 0; i < ranked.size() && i < kMaxColours; ++i)
    out.colours.push_back(ranked[i].first);

  // Each distinct colour is resolved once here, so the search through the palette runs per rare
  // colour and not per pixel.
  std::unordered_map<std::uint32_t, std::uint8_t> index_of;
  for (std::size_t i = 0; i < out.colours.size(); ++i)
    index_of[out.colours[i]] = static_cast<std::uint8_t>(i);
  for (std::size_t i = kMaxColours; i < ranked.size(); ++i)
    index_of[ranked[i].first] = nearest(out.colours, ranked[i].first);

  out.indices.resize(n);
  // The lookup always finds an entry, since the map was filled from these same pixels.
  for (std::size_t i = 0; i < n; ++i) out.indices[i] = index_of[pixel_at(image, i)];
  return out;
}
