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

void draw_label(VelState* s, const char* text, double cx, double cy, double dx, double dy,
                int width) {
  double degrees = std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
  if (degrees > 90.0) degrees -= 180.0;
  if (degrees <= -90.0) degrees += 180.0;
  const double a = degrees * std::numbers::pi / 180.0;
  const int h = s->text.height;
  // Along the text (cos a, -sin a), up from it (-sin a, -cos a).
  const double ux = std::cos(a), uy = -std::sin(a), nx = -std::sin(a), ny = -std::cos(a);
  const double x = cx - ux * width / 2.0 + nx * h / 2.0;
  const double y = cy - uy * width / 2.0 + ny * h / 2.0;
  dtext(s, text, jqqrnd(x), jqqrnd(y), nintqq(degrees), h);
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
  const double length = along.back();
  char text[kLabelTextMax + 1];
  level_text(s, level, text, sizeof text);
  const int width = nlmess(text);
  const double half = width / 2.0 + s->text.height / 2.0;
  std::vector<Gap> gaps;
  if (width > 0 && length >= 3.0 * width) {
    const int count = std::max(1, static_cast<int>(length / kLabelSpacing));
    for (int k = 0; k < count; ++k) {
      const double d = (k + 0.5) * length / count;
      gaps.push_back(Gap{d - half, d + half});
    }
  }
  draw_with_gaps(s, x, y, along, gaps);
  qqstrk(s);
  for (const Gap& g : gaps) {
    double ax, ay, bx, by, cx, cy;
    point_at(x, y, along, g.from, &ax, &ay);
    point_at(x, y, along, g.to, &bx, &by);
    point_at(x, y, along, (g.from + g.to) / 2.0, &cx, &cy);
    draw_label(s, text, cx, cy, bx - ax, by - ay, width);
  }
}
