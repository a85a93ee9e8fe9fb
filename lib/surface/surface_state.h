// Fields of the state record owned by the surfaces of a matrix: whether
// the filled quadrilaterals carry an outline.
#pragma once

#include <cstdint>

struct SurfaceState {
  std::int32_t outline;  // 1 = each filled quadrilateral is outlined in the current colour
};
