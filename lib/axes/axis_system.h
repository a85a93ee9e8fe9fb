// The user-to-plot transform of the current axis system and the clipping
// to its inside, as the drawing routines in user coordinates use them.
#pragma once

struct VelState;

// User (x, y) to plot coordinates, each limited to +-1 000 000 plot units.
// qqpos2 serves single points and segments, qqrel2 curves; they agree.
// On a logarithmic axis the position is that of the value's decimal
// logarithm; a value that is not positive has none (NaN).
void qqpos2(const VelState* s, double x, double y, double* px, double* py);
void qqrel2(const VelState* s, double x, double y, double* px, double* py);
// qqrel2 of n points at once.
void qqrel2_points(const VelState* s, const double* x, const double* y, int n, double* px,
                   double* py);

// Whether any of the n points has a coordinate that a logarithmic axis of
// the current axis system cannot show (zero or negative); such points have
// no plot position (NaN) and break a curve. x or y may be null.
bool off_log_scale(const VelState* s, const double* x, const double* y, int n);

// The lower end of the X axis (axis 0) or the Y axis (axis 1) of the
// current axis system in user coordinates, whichever way the axis runs:
// where what a logarithmic axis cannot show at 0 or below is held.
double axis_lower_end(const VelState* s, int axis);

// Issues warning 13 and returns true when an axis named by the flags is
// logarithmic: for drawing that only makes sense on linear axes.
bool linear_scaling_needed(VelState* s, bool x, bool y);

// sclpax(s, 0) narrows the clipping window to the axis window before
// drawing from user coordinates; sclpax(s, 1) restores it afterwards.
void sclpax(VelState* s, int mode);

// Screen and raster-image devices receive the clipping window in pixels.
bool axis_clip_device(const VelState* s);

// Issues warning 2 and returns true when the span from a to e overflows a
// double: such an axis would have a scale of 0 and show everything in one
// point.
bool span_overflows(VelState* s, double a, double e);

// The limits of a logarithmic axis (begin, end, first label, step): a
// non-positive begin becomes 0.1 (warning 23), a non-positive end 1.0
// (warning 24), a first label that is not positive the begin (warning 12).
void positive_log_limits(VelState* s, double k[4]);

// Scaling check of one axis (begin a, end e, first label, step): warnings 10
// and 9 make an error (true); warnings 12 and 50 only report.
bool scaling_error(VelState* s, double a, double e, double first, double step);

// The clipping rectangle for drawing inside the axis system, from the
// position and lengths of the axes; also sets axis_right_x and axis_top_y.
void set_axis_window(VelState* s);

// Stores linear X and Y scalings (begin, end, first label, step each) onto
// the axis rectangle as graf does, with the axis window, for axis systems
// that draw their own axes.
void store_linear_scaling(VelState* s, const double x[4], const double y[4]);
