// Fields of the state record owned by the axis systems, their axes, number
// labels, curves and the title.
#pragma once

#include <cstdint>

struct AxesState {
  // ---- axis system and coordinate transforms ----
  std::int32_t axis_pos_x;
  std::int32_t axis_pos_y;
  std::int32_t axis_len[3];
  double xa, xe, xor_, xstp;  // xor is a C++ keyword; xor_ is the field xor
  double ya, ye, yor, ystp;
  double user_scale_x;
  double user_scale_y;
  double scaling_bounds[4];
  std::int32_t axis_window[4];
  std::int32_t saved_clip[4];
  std::int32_t axis_right_x;
  std::int32_t axis_top_y;
  std::int32_t ax2grf_on;

  // ---- axes: lines, ticks, labels and names ----

  // ---- number labels ----

  // ---- curves and user-coordinate primitives ----

  // ---- title ----
};
