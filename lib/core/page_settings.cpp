// Level-0 choices of the page's size in plot units and of the size of the
// window or raster picture, for the next velini.
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "velmor.h"

namespace {

// A page smaller than this leaves no room for an axis system and its
// labels; a larger one is ten metres wide on a vector file.
constexpr int kPageMin = 100;
constexpr int kPageMax = 100000;

}  // namespace

// The page is shown whole on the window or raster picture, at the largest
// scale that fits: the limit that keeps a small page at the scale of the
// default page does not apply to a page the caller chose.
void page(int nx, int ny) {
  VelState* s = jqqlev(0, 0, "page");
  if (s == nullptr) return;
  const int bad_x = jqqval(s, nx, kPageMin, kPageMax);
  const int bad_y = jqqval(s, ny, kPageMin, kPageMax);
  if (bad_x + bad_y != 0) return;
  CoreState& c = s->core;
  c.page_width = nx * c.scale_factor;
  c.page_height = ny * c.scale_factor;
  c.no_scale_limit = 1;
  qqcopy(c.page_format_name, "USER", 4);
}

// Size without a position: the window device places the window itself.
// After window, only the size changes.
void winsiz(int nw, int nh) {
  VelState* s = jqqlev(0, 3, "winsiz");
  if (s == nullptr) return;
  const int bad_w = jqqval(s, nw, 1, -1);
  const int bad_h = jqqval(s, nh, 1, -1);
  if (bad_w + bad_h != 0) return;
  CoreState& c = s->core;
  c.window_args[2] = nw;
  c.window_args[3] = nh;
  if (c.win_mode != 1) c.win_mode = 2;
}
