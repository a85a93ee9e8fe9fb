// Fields of the state record owned by the error bars.
#pragma once

#include <cstdint>

struct ErrorBarState {
  std::int32_t cap_width;  // plot units across the end caps; 0 = no caps
};
