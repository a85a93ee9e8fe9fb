// The cut of a surface at two planes of its values: the kept part of a
// straight piece, and of a cell whose corners lie on both sides of both
// planes.
#include <gtest/gtest.h>

#include <cmath>

#include "lib/surface/surface.h"

TEST(ValueCut, APieceKeepsThePartWithinThePlanes) {
  struct Case {
    double z0, z1, lo, hi;
    bool kept;
    double t0, t1;
  };
  const Case cases[] = {
      {0.5, 2.0, 0.0, 2.0, true, 0.0, 1.0},               // inside, one end on a plane: exactly
      {-1.0, 3.0, 0.0, 2.0, true, 0.25, 0.75},            // through both planes
      {3.0, -1.0, 0.0, 2.0, true, 0.25, 0.75},            // the other way
      {2.5, 4.0, 0.0, 2.0, false, 0.0, 0.0},              // wholly above
      {3.0, 1.0, 0.0, 2.0, true, 0.5, 1.0},               // from above into the box
      {-2.0, 0.0, 0.0, 2.0, false, 0.0, 0.0},             // touches the bottom at its end only
      {-1e308, 1e308, -1e307, 1e307, true, 0.45, 0.55},   // huge values stay finite
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.z0 << " to " << c.z1);
    Span kept{};
    ASSERT_EQ(part_within(c.z0, c.z1, c.lo, c.hi, &kept), c.kept);
    if (!c.kept) continue;
    EXPECT_NEAR(kept.t0, c.t0, 1e-12);
    EXPECT_NEAR(kept.t1, c.t1, 1e-12);
  }
}

// Corners above, below, above, below: each side crosses both planes, and
// the kept part has eight corners, all within the planes and on the cell.
TEST(ValueCut, ACellAcrossBothPlanesKeepsItsMiddle) {
  CellPolygon p{4, {0.0, 1.0, 1.0, 0.0}, {0.0, 0.0, 1.0, 1.0}, {3.0, -1.0, 3.0, -1.0}};
  cut_polygon(p, 0.0, 2.0);
  ASSERT_EQ(p.n, 8);
  for (int k = 0; k < p.n; ++k) {
    EXPECT_GE(p.z[k], 0.0);
    EXPECT_LE(p.z[k], 2.0);
    EXPECT_TRUE(p.x[k] == 0.0 || p.x[k] == 1.0 || p.y[k] == 0.0 || p.y[k] == 1.0);
  }
  CellPolygon above{4, {0.0, 1.0, 1.0, 0.0}, {0.0, 0.0, 1.0, 1.0}, {3.0, 2.5, 4.0, 2.0}};
  cut_polygon(above, 0.0, 2.0);
  EXPECT_EQ(above.n, 0);  // touches the top at one corner only
}
