// The factor from plot units to device pixels.
#pragma once

#include "lib/core/core_state.h"

// Pixels per plot unit for a usable surface of w x h pixels showing a page
// of page_w x page_h plot units.
double page_scale(const CoreState& c, int w, int h, int page_w, int page_h);
