// Fields of the state record owned by the axis systems, their axes, number
// labels, curves and the title.
#pragma once

#include <cstdint>

inline constexpr int kTitleLines = 4;
inline constexpr int kTitleLineMax = 132;
// An axis name holds up to 132 characters and its terminator.
inline constexpr int kAxisNameMax = 132;
// Per-axis settings have a slot for each of the X, Y and Z axes; the
// per-side ones a slot for each of the sides 1 (lower X), 2 (right Y),
// 3 (upper X) and 4 (left Y), side k in element k - 1.
inline constexpr int kAxisX = 0;
inline constexpr int kAxisY = 1;
inline constexpr int kAxisZ = 2;
inline constexpr int kAxisSlots = 3;
inline constexpr int kAxisSides = 4;
// Room for the caller's label texts of one axis.
inline constexpr int kLabelTextsMax = 4000;
inline constexpr char kLabelTextEnd = '|';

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
  std::int32_t ticks[kAxisSlots];
  std::int32_t tick_major;
  std::int32_t tick_minor;
  std::int32_t label_dist[kAxisSlots];
  std::int32_t name_dist[kAxisSlots];
  std::int32_t hname;
  char axis_name[kAxisSlots][kAxisNameMax + 1];
  std::int32_t axis_line_on[kAxisSlots];
  std::int32_t label_type[kAxisSlots];
  std::int32_t tick_side[kAxisSlots];
  std::int32_t axis_parts[kAxisSides];
  // What sgrafp saved of the axis while one side is drawn.
  std::int32_t side_saved_line_on;
  std::int32_t side_saved_ticks;
  std::int32_t side_saved_label_type;
  char side_saved_name[kAxisNameMax + 1];
  // 1 once the current axis system has said that the axis has more labels
  // or ticks than are drawn.
  std::uint8_t marks_cut_reported[kAxisSlots];
  // With the thread registry on, this thread's direction of the next tick
  // (0 from the first point, 1 from the second); without it one direction
  // is shared by the whole program.
  std::uint8_t tick_direction;

  // ---- number labels ----
  std::int32_t label_digits[kAxisSlots];  // decimals; -1 = chosen per axis

  // ---- scaling types and label formats, for the next graf ----
  std::int32_t axis_log[kAxisSlots];      // 1 = logarithmic scaling
  std::int32_t label_format[kAxisSlots];  // a LabelFormat of number_labels.h
  // The caller's label texts of each axis, one after another, each ended
  // by kLabelTextEnd.
  char label_texts[kAxisSlots][kLabelTextsMax + 1];

  // ---- the scaling of the current axis system as it is drawn ----
  // Per X and Y axis: 1 = logarithmic; begin, end, first label and label
  // step in the coordinate that runs linearly along the axis, which on a
  // logarithmic axis is the decimal logarithm (the step in decades).
  std::int32_t scale_log[2];
  double scale_t[2][4];

  // ---- curves and user-coordinate primitives ----
  std::int32_t curve_thick;      // passes of one line per curve
  std::int32_t legend_curve_no;  // legend line (1-based) the next curve records
  std::int32_t legend_record;    // 1 = the next curve records its attributes
  std::int32_t curve_marker;       // symbol at the points of curves; -1 = none
  std::int32_t curve_marker_step;  // at every n-th point, the first included
  std::int32_t curve_line_on;      // 0 = curves draw their markers only

  // ---- title ----
  char title_line[kTitleLines][kTitleLineMax + 1];
  char title_underline[kTitleLines];  // '1' = underlined, '0' = not
  std::int32_t htitle;                // 0 = the current character height
};
