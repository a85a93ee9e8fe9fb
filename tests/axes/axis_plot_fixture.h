// The test program's plot at level 2: an 800 x 600 window on the off-screen
// desktop and the axis system at (300, 1800), 1980 x 1400 plot units, scaled
// 0..10 in X and -1.1..1.1 in Y, with messages captured and the pen commands
// that reach the window recorded.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "draw/colour_symbol_fixture.h"
#include "lib/core/convert.h"
#include "lib/draw/line.h"

using Pixels = std::vector<std::pair<int, int>>;

class AxisPlotTest : public PlotTest {
 protected:
  // Closes the window and forgets the desktop, so that the cases of one
  // binary also pass when they run in one process.
  void TearDown() override {
    if (s != nullptr && s->core.level != 0) velfin();
    // The record outlives the fixture: it must not call back into it.
    if (s != nullptr) s->draw.pen_observer = nullptr;
    win::desktop::reset_for_tests();
  }

  // The axis system as graf(0, 10, 0, 1, -1.1, 1.1, -1, 0.5) leaves it after
  // axspos(300, 1800), without drawing the axes.
  void open_axis_system() {
    ASSERT_NO_FATAL_FAILURE(open());
    AxesState& a = s->axes;
    a.axis_pos_x = 300;
    a.axis_pos_y = 1800;
    a.xa = 0.0, a.xe = 10.0, a.xor_ = 0.0, a.xstp = 1.0;
    a.ya = -1.1, a.ye = 1.1, a.yor = -1.0, a.ystp = 0.5;
    a.user_scale_x = (a.axis_len[0] - 1) / (a.xe - a.xa);
    a.user_scale_y = (a.axis_len[1] - 1) / (a.ye - a.ya);
    const double bounds[4] = {0.0, 10.0, -1.1, 1.1};
    for (int i = 0; i < 4; ++i) a.scaling_bounds[i] = bounds[i];
    const int window[4] = {305, 406, 2274, 1795};
    for (int i = 0; i < 4; ++i) a.axis_window[i] = window[i];
    a.axis_right_x = 2279;
    a.axis_top_y = 401;
    s->core.level = 2;
    // A legend table that no curve has written to yet.
    s->legend.legend_curves = 0;
    s->legend.legpat_used = 0;
    pens.clear();
  }

  // The test window's pixel of a plot coordinate.
  static int px(double v) { return jqqrnd(v * 799.0 / 2969.0); }

  // The axis window (305, 406, 2274, 1795) in pixels.
  static constexpr int kLeft = 82, kTop = 109, kRight = 612, kBottom = 483;
};
