// A straightforward model of the window device for checking the fast drawing
// paths: pen commands in window pixels collected into pending polylines of 50
// points, each segment rasterised pixel by pixel from the line rule, into a
// plain pixel array.
#pragma once

#include <cstdint>
#include <vector>

namespace reference {

__extension__ typedef __int128 Wide;

struct Raster {
  int width, height;
  std::vector<std::uint32_t> pixels;

  void put(std::int64_t x, std::int64_t y, std::uint32_t pixel) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[y * width + x] = pixel;
  }

  // Pixel i of the segment (0 <= i < steps) lies at distance i along the
  // major axis and floor((2 i minor + bias) / (2 steps)) along the minor one;
  // the bias rounds exact halves towards the smaller minor coordinate. The
  // end pixel is left out. Only the i whose major coordinate lies on the
  // raster are visited, so far-away end points cost nothing.
  void segment(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
               std::uint32_t pixel) {
    const std::int64_t dx = x1 - x0, dy = y1 - y0;
    if (dx == 0 && dy == 0) return;
    const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t major_d = x_major ? dx : dy, minor_d = x_major ? dy : dx;
    const std::int64_t major_start = x_major ? x0 : y0, minor_start = x_major ? y0 : x0;
    const int major_sign = major_d < 0 ? -1 : 1, minor_sign = minor_d < 0 ? -1 : 1;
    const std::int64_t steps = major_d * major_sign, minor = minor_d * minor_sign;
    const std::int64_t bias = minor_d < 0 ? steps : steps - 1;
    const std::int64_t size = x_major ? width : height;
    std::int64_t first = major_sign > 0 ? -major_start : major_start - (size - 1);
    std::int64_t last = major_sign > 0 ? size - 1 - major_start : major_start;
    if (first < 0) first = 0;
    if (last > steps - 1) last = steps - 1;
    for (std::int64_t i = first; i <= last; ++i) {
      const auto m = static_cast<std::int64_t>((Wide{2} * i * minor + bias) / (Wide{2} * steps));
      const std::int64_t a = major_start + major_sign * i, b = minor_start + minor_sign * m;
      if (x_major) {
        put(a, b, pixel);
      } else {
        put(b, a, pixel);
      }
    }
  }
};

// The window device's pen commands: 3 move, 2 draw, 999 flush.
struct Device {
  Raster raster;
  std::uint32_t pixel;
  int points[50][2] = {};
  int count = 0;
  bool moved_only = true;

  void draw_pending() {
    if (count >= 2) {
      for (int i = 1; i < count; ++i)
        raster.segment(points[i - 1][0], points[i - 1][1], points[i][0], points[i][1], pixel);
      raster.put(points[count - 1][0], points[count - 1][1], pixel);
    } else if (count == 1 && !moved_only) {
      raster.put(points[0][0], points[0][1], pixel);
    }
  }

  void command(int x, int y, int code) {
    if (code == 2) {
      if (count > 0 && (x != points[count - 1][0] || y != points[count - 1][1])) {
        points[count][0] = x;
        points[count][1] = y;
        ++count;
      }
      moved_only = false;
      if (count < 50) return;
    }
    draw_pending();
    moved_only = true;
    if (code == 999) {
      if (count == 0) return;
      points[0][0] = points[count - 1][0];
      points[0][1] = points[count - 1][1];
    } else {
      points[0][0] = x;
      points[0][1] = y;
    }
    count = 1;
  }
};

}  // namespace reference
