// Areas between two curves and between a curve and a base line, in user
// coordinates, filled with the current pattern inside the axis system.
// Points that have no position (not a number, or 0 or below on a
// logarithmic axis) are left out of the outline; the latter warn (27) once
// per call.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "lib/axes/axis_system.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/polygon_room.h"
#include "lib/fill/fill.h"
#include "velmor.h"

namespace {

struct Outline {
  std::vector<double> x, y;
};

// A large outline is made in the record's polygon room.
struct RoomOutline {
  PolygonRoom* room;
  RoomVector x, y;
  RoomOutline(VelState* s, Outline& o, std::size_t n)
      : room(n >= kRoomVertices ? polygon_room(s) : nullptr),
        x(room != nullptr ? &room->outline_x : nullptr, o.x),
        y(room != nullptr ? &room->outline_y : nullptr, o.y) {}
};

// Appends the plot positions (shifted) of points first..last in that order
// (last < first walks backwards), leaving out those without a position.
void append_points(const VelState* s, const double* x, const double* y, int first, int last,
                   Outline& out) {
  const std::size_t start = out.x.size();
  const int lo = std::min(first, last), n = std::abs(last - first) + 1;
  out.x.resize(start + n);
  out.y.resize(start + n);
  double* px = out.x.data() + start;
  double* py = out.y.data() + start;
  qqrel2_points(s, x + lo, y + lo, n, px, py);
  if (last < first) {
    std::reverse(px, px + n);
    std::reverse(py, py + n);
  }
  const double dx = s->draw.plot_shift_x, dy = s->draw.plot_shift_y;
  std::size_t kept = 0;
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(px[i]) || !std::isfinite(py[i])) continue;
    px[kept] = px[i] + dx;
    py[kept] = py[i] + dy;
    ++kept;
  }
  out.x.resize(start + kept);
  out.y.resize(start + kept);
}

void fill_outline(VelState* s, Outline& o) {
  sclpax(s, 0);
  qqarea_vectors(s, o.x, o.y);
  sclpax(s, 1);
}

bool bad_count(VelState* s, const double* x, const double* y, int n) {
  if (n >= 2 && x != nullptr && y != nullptr) return false;
  warni1(s, 30, n);
  return true;
}

}  // namespace

void fillcv(const double* xray1, const double* yray1, int n1, const double* xray2,
            const double* yray2, int n2) {
  VelState* s = jqqlev(2, 3, "fillcv");
  if (s == nullptr) return;
  if (bad_count(s, xray1, yray1, n1) || bad_count(s, xray2, yray2, n2)) return;
  if (off_log_scale(s, xray1, yray1, n1) || off_log_scale(s, xray2, yray2, n2)) warnin(s, 27);
  try {
    Outline o;
    const RoomOutline room(s, o, static_cast<std::size_t>(n1) + static_cast<std::size_t>(n2));
    o.x.reserve(static_cast<std::size_t>(n1) + static_cast<std::size_t>(n2));
    o.y.reserve(o.x.capacity());
    append_points(s, xray1, yray1, 0, n1 - 1, o);
    append_points(s, xray2, yray2, n2 - 1, 0, o);
    fill_outline(s, o);
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
  }
}

void fillbs(const double* xray, const double* yray, int n, double base) {
  VelState* s = jqqlev(2, 3, "fillbs");
  if (s == nullptr) return;
  if (bad_count(s, xray, yray, n)) return;
  if (!std::isfinite(base)) {
    warnin(s, 2);
    return;
  }
  if (off_log_scale(s, xray, yray, n)) warnin(s, 27);
  try {
    Outline o;
    const RoomOutline room(s, o, static_cast<std::size_t>(n) + 2);
    o.x.reserve(static_cast<std::size_t>(n) + 2);
    o.y.reserve(o.x.capacity());
    append_points(s, xray, yray, 0, n - 1, o);
    // The base line under the first and the last point with a position.
    if (o.x.size() < 2) return;
    const DrawState& d = s->draw;
    double px = 0.0, py = 0.0;
    int i = 0;
    while (i < n - 1 && !std::isfinite(xray[i])) ++i;
    qqrel2(s, xray[i], base, &px, &py);
    const double base_y = py + d.plot_shift_y;
    const double last_x = o.x.back(), first_x = o.x.front();
    o.x.push_back(last_x);
    o.y.push_back(base_y);
    o.x.push_back(first_x);
    o.y.push_back(base_y);
    fill_outline(s, o);
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
  }
}
