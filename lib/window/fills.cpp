// Filled areas on the current surface: rectangles, the whole client area,
// and polygons collected vertex by vertex.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "lib/core/state.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"

namespace win = velmor::win;

namespace {

// More vertices than any polygon of the library needs; a larger request is
// treated like one whose room cannot be had.
constexpr int kMaxPolygonVertices = 1 << 20;
// Polygons of up to this many corners are filled without asking for memory.
constexpr int kSmallPolygon = 32;

// The vertices live in malloc'd memory that is only ever used as points.
win::POINT* vertices(WindowData* d) {
  return static_cast<win::POINT*>(static_cast<void*>(d->polygon));
}

void drop_polygon(WindowData* d) {
  std::free(d->polygon);
  d->polygon = nullptr;
  d->polygon_capacity = 0;
  d->polygon_count = 0;
}

void begin_polygon(VelState* s, WindowData* d, int count) {
  drop_polygon(d);
  if (count <= 0 || count > kMaxPolygonVertices) return;
  void* room = std::malloc(static_cast<std::size_t>(count) * sizeof(win::POINT));
  if (room == nullptr) {
    qqwlost(s);
    return;
  }
  d->polygon = static_cast<std::int32_t*>(room);
  d->polygon_capacity = count;
}

void fill_polygon(VelState* s, WindowData* d) {
  WindowData* open = qqwsurface(s);
  if (open != nullptr && d->polygon != nullptr && d->polygon_count > 0) {
    win::HBRUSH brush = win::CreateSolidBrush(d->colour);
    if (brush == nullptr) {
      qqwlost(s);
    } else {
      win::HGDIOBJ old = win::SelectObject(d->dc, brush);
      win::SetPolyFillMode(d->dc, win::ALTERNATE);
      if (win::Polygon(d->dc, vertices(d), d->polygon_count) == win::FALSE) qqwlost(s);
      win::SelectObject(d->dc, old);
      win::DeleteObject(brush);
    }
  }
  drop_polygon(d);
}

}  // namespace

void qqwfll(VelState* s, int x, int y, int w, int h, int value) {
  qqwclr(s, value);
  WindowData* d = qqwsurface(s);
  if (d == nullptr) return;
  const win::RECT r{x, y, qqwsum(x, w), qqwsum(y, h)};
  win::HBRUSH brush = win::CreateSolidBrush(d->colour);
  if (brush == nullptr || win::FillRect(d->dc, &r, brush) == 0) qqwlost(s);
  win::DeleteObject(brush);
}

void qqwers(VelState* s) {
  if (qqwsurface(s) == nullptr) return;
  qqwdrw(s, 0, 0, kPenFlush);
  const WindowGlobals* g = qqwglobals(s);
  qqwfll(s, 0, 0, g->client_w, g->client_h, 0);
}

void qqwpol(VelState* s, int x, int y, int code) {
  WindowData* d = qqwdata(s);
  if (d == nullptr) return;
  switch (code) {
    case 1:
      begin_polygon(s, d, x);
      break;
    case 2:
      if (d->polygon != nullptr && d->polygon_count < d->polygon_capacity)
        vertices(d)[d->polygon_count++] = win::POINT{x, y};
      break;
    case 9:
      fill_polygon(s, d);
      break;
    default:
      break;
  }
}

void qqwfillpoly(VelState* s, const std::int32_t (*points)[2], int n) {
  qqwfillpolys(s, points, &n, 1);
}

void qqwfillpolys(VelState* s, const std::int32_t (*points)[2], const int* sizes, int count) {
  WindowData* d = qqwsurface(s);
  if (d == nullptr || count < 1) return;
  int largest = 0;
  for (int k = 0; k < count; ++k) largest = std::max(largest, sizes[k]);
  if (largest < 3) return;
  qqwdrw(s, 0, 0, kPenFlush);  // lines drawn before stay below the fill
  // Small polygons take their vertices on the stack; without room for a
  // larger one's the fill is lost, as in a failed draw.
  win::POINT small[kSmallPolygon];
  win::POINT* pts = small;
  if (largest > kSmallPolygon)
    pts = static_cast<win::POINT*>(std::malloc(static_cast<std::size_t>(largest) * sizeof(win::POINT)));
  if (pts == nullptr) {
    qqwlost(s);
    return;
  }
  win::HBRUSH brush = win::CreateSolidBrush(d->colour);
  if (brush == nullptr) {
    if (pts != small) std::free(pts);
    qqwlost(s);
    return;
  }
  win::HGDIOBJ old_brush = win::SelectObject(d->dc, brush);
  win::HGDIOBJ old_pen = win::SelectObject(d->dc, win::GetStockObject(win::NULL_PEN));
  win::SetPolyFillMode(d->dc, win::ALTERNATE);
  std::int64_t first = 0;
  bool lost = false;
  for (int k = 0; k < count; ++k) {
    const int n = sizes[k];
    if (n >= 3) {
      for (int i = 0; i < n; ++i) pts[i] = win::POINT{points[first + i][0], points[first + i][1]};
      if (win::Polygon(d->dc, pts, n) == win::FALSE) {
        lost = true;
        break;
      }
    }
    first += n;
  }
  if (lost) qqwlost(s);
  win::SelectObject(d->dc, old_pen);
  win::SelectObject(d->dc, old_brush);
  win::DeleteObject(brush);
  if (pts != small) std::free(pts);
}
