// The built-in symbols as polylines on a square of the symbol height.
//
// Points are stored once, in hundredths of the height biased by +50 so that
// each coordinate fits a byte (0 is the top or left edge, 100 the bottom or
// right edge); outlines that several symbols share are referenced, not copied.
#include <cstdint>

#include "lib/draw/symbol.h"

namespace {

constexpr int kPointCount = 54;

// square 0-4, octagon 5-13, triangle up 14-17, plus 18-21, cross 22-25,
// diamond 26-30, triangle down 31-34, circle 35-53 (its first ten points
// are also the upper half circle).
constexpr std::uint8_t kX[kPointCount] = {
    0,  0,  100, 100, 0,                                   // square
    30, 0,  0,   30,  70, 100, 100, 70, 30,                // octagon
    50, 100, 0,  50,                                       // triangle up
    0,  100, 50, 50,                                       // plus
    0,  100, 100, 0,                                       // cross
    50, 100, 50, 0,   50,                                  // diamond
    0,  50, 100, 0,                                        // triangle down
    99, 99, 92,  77,  59, 41, 23, 8, 1, 1, 1, 8, 23, 41, 59, 77, 92, 99, 99,  // circle
};
constexpr std::uint8_t kY[kPointCount] = {
    0,  100, 100, 0,   0,                                  // square
    0,  30,  70,  100, 100, 70, 30, 0, 0,                  // octagon
    0,  100, 100, 0,                                       // triangle up
    50, 50,  0,   100,                                     // plus
    0,  100, 0,   100,                                     // cross
    0,  50,  100, 50,  0,                                  // diamond
    0,  100, 0,   0,                                       // triangle down
    50, 41, 23,  8,   1, 1, 8, 23, 41, 50, 59, 77, 92, 99, 99, 92, 77, 59, 41,  // circle
};

struct Polyline {
  std::uint8_t first;
  std::uint8_t count;
};

enum Outline : std::uint8_t {
  kSquare, kOctagon, kTriangleUp, kPlusH, kPlusV, kCrossA, kCrossB,
  kDiamond, kTriangleDown, kCircle, kHalfCircle,
};

constexpr Polyline kPolylines[] = {
    {0, 5}, {5, 9}, {14, 4}, {18, 2}, {20, 2}, {22, 2}, {24, 2}, {26, 5}, {31, 4}, {35, 19},
    {35, 10},
};

// Outlines of each symbol, in drawing order.
constexpr std::uint8_t kOutlines[] = {
    kSquare,                                  // 0
    kOctagon,                                 // 1
    kTriangleUp,                              // 2
    kPlusH, kPlusV,                           // 3
    kCrossA, kCrossB,                         // 4
    kDiamond,                                 // 5
    kTriangleDown,                            // 6
    kSquare, kCrossA, kCrossB,                // 7
    kPlusH, kPlusV, kCrossA, kCrossB,         // 8
    kDiamond, kPlusH, kPlusV,                 // 9
    kOctagon, kPlusH, kPlusV,                 // 10
    kTriangleDown, kTriangleUp,               // 11
    kSquare, kPlusH, kPlusV,                  // 12
    kOctagon, kCrossA, kCrossB,               // 13
    kSquare, kTriangleUp,                     // 14
    kCircle,                                  // 15
    kSquare, kOctagon, kTriangleUp, kDiamond, kTriangleDown, kCircle,  // 16-21
    kHalfCircle, kHalfCircle,                 // 22, 23
};

struct SymbolEntry {
  std::uint8_t first;  // index into kOutlines
  std::uint8_t count;
};

constexpr SymbolEntry kSymbols[kSymbolCount] = {
    {0, 1},  {1, 1},  {2, 1},  {3, 2},  {5, 2},  {7, 1},  {8, 1},  {9, 3},
    {12, 4}, {16, 3}, {19, 3}, {22, 2}, {24, 3}, {27, 3}, {30, 2}, {32, 1},
    {33, 1}, {34, 1}, {35, 1}, {36, 1}, {37, 1}, {38, 1}, {39, 1}, {40, 1},
};

}  // namespace

int symbol_polyline_count(int n) {
  if (n < 0 || n >= kSymbolCount) return 0;
  return kSymbols[n].count;
}

int symbol_polyline(int n, int k, int xs[kSymbolMaxPoints], int ys[kSymbolMaxPoints]) {
  if (k < 0 || k >= symbol_polyline_count(n)) return 0;
  const Polyline& line = kPolylines[kOutlines[kSymbols[n].first + k]];
  for (int i = 0; i < line.count; ++i) {
    xs[i] = kX[line.first + i] - 50;
    ys[i] = kY[line.first + i] - 50;
  }
  return line.count;
}

bool symbol_filled(int n) { return (n >= 16 && n <= 21) || n == 23; }
