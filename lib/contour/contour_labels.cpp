// Labels on contour lines: the level's text centred on points at even
// distances along the line, turned with it (never upside down), in a gap
// of the text's width cut into the line.
#include "lib/contour/contour_labels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "lib/axes/label_formats.h"
#include "lib/axes/number_labels.h"
#include "lib/core/convert.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/text/text.h"

namespace {

constexpr double kLabelSpacing = 1500.0;  // plot units of line per label

struct Gap {
  double from, to;  // distances along the line
};

// The point at distance d along the line, and the segment it lies on.
void point_at(const std::vector<double>& x, const std::vector<double>& y,
              const std::vector<double>& along, double d, double* px, double* py) {
  std::size_t k = 1;
  while (k + 1 < along.size() && along[k] < d) ++k;
  const double len = along[k] - along[k - 1];
  const double t = len > 0.0 ? (d - along[k - 1]) / len : 0.0;
  *px = x[k - 1] + t * (x[k] - x[k - 1]);
  *py = y[k - 1] + t * (y[k] - y[k - 1]);
}

// The line with the parts inside the gaps left out.
void draw_with_gaps(VelState* s, const std::vector<double>& x, const std::vector<double>& y,
                    const std::vector<double>& along, const std::vector<Gap>& gaps) {
  std::size_t g = 0;
  bool pen_down = false;
  for (std::size_t k = 0; k + 1 < x.size(); ++k) {
    const double d0 = along[k], d1 = along[k + 1], len = d1 - d0;
    auto at = [&](double d, double* px, double* py) {
      const double t = len > 0.0 ? (d - d0) / len : 0.0;
      *px = x[k] + t * (x[k + 1] - x[k]);
      *py = y[k] + t * (y[k + 1] - y[k]);
    };
    double d = d0;
    while (true) {
      while (g < gaps.size() && gaps[g].to <= d) ++g;
      const bool in_gap = g < gaps.size() && d >= gaps[g].from;
      const double next =
          in_gap ? std::min(d1, gaps[g].to) : (g < gaps.size() ? std::min(d1, gaps[g].from) : d1);
      double bx, by;
      at(next, &bx, &by);
      if (in_gap) {
        pen_down = false;
      } else {
        if (!pen_down) {
          double ax, ay;
          at(d, &ax, &ay);
          strtqq(s, ax, ay);
        }
        connqq(s, bx, by);
        pen_down = true;
      }
      if (next >= d1) break;
      d = next;
    }
  }
}

// The part of the page that is shown, in the line's (unshifted) plot
// coordinates: the clipping window, narrowed to the axis window.
struct Window {
  double x0, y0, x1, y1;
  bool holds(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

Window shown_window(const VelState* s) {
  const DrawState& d = s->draw;
  return Window{static_cast<double>(d.clip_xmin) - d.plot_shift_x,
                static_cast<double>(d.clip_ymin) - d.plot_shift_y,
                static_cast<double>(d.clip_xmax) - d.plot_shift_x,
                static_cast<double>(d.clip_ymax) - d.plot_shift_y};
}

// The part [t0, t1] (0..1) of the segment a + t (b - a) inside the window;
// false when none is.
bool shown_part(const Window& w, double ax, double ay, double bx, double by, double* t0,
                double* t1) {
  double lo = 0.0, hi = 1.0;
  const double p[4] = {-(bx - ax), bx - ax, -(by - ay), by - ay};
  const double q[4] = {ax - w.x0, w.x1 - ax, ay - w.y0, w.y1 - ay};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return false;
      continue;
    }
    const double r = q[k] / p[k];
    if (p[k] < 0.0) lo = std::max(lo, r);
    else hi = std::min(hi, r);
  }
  if (lo > hi) return false;
  *t0 = lo;
  *t1 = hi;
  return true;
}

// The stretches of the line (distances along it) inside the window, each
// as long as the line runs inside without leaving it.
std::vector<Gap> shown_stretches(const std::vector<double>& x, const std::vector<double>& y,
                                 const std::vector<double>& along, const Window& w) {
  std::vector<Gap> out;
  for (std::size_t k = 0; k + 1 < x.size(); ++k) {
    double t0 = 0.0, t1 = 0.0;
    if (!shown_part(w, x[k], y[k], x[k + 1], y[k + 1], &t0, &t1)) continue;
    const double len = along[k + 1] - along[k];
    const double from = t0 > 0.0 ? along[k] + t0 * len : along[k];
    const double to = t1 < 1.0 ? along[k] + t1 * len : along[k + 1];
    if (!out.empty() && out.back().to == from) {
      out.back().to = to;
    } else {
      out.push_back(Gap{from, to});
    }
  }
  return out;
}

// A label centred on (cx, cy) along the direction (dx, dy), turned so that
// it never reads upside down.
struct Label {
  double x, y;  // where the text starts
  double degrees;
  double corners_x[4], corners_y[4];  // of the text's box
};

Label place_label(const VelState* s, double cx, double cy, double dx, double dy, int width) {
  Label l{};
  l.degrees = std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
  if (l.degrees > 90.0) l.degrees -= 180.0;
  if (l.degrees <= -90.0) l.degrees += 180.0;
  const double a = l.degrees * std::numbers::pi / 180.0;
  const int h = s->text.height;
  // Along the text (cos a, -sin a), up from it (-sin a, -cos a).
  const double ux = std::cos(a), uy = -std::sin(a), nx = -std::sin(a), ny = -std::cos(a);
  l.x = cx - ux * width / 2.0 + nx * h / 2.0;
  l.y = cy - uy * width / 2.0 + ny * h / 2.0;
  const double su[4] = {-0.5, 0.5, 0.5, -0.5}, sn[4] = {-0.5, -0.5, 0.5, 0.5};
  for (int k = 0; k < 4; ++k) {
    l.corners_x[k] = cx + su[k] * width * ux + sn[k] * h * nx;
    l.corners_y[k] = cy + su[k] * width * uy + sn[k] * h * ny;
  }
  return l;
}

bool inside(const Window& w, const Label& l) {
  for (int k = 0; k < 4; ++k) {
    if (!w.holds(l.corners_x[k], l.corners_y[k])) return false;
  }
  return true;
}

}  // namespace

void level_text(const VelState* s, double level, char* text, int capacity) {
  int digits = s->axes.label_digits[kAxisZ];
  if (digits < 0) digits = exact_decimals(level, 4);
  fcha(level, digits, text, capacity);
}

void labelled_line(VelState* s, const std::vector<double>& x, const std::vector<double>& y,
                   double level) {
  std::vector<double> along(x.size(), 0.0);
  for (std::size_t k = 1; k < x.size(); ++k)
    along[k] = along[k - 1] + std::hypot(x[k] - x[k - 1], y[k] - y[k - 1]);
  char text[kLabelTextMax + 1];
  level_text(s, level, text, sizeof text);
  const int width = nlmess(text);
  const double half = width / 2.0 + s->text.height / 2.0;
  const Window window = shown_window(s);
  std::vector<Gap> gaps;
  std::vector<Label> labels;
  for (const Gap& shown : shown_stretches(x, y, along, window)) {
    const double length = shown.to - shown.from;
    if (width <= 0 || length < 3.0 * width) continue;
    const int count = std::max(1, static_cast<int>(length / kLabelSpacing));
    for (int k = 0; k < count; ++k) {
      const double d = shown.from + (k + 0.5) * length / count;
      double ax, ay, bx, by, cx, cy;
      point_at(x, y, along, d - half, &ax, &ay);
      point_at(x, y, along, d + half, &bx, &by);
      point_at(x, y, along, d, &cx, &cy);
      const Label l = place_label(s, cx, cy, bx - ax, by - ay, width);
      if (!inside(window, l)) continue;
      gaps.push_back(Gap{d - half, d + half});
      labels.push_back(l);
    }
  }
  draw_with_gaps(s, x, y, along, gaps);
  qqstrk(s);
  for (const Label& l : labels) dtext(s, text, jqqrnd(l.x), jqqrnd(l.y), nintqq(l.degrees), s->text.height);
}
