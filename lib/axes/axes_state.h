// Fields of the state record owned by the axis systems, their axes, number
// labels, curves and the title.
#pragma once

#include <cstdint>

struct AxesState {
  // ---- axis system and coordinate transforms ----
  std::int32_t axis_pos_x;
  std::int32_t axis_pos_y;
  std::int32_t axis_len[3];

  // ---- axes: lines, ticks, labels and names ----

  // ---- number labels ----

  // ---- curves and user-coordinate primitives ----

  // ---- title ----
};
