// The labels and names of the box's axes from viewpoints all round the box,
// above and below it: no two labels overlap, not even where an edge is seen
// end-on; the names stand clear of all labels and of each
// other; the ticks, labels and names lie outside the outline of the projected box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "axes/axis_plot_fixture.h"
#include "lib/threed/box_axes.h"
#include "lib/threed/label_boxes.h"
#include "lib/threed/projection.h"
#include "support/convex_hull.h"
#include "velmor.h"

namespace {

using P = PlanePoint;

// The outline of the projected box: the convex hull of its eight corners.
std::vector<P> outline(const VelState* s) {
  std::vector<P> p;
  for (int c = 0; c < 8; ++c) {
    const Projected q = project_box(s, box_corner(s, c));
    p.push_back(P{q.x, q.y});
  }
  return convex_hull(p);
}

// Whether the box and the convex polygon share more than a unit's sliver:
// no axis of the box nor normal of the polygon separates them.
bool overlaps(const LabelBox& b, const std::vector<P>& poly) {
  const P corners[4] = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
  std::vector<P> axes = {{1, 0}, {0, 1}};
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const P a = poly[i], c = poly[(i + 1) % poly.size()];
    const double len = std::hypot(c.x - a.x, c.y - a.y);
    if (len > 1e-9) axes.push_back(P{(a.y - c.y) / len, (c.x - a.x) / len});
  }
  for (const P n : axes) {
    double lo1 = INFINITY, hi1 = -INFINITY, lo2 = INFINITY, hi2 = -INFINITY;
    for (const P q : corners) {
      lo1 = std::min(lo1, q.x * n.x + q.y * n.y);
      hi1 = std::max(hi1, q.x * n.x + q.y * n.y);
    }
    for (const P q : poly) {
      lo2 = std::min(lo2, q.x * n.x + q.y * n.y);
      hi2 = std::max(hi2, q.x * n.x + q.y * n.y);
    }
    if (hi1 <= lo2 + 1.0 || hi2 <= lo1 + 1.0) return false;
  }
  return true;
}

// How far q lies outside the convex polygon (counter-clockwise in the
// picture): the greatest distance beyond the line of one of its sides;
// negative inside.
double beyond_outline(const std::vector<P>& poly, P q) {
  double most = -INFINITY;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const P a = poly[i], b = poly[(i + 1) % poly.size()];
    most = std::max(most, -turn(a, b, q) / std::hypot(b.x - a.x, b.y - a.y));
  }
  return most;
}

// Whether q lies on the polygon's boundary, give or take a unit.
bool on_outline(const std::vector<P>& poly, P q) {
  return std::fabs(beyond_outline(poly, q)) < 1.0;
}

class BoxLabels : public AxisPlotTest {
 protected:
  BoxAxesLayout draw(double az, double el, const double box[3]) {
    if (s->core.level == 3) endgrf();
    box3d(box[0], box[1], box[2]);
    view3d(az, el, 8.0);
    graf3d(-1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5);
    EXPECT_EQ(s->core.level, 3) << az << " " << el;
    return box_axes_layout(s);
  }
  void open_named() {
    ASSERT_NO_FATAL_FAILURE(open());
    axspos(700, 1700);
    axslen(1500, 1300);
    name("X axis", "X");
    name("Y axis", "Y");
    name("Z axis", "Z");
  }
};

}  // namespace

TEST_F(BoxLabels, FromEveryViewpointLabelsAndNamesStandApartAndOutsideTheBox) {
  ASSERT_NO_FATAL_FAILURE(open_named());
  const double cube[3] = {2, 2, 2}, tall[3] = {1, 2, 1.5};
  for (const double* box : {cube, tall}) {
    for (const double el : {-60, -45, -40, -30, -15, 0, 15, 20, 30, 45, 60}) {
      for (double az = 0; az < 360; az += 15) {
        const BoxAxesLayout l = draw(az, el, box);
        const std::string view = std::to_string(az) + " " + std::to_string(el) + " box " +
                                 std::to_string(box[2]);
        const std::vector<P> hull = outline(s);
        for (int k = 0; k < 3; ++k) {
          // Ticks point out of the outline from an edge on it. An edge lies
          // within the outline only where the eye looks along it from
          // between the faces across the other horizontal axis: then its
          // ticks cannot leave the box's picture, and its labels are moved
          // out of it.
          const P mid{0.5 * (l.edge[k][0] + l.edge[k][2]), 0.5 * (l.edge[k][1] + l.edge[k][3])};
          const P tip{mid.x + 20 * l.out[k][0], mid.y + 20 * l.out[k][1]};
          if (on_outline(hull, mid)) {
            EXPECT_GT(beyond_outline(hull, tip), 5.0) << view << " ticks of " << k;
          } else {
            const int other = 1 - k;
            EXPECT_LT(std::fabs(s->threed.eye[other]), 0.5 * box[other] + 0.3) << view << " " << k;
          }
          ASSERT_FALSE(l.labels[k].empty()) << view;
          for (std::size_t i = 0; i < l.labels[k].size(); ++i) {
            EXPECT_FALSE(overlaps(l.labels[k][i], hull)) << view << " axis " << k << " label " << i;
            for (std::size_t j = 0; j < i; ++j) {
              EXPECT_FALSE(boxes_meet(l.labels[k][i], l.labels[k][j], 0.0))
                  << view << " axis " << k << " labels " << j << " " << i;
            }
            for (int m = 0; m < k; ++m) {
              for (const LabelBox& b : l.labels[m]) {
                EXPECT_FALSE(boxes_meet(l.labels[k][i], b, 0.0)) << view << " axes " << m << k;
              }
            }
          }
          ASSERT_TRUE(l.named[k]);
          EXPECT_FALSE(overlaps(l.name[k], hull)) << view << " name " << k;
          for (int m = 0; m < 3; ++m) {
            if (m < k) {
              EXPECT_FALSE(boxes_meet(l.name[k], l.name[m], 0.0)) << view << " names " << k << m;
            }
            for (const LabelBox& b : l.labels[m]) {
              EXPECT_FALSE(boxes_meet(l.name[k], b, 0.0)) << view << " name " << k << " axis " << m;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(messages.text().find("<<<< Warning"), std::string::npos) << messages.text();
}

// Where the labels of an axis come close in the picture, it keeps its first
// and last labels and those between at a regular stride; seen at a slant,
// all of them.
TEST_F(BoxLabels, CrowdedLabelsAreThinnedAtARegularStride) {
  ASSERT_NO_FATAL_FAILURE(open_named());
  struct View {
    double az, el;
    double box[3];
    int axis;  // whose labels crowd
  };
  const std::vector<int> all = {0, 1, 2, 3, 4};
  for (const View v : {View{0, 0, {2, 2, 2}, kAxisY}, View{90, -15, {2, 2, 2}, kAxisX},
                       View{15, -60, {1, 2, 1.5}, kAxisX}}) {
    const BoxAxesLayout l = draw(v.az, v.el, v.box);
    const std::vector<int>& kept = l.label_index[v.axis];
    ASSERT_GE(kept.size(), 2u) << v.az;
    EXPECT_LT(kept.size(), all.size()) << v.az;
    EXPECT_EQ(kept.front(), 0);
    EXPECT_EQ(kept.back(), 4);
    for (std::size_t i = 2; i + 1 < kept.size(); ++i) {
      EXPECT_EQ(kept[i] - kept[i - 1], kept[1] - kept[0]) << v.az;
    }
  }
  const double cube[3] = {2, 2, 2};
  const BoxAxesLayout slant = draw(35, 25, cube);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(slant.label_index[k], all) << k;
}

// Labels 10 wide in a row at a spacing: the stride, and the last label in
// place of the one before it when those two would meet.
TEST(LabelThinning, KeepsTheFirstAndTheLastAndARegularStrideBetween) {
  struct Case {
    int count;
    double spacing;
    std::vector<int> kept;
  };
  for (const Case& c : {Case{5, 20, {0, 1, 2, 3, 4}}, Case{5, 6, {0, 2, 4}},
                        Case{6, 6, {0, 2, 5}}, Case{7, 4, {0, 3, 6}}, Case{4, 0, {0}},
                        Case{1, 0, {0}}}) {
    LabelBoxes boxes;
    for (int i = 0; i < c.count; ++i) {
      boxes.push_back(LabelBox{i * c.spacing, 0, i * c.spacing + 10, 5});
    }
    std::vector<char> keep;
    thin_labels(boxes, 1.0, &keep);
    std::vector<int> kept;
    for (std::size_t i = 0; i < keep.size(); ++i) {
      if (keep[i] != 0) kept.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(kept, c.kept) << c.count << " at " << c.spacing;
  }
}
