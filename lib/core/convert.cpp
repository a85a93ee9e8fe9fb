/*
 * Divides by the scale factor before rounding: 100 at scale 2 gives 50.
 */
#include "lib/core/convert.h"

#include "lib/core/state.h"

std::int32_t jqquni(const VelState* s, std::int32_t n) {
  return jqqrnd(static_cast<double>(n) / s->core.scale_factor);
}
