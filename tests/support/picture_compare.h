// Comparing a picture with its reference: pixel for pixel, except in the
// areas where window fonts draw, whose glyph shapes and widths vary with the
// FreeType version. There each area's ink (its pixels unlike the
// background) may differ by a quarter in count and by 4 pixels at each edge
// of its box.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "support/png_picture.h"

struct PixelRect {
  int x0, y0, x1, y1;  // pixels, [x0, x1) x [y0, y1)
  bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

struct Ink {
  long count = 0;
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
};

inline Ink ink_in(const Picture& p, const PixelRect& r, std::uint32_t background) {
  Ink ink;
  for (int y = std::max(r.y0, 0); y < std::min(r.y1, p.height); ++y)
    for (int x = std::max(r.x0, 0); x < std::min(r.x1, p.width); ++x)
      if (p.at(x, y) != background) {
        ++ink.count;
        ink.x0 = std::min(ink.x0, x);
        ink.y0 = std::min(ink.y0, y);
        ink.x1 = std::max(ink.x1, x);
        ink.y1 = std::max(ink.y1, y);
      }
  return ink;
}

// What differs beyond the tolerance, one line each; empty when the pictures
// match.
inline std::string picture_differences(const Picture& reference, const Picture& p,
                                       const std::vector<PixelRect>& text_areas,
                                       std::uint32_t background) {
  if (p.width != reference.width || p.height != reference.height)
    return "size " + std::to_string(p.width) + " x " + std::to_string(p.height) + ", reference " +
           std::to_string(reference.width) + " x " + std::to_string(reference.height) + "\n";
  std::string report;
  long differing = 0;
  int first_x = -1, first_y = -1;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      if (p.at(x, y) == reference.at(x, y)) continue;
      const bool in_text = std::any_of(text_areas.begin(), text_areas.end(),
                                       [&](const PixelRect& r) { return r.contains(x, y); });
      if (!in_text && differing++ == 0) first_x = x, first_y = y;
    }
  if (differing > 0)
    report += std::to_string(differing) + " pixels outside the text areas differ, the first at " +
              std::to_string(first_x) + "," + std::to_string(first_y) + "\n";
  for (const PixelRect& r : text_areas) {
    const Ink want = ink_in(reference, r, background);
    const Ink got = ink_in(p, r, background);
    const bool count_ok = got.count * 4 >= want.count * 3 && got.count * 4 <= want.count * 5;
    const auto near = [](int a, int b) { return a >= b - 4 && a <= b + 4; };
    const bool box_ok = (want.count == 0 && got.count == 0) ||
                        (near(got.x0, want.x0) && near(got.y0, want.y0) &&
                         near(got.x1, want.x1) && near(got.y1, want.y1));
    if (!count_ok || !box_ok)
      report += "text area " + std::to_string(r.x0) + "," + std::to_string(r.y0) + ": ink " +
                std::to_string(got.count) + " in " + std::to_string(got.x0) + "," +
                std::to_string(got.y0) + ".." + std::to_string(got.x1) + "," +
                std::to_string(got.y1) + ", reference " + std::to_string(want.count) + " in " +
                std::to_string(want.x0) + "," + std::to_string(want.y0) + ".." +
                std::to_string(want.x1) + "," + std::to_string(want.y1) + "\n";
  }
  return report;
}
