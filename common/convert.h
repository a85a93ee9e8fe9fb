// The one conversion from double to integer used wherever a coordinate or a
// computed value becomes a pixel or an integer position. Defined for every
// input: NaN gives 0, values beyond the 32-bit range saturate at its ends.
// Shared by the library and the window-system layer, so it includes neither.
#pragma once

#include <cstdint>

// Truncation toward zero, saturating.
std::int32_t jqqint(double v);

// trunc(v + 0.5): the library's rounding to pixels and plot positions.
std::int32_t jqqrnd(double v);

// Nearest integer, halves away from zero, saturating.
std::int32_t nintqq(double v);
