// The factor from plot units to device pixels for a page shown on a surface.
#include "lib/core/page_scale.h"

#include <algorithm>

double page_scale(const CoreState& c, int w, int h, int page_w, int page_h) {
  double scale = std::min((w - 1) / static_cast<double>(page_w),
                          (h - 1) / static_cast<double>(page_h));
  if (c.no_scale_limit != 1) {
    const int p = page_w > page_h ? w : h;
    scale = std::min(scale, (p - 1) * c.page_scale_limit * c.scale_factor / 2969.0);
  }
  return scale;
}
