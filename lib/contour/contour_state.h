// Fields of the state record owned by the contour plots: how their lines
// are coloured and labelled and how their regions are filled.
#pragma once

#include <cstdint>

struct ContourState {
  std::int32_t table_colours;  // 1 = a colour per level from the colour table
  std::int32_t labels;         // 1 = lines carry their level
  std::int32_t patterns;       // 1 = regions take shading patterns, not colours
};
