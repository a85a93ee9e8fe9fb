// Error bars in user coordinates: a line from value - e1 to value + e2 at
// every point, vertical or horizontal, with an end cap across each end,
// drawn in the current colour and line style inside the axis system.
#include <cmath>

#include "lib/axes/axis_system.h"
#include "lib/core/convert.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/errorbars/errorbars.h"
#include "velmor.h"

namespace {

constexpr int kDefaultCap = 20;      // plot units at scale factor 1
constexpr int kMaxCap = 10000;

enum class Direction { kVertical, kHorizontal };

// The arrays and their count; a negative error is reported with its
// (1-based) index, and nothing is drawn.
bool valid_input(VelState* s, const double* x, const double* y, const double* e1,
                 const double* e2, int n) {
  if (n < 1 || x == nullptr || y == nullptr || e1 == nullptr || e2 == nullptr) {
    warni1(s, 30, n);
    return false;
  }
  for (int i = 0; i < n; ++i) {
    if (e1[i] < 0.0 || e2[i] < 0.0) {
      warni1(s, 1, i + 1);
      return false;
    }
  }
  return true;
}

// The lines of many bars, handed to the pipeline together.
struct BarLines {
  static constexpr int kLines = 512;
  static constexpr int kLongest = 6;
  double x[kLines * kLongest], y[kLines * kLongest];
  int counts[kLines];
  int lines = 0, total = 0;

  void to(double px, double py) {
    x[total] = px;
    y[total] = py;
    ++total;
    ++counts[lines];
  }
  void start(VelState* s, double px, double py) {
    if (lines == kLines || total + kLongest > kLines * kLongest) draw(s);
    counts[lines] = 0;
    to(px, py);
  }
  void end() { ++lines; }
  void segment(VelState* s, double x0, double y0, double x1, double y1) {
    start(s, x0, y0);
    to(x1, y1);
    end();
  }
  void draw(VelState* s) {
    qqlines(s, x, y, counts, lines);
    lines = total = 0;
  }
};

// One bar from (x0, y0) to (x1, y1), in plot coordinates, with its caps
// across it, half a cap width to either side; low_cap false leaves out the
// cap at (x0, y0). A solid bar and its caps are one polyline that runs back
// along half of the first cap (the same pixels), so that each bar costs the
// device one line instead of three.
void bar(VelState* s, BarLines& out, Direction dir, double x0, double y0, double x1, double y1,
         double half, bool low_cap) {
  if (half <= 0.0) {
    out.segment(s, x0, y0, x1, y1);
    return;
  }
  const double ux = dir == Direction::kVertical ? half : 0.0;
  const double uy = dir == Direction::kVertical ? 0.0 : half;
  if (s->draw.pattern_len <= 1) {
    if (low_cap) {
      out.start(s, x0 - ux, y0 - uy);
      out.to(x0 + ux, y0 + uy);
      out.to(x0, y0);
    } else {
      out.start(s, x0, y0);
    }
    out.to(x1, y1);
    out.to(x1 - ux, y1 - uy);
    out.to(x1 + ux, y1 + uy);
    out.end();
    return;
  }
  out.segment(s, x0, y0, x1, y1);
  if (low_cap) out.segment(s, x0 - ux, y0 - uy, x0 + ux, y0 + uy);
  out.segment(s, x1 - ux, y1 - uy, x1 + ux, y1 + uy);
}

// The lower end of the bar of value v at distance e below it. On a
// logarithmic axis, which cannot show an end at 0 or below, that end is held
// to the axis's lower end (lo) and *cut is set.
double lower_end(bool log_axis, double lo, double v, double e, bool* cut) {
  const double end = v - e;
  if (!log_axis || end > 0.0 || !(v > 0.0)) return end;
  *cut = true;
  return lo;
}

void draw_bars(const char* routine, Direction dir, const double* x, const double* y,
               const double* e1, const double* e2, int n) {
  VelState* s = jqqlev(2, 3, routine);
  if (s == nullptr || !valid_input(s, x, y, e1, e2, n)) return;
  const double half = s->errorbars.cap_width / 2.0;
  const AxesState& a = s->axes;
  const bool vertical = dir == Direction::kVertical;
  const bool log_axis = a.scale_log[vertical ? 1 : 0] != 0;
  const double lo = axis_lower_end(s, vertical ? 1 : 0);
  // A point off a logarithmic axis has no bar; it warns as a held end does.
  bool any_cut = off_log_scale(s, x, y, n);
  sclpax(s, 0);
  BarLines lines;
  for (int i = 0; i < n; ++i) {
    double x0 = x[i], y0 = y[i], x1 = x[i], y1 = y[i];
    bool cut = false;
    if (vertical) {
      y0 = lower_end(log_axis, lo, y[i], e1[i], &cut);
      y1 += e2[i];
    } else {
      x0 = lower_end(log_axis, lo, x[i], e1[i], &cut);
      x1 += e2[i];
    }
    double p[4];
    qqpos2(s, x0, y0, &p[0], &p[1]);
    qqpos2(s, x1, y1, &p[2], &p[3]);
    // A bar with an end that has no position is left out.
    if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2]) ||
        !std::isfinite(p[3]))
      continue;
    any_cut = any_cut || cut;
    bar(s, lines, dir, p[0], p[1], p[2], p[3], half, !cut);
  }
  lines.draw(s);
  sclpax(s, 1);
  if (any_cut) warnin(s, 27);
}

}  // namespace

void errorbar_defaults(VelState* s) { s->errorbars.cap_width = jqquni(s, kDefaultCap); }

void errbar(const double* xray, const double* yray, const double* e1ray, const double* e2ray,
            int n) {
  draw_bars("errbar", Direction::kVertical, xray, yray, e1ray, e2ray, n);
}

void errhbr(const double* xray, const double* yray, const double* e1ray, const double* e2ray,
            int n) {
  draw_bars("errhbr", Direction::kHorizontal, xray, yray, e1ray, e2ray, n);
}

void errcap(int ncap) {
  VelState* s = chkini("errcap");
  if (s == nullptr) return;
  if (jqqval(s, ncap, 0, kMaxCap) == 0) s->errorbars.cap_width = ncap;
}
