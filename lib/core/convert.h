// Conversions of the library that depend on its settings, on top of the
// shared double-to-integer conversion.
#pragma once

#include <cstdint>

#include "common/convert.h"

struct VelState;

// A length given at scale factor 1 in the current scale: trunc(n / scale + 0.5).
std::int32_t jqquni(const VelState* s, std::int32_t n);
