// Fields of the state record owned by the axis systems, their axes, number
// labels, curves and the title.
#pragma once

#include <cstdint>

inline constexpr int kTitleLines = 4;
inline constexpr int kTitleLineMax = 132;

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
  std::int32_t curve_thick;      // passes of one line per curve
  std::int32_t legend_curve_no;  // legend line (1-based) the next curve records
  std::int32_t legend_record;    // 1 = the next curve records its attributes

  // ---- title ----
  char title_line[kTitleLines][kTitleLineMax + 1];
  char title_underline[kTitleLines];  // '1' = underlined, '0' = not
  std::int32_t htitle;                // 0 = the current character height
};
