// The axes that a text of axis letters names, as the per-axis settings
// take them.
#pragma once

#include "lib/axes/axes_state.h"

// Which of the X, Y and Z axes the letters name; only the first three
// characters count, in either case.
struct AxisLetters {
  bool named[kAxisSlots];
};

AxisLetters axis_letters(const char* caxes);
