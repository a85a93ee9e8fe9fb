// Fields of the state record owned by the legend.
#pragma once

#include <cstdint>

struct LegendState {
  std::int32_t reserved;
};
