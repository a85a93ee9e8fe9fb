// Fields of the state record owned by the colour images and the colour
// bar: the range of values that the colour table spans, and the bar's place.
#pragma once

#include <cstdint>

struct ImageState {
  // Set by zscale; while scale_set is 0 each plot takes its own range.
  double scale_min, scale_max;
  std::int32_t scale_set;
  // The range the last plot coloured through the table used, for the
  // colour bar drawn after it.
  double used_min, used_max;
  std::int32_t used_set;
  // The colour bar's place set by clrpos (plot units: lower left corner,
  // width, height); while bar_set is 0 it stands right of the axis system.
  std::int32_t bar_x, bar_y, bar_w, bar_h;
  std::int32_t bar_set;
};
