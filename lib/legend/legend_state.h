// Fields of the state record owned by the legend.
#pragma once

struct LegendState {
  int reserved;
};
