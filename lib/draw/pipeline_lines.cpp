// Many short separate polylines (ticks, grid lines, error bars, the strokes
// of a glyph) at once. One at a time, each line passes the point buffer,
// the clipper and the window layer's pending polyline, and costs the
// surface a call of its own; lines that need none of the clipper's work go
// to the surface in batches instead, in the same order, as the same pixels.
#include <cmath>
#include <cstdint>

#include "lib/core/convert.h"
#include "lib/core/devices.h"
#include "lib/core/state.h"
#include "lib/draw/clip.h"
#include "lib/draw/line.h"
#include "lib/file/vector_device.h"
#include "lib/window/window.h"

namespace {

// Points of a line; longer ones go the general way. Fewer than the window
// layer's pending polyline holds.
constexpr int kLongestBatched = 16;
static_assert(kLongestBatched <= kPendingPoints);

// How the lines' points enter the buffer: as strtqq and connqq take them
// (shifted, in the line style) or as qqmove and qqdraw do (as they are).
enum class Entry { kPen, kBuffer };

void draw_one(VelState* s, Entry entry, const double* x, const double* y, int n) {
  if (entry == Entry::kPen) {
    strtqq(s, x[0], y[0]);
    connqq_points(s, x + 1, y + 1, n - 1);
    return;
  }
  qqmove(s, x[0], y[0]);
  for (int i = 1; i < n; ++i) qqdraw(s, x[i], y[i]);
}

// Batches need a one-pixel line that goes straight to the window layer's
// pending polyline, solid where the line style applies.
bool batched_device(const VelState* s, Entry entry) {
  const DrawState& d = s->draw;
  if (entry == Entry::kPen && (d.pattern_len > 1 || d.line_offset != 0.0)) return false;
  return d.pen_observer == nullptr && d.wide_pixels <= 1 &&
         !vector_file_device(s->core.device) && screen_device(s->core);
}

struct Batch {
  std::int32_t points[kLinePoints][2];
  int counts[kLinePoints];
  int lines = 0, total = 0;
  int vectors = 0;  // the points handed in, counted as the general way counts them

  void send(VelState* s) {
    count_vectors(s, vectors);
    qqwlines(s, points, counts, lines);
    lines = total = vectors = 0;
  }
};

// Adds the line's window pixels to the batch, as the buffer's stroke would
// hand them on: each point scaled and rounded, a point on the pixel before
// it left out. False for a line the clipper would have to cut.
bool add_line(VelState* s, const ClipBox& box, double dx, double dy, const double* x,
              const double* y, int n, Batch& b) {
  const double f = s->core.device_scale;
  std::int32_t(*out)[2] = b.points + b.total;
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const double px = x[i] + dx, py = y[i] + dy;
    if (!box.holds(px, py)) return false;
    const std::int32_t ix = jqqrnd(px * f), iy = jqqrnd(py * f);
    if (kept > 0 && ix == out[kept - 1][0] && iy == out[kept - 1][1]) continue;
    out[kept][0] = ix;
    out[kept][1] = iy;
    ++kept;
  }
  b.counts[b.lines++] = kept;
  b.total += kept;
  b.vectors += n;
  return true;
}

void draw_lines(VelState* s, Entry entry, const double* x, const double* y, const int* counts,
                int lines) {
  if (lines <= 0) return;
  if (!batched_device(s, entry)) {
    for (int i = 0; i < lines; ++i) {
      draw_one(s, entry, x, y, counts[i]);
      x += counts[i];
      y += counts[i];
    }
    return;
  }
  const ClipBox box = clip_box(s);
  const DrawState& d = s->draw;
  const double dx = entry == Entry::kPen ? d.plot_shift_x : 0.0;
  const double dy = entry == Entry::kPen ? d.plot_shift_y : 0.0;
  Batch b;
  // The last line goes the general way, which leaves the buffer and the
  // pending polyline as a line drawn alone leaves them.
  for (int i = 0; i + 1 < lines; ++i) {
    const int n = counts[i];
    if (n >= 2 && n <= kLongestBatched) {
      if (b.total + n > kLinePoints) b.send(s);
      // What the buffer still holds goes first, as the line's first point
      // would stroke it.
      if (b.lines == 0) qqstrk(s);
      if (add_line(s, box, dx, dy, x, y, n, b)) {
        x += n;
        y += n;
        continue;
      }
    }
    if (b.lines > 0) b.send(s);
    draw_one(s, entry, x, y, n);
    x += n;
    y += n;
  }
  if (b.lines > 0) b.send(s);
  draw_one(s, entry, x, y, counts[lines - 1]);
}

}  // namespace

void qqlines(VelState* s, const double* x, const double* y, const int* counts, int lines) {
  draw_lines(s, Entry::kPen, x, y, counts, lines);
}

void qqstrokes(VelState* s, const double* x, const double* y, const int* counts, int lines) {
  draw_lines(s, Entry::kBuffer, x, y, counts, lines);
}
