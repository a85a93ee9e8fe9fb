// User-to-plot transform and the axis clipping window.
#include <algorithm>

#include "common/convert.h"
#include "lib/axes/axis_system.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/window/window.h"
#include "velmor.h"

namespace {

constexpr double kPlotLimit = 1000000.0;

// NaN stays NaN, so that the pipeline treats the point as a break.
double limit_plot(double v) { return std::clamp(v, -kPlotLimit, kPlotLimit); }

void send_clip_window(VelState* s) {
  if (!axis_clip_device(s)) return;
  const DrawState& d = s->draw;
  const double scale = s->core.device_scale;
  qqwext(s, 11, jqqrnd(d.clip_xmin * scale));
  qqwext(s, 12, jqqrnd(d.clip_ymin * scale));
  qqwext(s, 13, jqqrnd(d.clip_xmax * scale));
  qqwext(s, 14, jqqrnd(d.clip_ymax * scale));
}

}  // namespace

bool axis_clip_device(const VelState* s) {
  const int device = s->core.device;
  return device < 100 || (device >= 601 && device <= 700);
}

namespace {

// The linear transform of the axis system, read once for many points.
struct UserToPlot {
  double xa, scale_x, pos_x, ya, scale_y, pos_y;
  explicit UserToPlot(const AxesState& a)
      : xa(a.xa), scale_x(a.user_scale_x), pos_x(a.axis_pos_x), ya(a.ya),
        scale_y(a.user_scale_y), pos_y(a.axis_pos_y) {}
  double x(double v) const { return limit_plot((v - xa) * scale_x + pos_x); }
  double y(double v) const { return limit_plot(pos_y - (v - ya) * scale_y); }
};

}  // namespace

void qqpos2(const VelState* s, double x, double y, double* px, double* py) {
  const UserToPlot t(s->axes);
  *px = t.x(x);
  *py = t.y(y);
}

void qqrel2(const VelState* s, double x, double y, double* px, double* py) {
  qqpos2(s, x, y, px, py);
}

void qqrel2_points(const VelState* s, const double* x, const double* y, int n, double* px,
                   double* py) {
  const UserToPlot t(s->axes);
  for (int i = 0; i < n; ++i) {
    px[i] = t.x(x[i]);
    py[i] = t.y(y[i]);
  }
}

void sclpax(VelState* s, int mode) {
  qqstrk(s);
  DrawState& d = s->draw;
  AxesState& a = s->axes;
  if (mode == 0) {
    a.saved_clip[0] = d.clip_xmin;
    a.saved_clip[1] = d.clip_ymin;
    a.saved_clip[2] = d.clip_xmax;
    a.saved_clip[3] = d.clip_ymax;
    d.clip_xmin = std::max(d.clip_xmin, a.axis_window[0]);
    d.clip_ymin = std::max(d.clip_ymin, a.axis_window[1]);
    d.clip_xmax = std::min(d.clip_xmax, a.axis_window[2]);
    d.clip_ymax = std::min(d.clip_ymax, a.axis_window[3]);
  } else {
    d.clip_xmin = a.saved_clip[0];
    d.clip_ymin = a.saved_clip[1];
    d.clip_xmax = a.saved_clip[2];
    d.clip_ymax = a.saved_clip[3];
  }
  send_clip_window(s);
}

int nxposn(double x) {
  const VelState* s = jqqlev(2, 3, "nxposn");
  if (s == nullptr) return 0;
  const AxesState& a = s->axes;
  return jqqrnd((x - a.xa) * a.user_scale_x + a.axis_pos_x);
}

int nyposn(double y) {
  const VelState* s = jqqlev(2, 3, "nyposn");
  if (s == nullptr) return 0;
  const AxesState& a = s->axes;
  return jqqrnd(a.axis_pos_y - (y - a.ya) * a.user_scale_y);
}
