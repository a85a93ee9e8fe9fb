// The projection of a three-dimensional axis system: the box seen from the
// viewpoint fills the axis rectangle, the view's directions, the depth and
// the eye's position in user coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "axes/axis_plot_fixture.h"
#include "lib/threed/threed.h"
#include "velmor.h"

namespace {

class Projection : public AxisPlotTest {
 protected:
  // A box over -1..1, 0..10 and 0..3 at (400, 1800), 1800 x 1500 plot units.
  void open_box(double az, double el, double dist, double zlen = 2.0) {
    ASSERT_NO_FATAL_FAILURE(open());
    axspos(400, 1800);
    axslen(1800, 1500);
    box3d(2.0, 2.0, zlen);
    view3d(az, el, dist);
    graf3d(-1.0, 1.0, -1.0, 0.5, 0.0, 10.0, 0.0, 2.0, 0.0, 3.0, 0.0, 1.0);
    ASSERT_EQ(s->core.level, 3);
  }
  void close() {
    velfin();
    win::desktop::reset_for_tests();
  }
  Projected corner(int c) const {
    return project3(s, c & 1 ? 1.0 : -1.0, c & 2 ? 10.0 : 0.0, c & 4 ? 3.0 : 0.0);
  }
};

}  // namespace

// However the box is seen, its corners lie in the axis rectangle and touch
// two of its opposite sides, and the box's middle is the rectangle's.
TEST_F(Projection, TheBoxFillsTheAxisRectangleFromEveryViewpoint) {
  struct View {
    double az, el, dist, zlen;
  };
  for (const View v : {View{30, 30, 8, 2}, View{35, 25, 7, 2.5}, View{-120, -40, 5, 1},
                       View{0, 90, 6, 2}, View{200, -90, 4, 3}, View{90, 0, 30, 2}}) {
    SCOPED_TRACE(testing::Message() << v.az << " " << v.el << " " << v.dist);
    ASSERT_NO_FATAL_FAILURE(open_box(v.az, v.el, v.dist, v.zlen));
    double lo_x = 1e9, hi_x = -1e9, lo_y = 1e9, hi_y = -1e9;
    for (int c = 0; c < 8; ++c) {
      const Projected p = corner(c);
      lo_x = std::min(lo_x, p.x);
      hi_x = std::max(hi_x, p.x);
      lo_y = std::min(lo_y, p.y);
      hi_y = std::max(hi_y, p.y);
    }
    constexpr double kSlack = 1e-6;
    EXPECT_GE(lo_x, 400 - kSlack);
    EXPECT_LE(hi_x, 2199 + kSlack);
    EXPECT_GE(lo_y, 301 - kSlack);
    EXPECT_LE(hi_y, 1800 + kSlack);
    const bool fills_width = std::fabs(lo_x - 400) < 1e-6 && std::fabs(hi_x - 2199) < 1e-6;
    const bool fills_height = std::fabs(lo_y - 301) < 1e-6 && std::fabs(hi_y - 1800) < 1e-6;
    EXPECT_TRUE(fills_width || fills_height) << lo_x << " " << hi_x << " " << lo_y << " " << hi_y;
    EXPECT_NEAR(0.5 * (lo_x + hi_x), 1299.5, 1e-6);
    EXPECT_NEAR(0.5 * (lo_y + hi_y), 1050.5, 1e-6);
    close();
  }
}
