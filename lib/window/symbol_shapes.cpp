// The window's own pixel shapes of the built-in symbols, drawn on the current
// surface in the current colour: outlines with the current pen, filled
// shapes with a solid brush of that colour as well.
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "lib/core/state.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"
#include "platform/win.h"

namespace win = velmor::win;

namespace {

enum Shape : unsigned {
  kPlus = 1u << 0,
  kCross = 1u << 1,
  kSquare = 1u << 2,
  kOctagon = 1u << 3,
  kTriangleUp = 1u << 4,
  kTriangleDown = 1u << 5,
  kDiamond = 1u << 6,
  kCircle = 1u << 7,
  kHalfCircle = 1u << 8,
  kFilled = 1u << 9,
};

constexpr unsigned kShapes[24] = {
    kSquare,                   kOctagon,                  kTriangleUp,
    kPlus,                     kCross,                    kDiamond,
    kTriangleDown,             kSquare | kCross,          kPlus | kCross,
    kDiamond | kPlus,          kOctagon | kPlus,          kTriangleDown | kTriangleUp,
    kSquare | kPlus,           kOctagon | kCross,         kSquare | kTriangleUp,
    kCircle,                   kSquare | kFilled,         kOctagon | kFilled,
    kTriangleUp | kFilled,     kDiamond | kFilled,        kTriangleDown | kFilled,
    kCircle | kFilled,         kHalfCircle,               kHalfCircle | kFilled,
};

// Pixel coordinates near the ends of the 32-bit range stay in it.
win::LONG clamp(std::int64_t v) {
  constexpr std::int64_t lo = std::numeric_limits<win::LONG>::min();
  constexpr std::int64_t hi = std::numeric_limits<win::LONG>::max();
  return static_cast<win::LONG>(v < lo ? lo : v > hi ? hi : v);
}

struct Painter {
  win::HDC dc;
  win::COLORREF colour;
  std::int64_t x, y, h, q;
  bool filled;
  mutable bool failed = false;  // a call could not draw its part

  void check(win::BOOL drawn) const {
    if (drawn == win::FALSE) failed = true;
  }

  win::POINT at(std::int64_t dx, std::int64_t dy) const { return {clamp(x + dx), clamp(y + dy)}; }

  // Runs paint with a solid brush of the current colour selected.
  template <typename Paint>
  void with_brush(Paint paint) const {
    win::HBRUSH brush = win::CreateSolidBrush(colour);
    if (brush == nullptr) {
      failed = true;
      return;
    }
    win::HGDIOBJ old = win::SelectObject(dc, brush);
    check(paint());
    win::SelectObject(dc, old);
    win::DeleteObject(brush);
  }

  // A closed outline, filled with the brush when the symbol is filled.
  void outline(std::initializer_list<win::POINT> points) const {
    const int count = static_cast<int>(points.size());
    if (filled)
      with_brush([&] { return win::Polygon(dc, points.begin(), count); });
    else
      check(win::Polyline(dc, points.begin(), count));
  }

  // An open stroke with both end pixels: the pen leaves out the last one.
  void stroke(win::POINT a, win::POINT b) const {
    const win::POINT line[2] = {a, b};
    check(win::Polyline(dc, line, 2));
    win::SetPixel(dc, b.x, b.y, colour);
  }

  void circle() const {
    const win::POINT lt = at(-h, -h), rb = at(h, h), right = at(h, 0);
    if (filled)
      with_brush([&] { return win::Ellipse(dc, lt.x, lt.y, rb.x, rb.y); });
    else
      check(win::Arc(dc, lt.x, lt.y, rb.x, rb.y, right.x, right.y, right.x, right.y));
  }

  // The upper half, counter-clockwise from the right end to the left end,
  // closed by the diameter.
  void half_circle() const {
    const win::POINT lt = at(-h, -h), rb = at(h, h), right = at(h, 0), left = at(-h, 0);
    if (filled) {
      with_brush([&] {
        return win::Chord(dc, lt.x, lt.y, rb.x, rb.y, right.x, right.y, left.x, left.y);
      });
      return;
    }
    check(win::Arc(dc, lt.x, lt.y, rb.x, rb.y, right.x, right.y, left.x, left.y));
    const win::POINT diameter[2] = {left, right};
    check(win::Polyline(dc, diameter, 2));
  }

  void draw(unsigned shapes) const {
    if (shapes & kSquare) outline({at(-h, -h), at(h, -h), at(h, h), at(-h, h), at(-h, -h)});
    if (shapes & kOctagon)
      outline({at(-q, -h), at(q, -h), at(h, -q), at(h, q), at(q, h), at(-q, h), at(-h, q),
               at(-h, -q), at(-q, -h)});
    if (shapes & kTriangleDown) outline({at(0, h), at(-h, -h), at(h, -h), at(0, h)});
    if (shapes & kTriangleUp) outline({at(0, -h), at(h, h), at(-h, h), at(0, -h)});
    if (shapes & kDiamond) outline({at(0, -h), at(h, 0), at(0, h), at(-h, 0), at(0, -h)});
    if (shapes & kPlus) {
      stroke(at(-h, 0), at(h, 0));
      stroke(at(0, -h), at(0, h));
    }
    if (shapes & kCross) {
      stroke(at(-h, -h), at(h, h));
      stroke(at(-h, h), at(h, -h));
    }
    if (shapes & kCircle) circle();
    if (shapes & kHalfCircle) half_circle();
  }
};

}  // namespace

void qqwsym(VelState* s, int n, int x, int y, int size) {
  WindowGlobals* g = s->window.win_state;
  if (g == nullptr || g->data == nullptr || g->data->dc == nullptr) return;
  if (n < 0 || n >= 24) return;
  WindowData* d = g->data;
  const int h = size / 2;
  if (h <= 0) {
    win::SetPixel(d->dc, x, y, d->colour);
    return;
  }
  const unsigned shapes = kShapes[n];
  const Painter painter{d->dc, d->colour, x, y, h, h / 2, (shapes & kFilled) != 0};
  painter.draw(shapes);
  if (painter.failed) qqwlost(s);
}
