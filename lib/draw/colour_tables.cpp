// The entries of the nine colour tables, as 0x00RRGGBB.
#include <cstdint>
#include <utility>

#include "lib/core/convert.h"
#include "lib/draw/colour.h"

namespace {

struct Rgb {
  int r, g, b;
};

// Red is in the high byte here, the reverse of true_colour: pure red is 0xFF0000 here but
// 0x010000FF there. Channels are not masked, so a value outside 0 to 255 would spill into its
// neighbours.
constexpr std::int32_t entry(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

// Entries i0..i1 change linearly from a to b, each channel rounded.
void ramp(std::int32_t table[256], int i0, Rgb a, int i1, Rgb b) {
  // Kept as a double so that the division below is not cut to whole numbers; i1 must be greater
  // than i0, or it would divide by zero.
  const double steps = i1 - i0;
  for (int i = i0; i <= i1; ++i) {
    const double t = (i - i0) / steps;
    table[i] = entry(jqqrnd(a.r + (b.r - a.r) * t), jqqrnd(a.g + (b.g - a.g) * t),
                     jqqrnd(a.b + (b.b - a.b) * t));
  }
}

// Runs of linear ramps through anchors (index, colour), black at 0, white at 255.
template <std::size_t N>
void anchored(std::int32_t table[256], const std::pair<int, Rgb> (&anchors)[N]) {
  // Both ends are set apart from the ramps, so the anchors must run in rising order from 1 to 254
  // without a gap. Neighbouring ramps write their shared anchor twice with the same colour.
  table[0] = entry(0, 0, 0);
  for (std::size_t k = 0; k + 1 < N; ++k)
    ramp(table, anchors[k].first, anchors[k].second, anchors[k + 1].first, anchors[k + 1].second);
  table[255] = entry(255, 255, 255);
}

// Between anchors 30 and 96, for instance, entry 52 is a third of the way, so green is 85 and the
// entry is 0x0055FF.
void rainbow(std::int32_t table[256]) {
  static constexpr std::pair<int, Rgb> anchors[] = {
      {1, {34, 0, 68}},    {13, {51, 0, 170}},   {30, {0, 0, 255}},  {96, {0, 255, 255}},
      {138, {0, 255, 0}},  {192, {255, 255, 0}}, {254, {255, 0, 0}},
  };
  anchored(table, anchors);
}

void spectrum(std::int32_t table[256]) {
  static constexpr std::pair<int, Rgb> anchors[] = {
      {1, {255, 0, 255}}, {52, {0, 0, 255}},    {102, {0, 255, 255}},
      {153, {0, 255, 0}}, {204, {255, 255, 0}}, {254, {255, 0, 0}},
  };
  anchored(table, anchors);
}

// White has to stay at entry 1, which qqsvlt makes the foreground of this table.
void small_table(std::int32_t table[256]) {
  static constexpr std::int32_t first[] = {
      entry(0, 0, 0),     entry(255, 255, 255), entry(255, 0, 0),
      entry(0, 255, 0),   entry(0, 0, 255),     entry(255, 255, 0),
      entry(255, 128, 0), entry(0, 255, 255),   entry(255, 0, 255),
  };
  for (int i = 0; i < 9; ++i) table[i] = first[i];
}

// The last entry, 15, is the foreground that qqsvlt selects for this table.
void vga(std::int32_t table[256]) {
  static constexpr std::int32_t first[] = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
  };
  for (int i = 0; i < 16; ++i) table[i] = first[i];
}

void grey(std::int32_t table[256]) {
  for (int i = 0; i < 256; ++i) table[i] = entry(i, i, i);
}

// Red rises first, green joins after entry 120 and blue after 190; the factors bring both to 255
// at entry 255, so the table ends in white. Entry 150 is (255, 57, 0).
void temperature(std::int32_t table[256]) {
  for (int i = 0; i < 256; ++i) {
    const int r = i <= 149 ? jqqrnd(1.7 * i) : 255;
    const int g = i <= 119 ? 0 : jqqrnd(1.8888888888888888 * (i - 120));
    const int b = i <= 189 ? 0 : jqqrnd(3.923076923076923 * (i - 190));
    table[i] = entry(r, g, b);
  }
}

// Stops at the middle, since going on to 255 would swap each pair back.
void reverse(std::int32_t table[256]) {
  for (int i = 0; i < 128; ++i) std::swap(table[i], table[255 - i]);
}

}  // namespace

// The reversed tables are built in full before reverse runs, as it mirrors whatever the table
// holds. An unknown id leaves the table untouched.
void fill_colour_table(int id, std::int32_t table[256]) {
  switch (id) {
    case kTableSmal: small_table(table); break;
    case kTableRain: rainbow(table); break;
    case kTableSpec: spectrum(table); break;
    case kTableGrey: grey(table); break;
    case kTableRrai: rainbow(table); reverse(table); break;
    case kTableRspe: spectrum(table); reverse(table); break;
    case kTableRgre: grey(table); reverse(table); break;
    case kTableVga: vga(table); break;
    case kTableTemp: temperature(table); break;
    default: break;
  }
}
