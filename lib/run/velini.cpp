// Initialisation: page in whole plot units, opening the device and the
// factor from plot units to device pixels.
#include <algorithm>
#include <cstdio>

#include "lib/core/convert.h"
#include "lib/core/level.h"
#include "lib/core/page_scale.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "lib/file/file_device.h"
#include "lib/run/run.h"
#include "lib/window/window.h"
#include "velmor.h"

namespace {

// Takes a plot from level 0 to level 1. velini first works out the page in plot units, then opens
// a window through veli01 or another device through veli02, and finally sets the defaults and the
// callback convention. The order matters, since window_size compares the page sides that defvar
// computes, and resall needs the opened device. If the level is back at 0 after opening, velini
// stops before any defaults are set.
constexpr int kCodeCallbackLanguage = 31;

void set_callback_language(VelState* s, int language) {
  s->core.callback_language = static_cast<std::uint8_t>(language != 0 ? 1 : 0);
  if (window_device(s->core) && s->window.win_state != nullptr) {
    qqwext(s, kCodeCallbackLanguage, s->core.callback_language);
  }
}

// Screen mode in effect for this plot: AUTO gives a white background only
// for the page-description devices.
int effective_screen_mode(const CoreState& c) {
  if (c.scrmod != 4) return c.scrmod;
  const int d = c.device;
  return d == 511 || d == 503 || d == 504 || d == 801 ? 2 : 0;
}

// Without a requested size, the page's longer side decides between a wide and a tall window; a
// square page gets the tall one. In mode 2 and by default, win_x and win_y keep the 0 that velini
// gave them.
void window_size(CoreState& c) {
  if (c.win_mode == 1) {
    c.win_x = c.window_args[0];
    c.win_y = c.window_args[1];
    c.win_w = c.window_args[2];
    c.win_h = c.window_args[3];
  } else if (c.win_mode == 2) {
    // Size only (winsiz): the window device places the window.
    c.win_w = c.window_args[2];
    c.win_h = c.window_args[3];
  } else if (c.nxpage > c.nypage) {
    c.win_w = 853;
    c.win_h = 603;
  } else {
    c.win_w = 603;
    c.win_h = 853;
  }
}

}  // namespace

// The axes get two thirds of the page: a width of 2970 gives 2 * 2971 / 3 = 1980.67 before jqqrnd.
// Halving the remaining width is integer division, so an odd unit is left on the right.
void defvar(VelState* s) {
  CoreState& c = s->core;
  c.nxpage = jqqrnd(c.page_width / c.scale_factor);
  c.nypage = jqqrnd(c.page_height / c.scale_factor);
  AxesState& a = s->axes;
  a.axis_len[0] = jqqrnd(2.0 * (c.nxpage + 1) / 3.0);
  a.axis_len[1] = jqqrnd(2.0 * (c.nypage + 1) / 3.0);
  a.axis_pos_x = (c.nxpage - a.axis_len[0]) / 2;
  a.axis_pos_y = c.nypage - 300;
}

void veli01(VelState* s) {
  CoreState& c = s->core;
  c.win_slot = c.device == 80 ? 1 : c.device - 71;
  // Devices 72 and 80 both use slot 1, and 73 uses slot 2. The clamp keeps the index into the
  // per-window arrays valid for other device numbers.
  c.win_slot = std::clamp(c.win_slot, 1, kWindowSlots);
  int page_w = c.nxpage;
  int page_h = c.nypage;
  // Only the local copies are swapped; win_pages below records the page unswapped.
  if (c.page_swapped == 1) std::swap(page_w, page_h);

  int usable_w = 0;
  int usable_h = 0;
  qqwini(s, c.device, page_w, page_h, c.win_mode, &c.win_x, &c.win_y, &c.win_w, &c.win_h,
         &c.color_depth, 0, &usable_w, &usable_h, c.x11mod, c.screen_mode);

  // The scale needs the usable size that qqwini reports, so the window must be opened first.
  const double scale = page_scale(c, usable_w, usable_h, page_w, page_h);
  c.device_scale = scale;

  const int i = c.win_slot - 1;
  c.win_scales[i] = scale;
  c.win_geometry[i][0] = static_cast<std::int16_t>(c.win_x);
  c.win_geometry[i][1] = static_cast<std::int16_t>(c.win_y);
  c.win_geometry[i][2] = static_cast<std::int16_t>(c.win_w);
  c.win_geometry[i][3] = static_cast<std::int16_t>(c.win_h);
  c.win_pages[i][0] = c.nxpage;
  c.win_pages[i][1] = c.nypage;
}

void velini(void) {
  VelState* s = jqqlev(0, 0, "velini");
  if (s == nullptr) return;
  CoreState& c = s->core;
  // The level is raised before the device is opened, so that 0 at the test below can signal
  // failure.
  c.level = 1;
  s->draw.vector_count = 0;
  c.warning_count = 0;
  c.finished = 0;
  s->draw.buf_count = 0;
  c.screen_mode = effective_screen_mode(c);
  if (c.device == 0) {
    c.device = 201;
    qqcopy(c.file_format_name, "GKSL", 4);
  }
  defvar(s);
  c.plot_file = nullptr;
  c.plot_file_name[0] = '\0';
  c.win_x = 0;
  c.win_y = 0;
  window_size(c);
  c.color_depth = 8;
  if (window_device(c)) {
    veli01(s);
  } else {
    veli02(s);
  }
  if (c.level == 0) return;

  // This must precede resall, which derives the message stream from err_stream.
  if (c.errdev_file != 1 && c.errdev_mode == 0 && c.plot_file != stdout) c.err_stream = stdout;
  resall(s);
  // The first plot records its own mode, so the comparison below finds no change and nothing is
  // erased.
  if (c.screen_mode_prev == -1) c.screen_mode_prev = c.screen_mode;
  if (c.color_depth > 8 && c.device <= 200 && c.widget_mode == 0 &&
      c.screen_mode != c.screen_mode_prev) {
    erase();
  }
  set_callback_language(s, 1);
}

// The choice lasts until the next velini, which selects the C convention again.
void qqlang(int language) {
  VelState* s = jqqlev(1, 3, "qqlang");
  if (s == nullptr) return;
  set_callback_language(s, language);
}
