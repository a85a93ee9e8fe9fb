// User-to-plot transform and the axis clipping window.
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/convert.h"
#include "lib/axes/axis_system.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/window/window.h"
#include "velmor.h"

namespace {

constexpr double kPlotLimit = 1000000.0;

// NaN stays NaN, so that the pipeline treats the point as a break.
double limit_plot(double v) { return std::clamp(v, -kPlotLimit, kPlotLimit); }

// The coordinate that runs linearly along an axis.
double along(double v, bool log) {
  if (!log) return v;
  // A value of 1000 becomes 3. Zero and negative values become NaN, which passes through the rest
  // of the transform and the limiting unchanged.
  return v > 0.0 ? std::log10(v) : std::numeric_limits<double>::quiet_NaN();
}

// A NaN in the data is not counted here, so a gap the caller put into a curve does not raise the
// warning meant for zero or negative values.
bool off_scale(double v, bool log) { return log && !(v > 0.0) && !std::isnan(v); }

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

// The transform of the axis system, read once for many points.
struct UserToPlot {
  // On a logarithmic axis ta_x and ta_y are decimal logarithms, since they are subtracted from the
  // result of along().
  double ta_x, scale_x, pos_x, ta_y, scale_y, pos_y;
  bool log_x, log_y;
  explicit UserToPlot(const AxesState& a)
      : ta_x(a.scale_t[0][0]), scale_x(a.user_scale_x), pos_x(a.axis_pos_x),
        ta_y(a.scale_t[1][0]), scale_y(a.user_scale_y), pos_y(a.axis_pos_y),
        log_x(a.scale_log[0] != 0), log_y(a.scale_log[1] != 0) {}
  double raw_x(double v) const { return (along(v, log_x) - ta_x) * scale_x + pos_x; }
  // Plot y falls as user y rises, hence the subtraction: with ta_y 0, scale_y 10 and pos_y 2000, a
  // linear value of 5 lands at 1950.
  double raw_y(double v) const { return pos_y - (along(v, log_y) - ta_y) * scale_y; }
  double x(double v) const { return limit_plot(raw_x(v)); }
  double y(double v) const { return limit_plot(raw_y(v)); }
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
  // Uses the same UserToPlot formulas as the single-point calls, so a curve's first point, placed
  // by qqrel2, fits the chunks that follow.
  const UserToPlot t(s->axes);
  for (int i = 0; i < n; ++i) {
    px[i] = t.x(x[i]);
    py[i] = t.y(y[i]);
  }
}

// There is one saved window, not a stack. A second call with mode 0 before the restore would save
// the narrowed window and lose the original, so calls must come in pairs with no return between
// them.
void sclpax(VelState* s, int mode) {
  qqstrk(s);
  DrawState& d = s->draw;
  AxesState& a = s->axes;
  if (mode == 0) {
    a.saved_clip[0] = d.clip_xmin;
    a.saved_clip[1] = d.clip_ymin;
    a.saved_clip[2] = d.clip_xmax;
    a.saved_clip[3] = d.clip_ymax;
    // The result is the overlap of both windows, so the clipping never widens: a range of 0 to
    // 2000 with an axis window of 300 to 2500 becomes 300 to 2000.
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
  // Needed after narrowing and after restoring, or the device would keep clipping to the previous
  // window.
  send_clip_window(s);
}

bool off_log_scale(const VelState* s, const double* x, const double* y, int n) {
  const bool log_x = s->axes.scale_log[0] != 0 && x != nullptr;
  const bool log_y = s->axes.scale_log[1] != 0 && y != nullptr;
  if (!log_x && !log_y) return false;
  for (int i = 0; i < n; ++i) {
    if ((log_x && off_scale(x[i], true)) || (log_y && off_scale(y[i], true))) return true;
  }
  return false;
}

double axis_lower_end(const VelState* s, int axis) {
  const AxesState& a = s->axes;
  return axis == 0 ? std::min(a.xa, a.xe) : std::min(a.ya, a.ye);
}

bool linear_scaling_needed(VelState* s, bool x, bool y) {
  const bool log = (x && s->axes.scale_log[0] != 0) || (y && s->axes.scale_log[1] != 0);
  if (log) warnin(s, 13);
  return log;
}

// A value a logarithmic axis cannot show gives warning 27 and position 0.
int nxposn(double x) {
  VelState* s = jqqlev(2, 3, "nxposn");
  if (s == nullptr) return 0;
  // The null pointer leaves the Y axis out of the test, so a logarithmic Y scaling cannot reject
  // an X value.
  if (off_log_scale(s, &x, nullptr, 1)) {
    warnin(s, 27);
    return 0;
  }
  // Takes the raw position, without the limit of kPlotLimit that qqpos2 applies.
  return jqqrnd(UserToPlot(s->axes).raw_x(x));
}

int nyposn(double y) {
  VelState* s = jqqlev(2, 3, "nyposn");
  if (s == nullptr) return 0;
  if (off_log_scale(s, nullptr, &y, 1)) {
    warnin(s, 27);
    return 0;
  }
  return jqqrnd(UserToPlot(s->axes).raw_y(y));
}
