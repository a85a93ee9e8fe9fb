// Fields of the state record owned by the axis systems.
#pragma once

#include <cstdint>

struct AxesState {
  std::int32_t axis_pos_x;
  std::int32_t axis_pos_y;
  std::int32_t axis_len[3];
};
