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
  // The test program's axis system, drawn by graf; the pen commands of the
  // axes are dropped.
  void open_axis_system() {
    ASSERT_NO_FATAL_FAILURE(open());
    ax2grf();
    axspos(300, 1800);
    graf(0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5);
    ASSERT_EQ(s->core.level, 2);
    qqstrk(s);
    pens.clear();
  }

  // The test window's pixel of a plot coordinate.
  static int px(double v) { return jqqrnd(v * 799.0 / 2969.0); }

  // The axis window (305, 406, 2274, 1795) in pixels.
  static constexpr int kLeft = 82, kTop = 109, kRight = 612, kBottom = 483;
};
