// The raster layer's hot path: Polyline calls of 50 points into an 800 x 600
// memory bitmap, with long and short segments, reported per pixel drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/win.h"

using namespace velmor::win;

namespace {

struct Target {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 800, 600);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(200, 30, 30));
  Target() {
    SelectObject(dc, bitmap);
    SelectObject(dc, pen);
  }
  ~Target() {
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteDC(dc);
    DeleteObject(bitmap);
    DeleteObject(pen);
  }
};

// 50 points whose segments are about `length` pixels long, in a random walk
// inside the bitmap (or, with `margin`, reaching beyond it by that much).
std::vector<POINT> walk(int length, int margin, unsigned seed) {
  std::srand(seed);
  std::vector<POINT> points;
  POINT p{400, 300};
  for (int i = 0; i < 50; ++i) {
    points.push_back(p);
    int dx = std::rand() % (2 * length + 1) - length;
    int dy = std::rand() % (2 * length + 1) - length;
    p.x = std::clamp(p.x + dx, -margin, 799 + margin);
    p.y = std::clamp(p.y + dy, -margin, 599 + margin);
  }
  return points;
}

std::int64_t pixels_of(const std::vector<POINT>& points) {
  std::int64_t n = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    n += std::max(std::abs(points[i].x - points[i - 1].x), std::abs(points[i].y - points[i - 1].y));
  return n;
}

void run(benchmark::State& state, int length, int margin) {
  Target target;
  const std::vector<POINT> points = walk(length, margin, 7);
  for (auto _ : state) {
    Polyline(target.dc, points.data(), static_cast<int>(points.size()));
    benchmark::ClobberMemory();
  }
  // Pixels walked (drawn or clipped away); the counter's inverse is ns per pixel.
  state.counters["pixels/s"] = benchmark::Counter(
      static_cast<double>(pixels_of(points)) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
  state.counters["per_pixel"] = benchmark::Counter(
      static_cast<double>(pixels_of(points)) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PolylineLongSegments(benchmark::State& state) { run(state, 300, 0); }
void BM_PolylineShortSegments(benchmark::State& state) { run(state, 4, 0); }
void BM_PolylineLongSegmentsClipped(benchmark::State& state) { run(state, 600, 400); }
void BM_PolylineFarAway(benchmark::State& state) {
  Target target;
  const POINT points[4] = {{-2000000000, -1500000000}, {2000000000, 1500000300},
                           {-1999999000, 1500000000}, {2000000000, -1500000000}};
  for (auto _ : state) {
    Polyline(target.dc, points, 4);
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_PolylineLongSegments);
BENCHMARK(BM_PolylineShortSegments);
BENCHMARK(BM_PolylineLongSegmentsClipped);
BENCHMARK(BM_PolylineFarAway);
