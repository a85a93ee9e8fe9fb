// The scan-line filler: spans, passes, zigzag, its crossing limit, and
// polygons it cannot fill.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "lib/core/state.h"
#include "lib/draw/symbol.h"

namespace {

struct Span {
  double x0, x1, y;
  bool operator==(const Span&) const = default;
};

std::vector<Span> g_spans;

void record(VelState*, const double x[2], const double y[2]) {
  EXPECT_EQ(y[0], y[1]);
  g_spans.push_back({x[0], x[1], y[0]});
}

// A zero-filled record with the page as clipping window and warnings counted
// but not printed.
std::unique_ptr<VelState> record_on_page() {
  auto s = std::make_unique<VelState>();
  s->draw.clip_xmax = 2969;
  s->draw.clip_ymax = 2099;
  s->core.msg_unit = 0;
  g_spans.clear();
  return s;
}

}  // namespace

// A U shape has two spans per line down to the bottom bar: the left column
// is drawn first as one zigzag, then the right one.
TEST(Gkwfa, TwoColumnsAreDrawnInTwoZigzagPasses) {
  auto s = record_on_page();
  const double x[] = {100, 101, 101, 102, 102, 103, 103, 100};
  const double y[] = {100, 100, 109, 109, 100, 100, 110, 110};
  gkwfa(s.get(), 8, x, y, 1.0, 4, record);
  std::vector<Span> expected;
  for (int k = 0; k <= 9; ++k) {
    const double right = k < 9 ? 101 : 103;  // the line through the bar is one span
    expected.push_back(k % 2 == 0 ? Span{100, right, 100.0 + k} : Span{right, 100, 100.0 + k});
  }
  for (int k = 0; k <= 8; ++k)
    expected.push_back(k % 2 == 0 ? Span{102, 103, 100.0 + k} : Span{103, 102, 100.0 + k});
  EXPECT_EQ(g_spans, expected);
  EXPECT_EQ(s->core.warning_count, 0);
}

TEST(Gkwfa, MoreCrossingsThanTheLimitWarnAndEndTheFill) {
  auto s = record_on_page();
  // Three teeth pointing up: six crossings on every line through them.
  const double x[] = {100, 101, 102, 103, 104, 105, 105, 100};
  const double y[] = {110, 100, 110, 100, 110, 100, 120, 120};
  gkwfa(s.get(), 8, x, y, 1.0, 4, record);
  EXPECT_EQ(s->core.warning_count, 1);
  EXPECT_TRUE(g_spans.empty());

  g_spans.clear();
  gkwfa(s.get(), 8, x, y, 1.0, 6, record);
  EXPECT_EQ(s->core.warning_count, 1);
  EXPECT_FALSE(g_spans.empty());
}

// Polygons without an area or a usable spacing draw nothing, and spacings
// far finer than any device, or polygons far beyond the page, end quickly.
TEST(Gkwfa, DegenerateInputEndsWithoutDrawingOrWithBoundedWork) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double tx[] = {100, 118, 82, 100}, ty[] = {82, 118, 118, 82};
  struct Case {
    const char* what;
    int n;
    std::vector<double> x, y;
    double spacing;
    std::size_t fewest_spans, most_spans;
  } cases[] = {
      {"all points equal", 4, {5, 5, 5, 5}, {5, 5, 5, 5}, 0.75, 0, 0},
      {"two points", 2, {0, 10}, {0, 10}, 0.75, 0, 0},
      {"no points", 0, {}, {}, 0.75, 0, 0},
      {"negative count", -3, {}, {}, 0.75, 0, 0},
      {"zero spacing", 4, {tx, tx + 4}, {ty, ty + 4}, 0.0, 0, 0},
      {"negative spacing", 4, {tx, tx + 4}, {ty, ty + 4}, -0.75, 0, 0},
      {"NaN spacing", 4, {tx, tx + 4}, {ty, ty + 4}, nan, 0, 0},
      {"infinite spacing", 4, {tx, tx + 4}, {ty, ty + 4}, inf, 0, 0},
      {"NaN vertex", 4, {100, nan, 82, 100}, {82, 118, 118, 82}, 0.75, 0, 0},
      {"infinite vertex", 4, {100, 118, 82, 100}, {82, inf, 118, 82}, 0.75, 0, 0},
      {"above the page", 4, {0, 10, 0, 0}, {-100, -50, -50, -100}, 0.75, 0, 0},
      {"tiny spacing", 4, {tx, tx + 4}, {ty, ty + 4}, 1e-300, 60000, 70000},
      {"far taller than the page", 4, {0, 1e6, 0, -1e6}, {-1e12, 0, 1e12, 0}, 0.75, 2790, 2800},
      {"overflowing crossings", 4, {0, 1e300, -1e300, 0}, {-1e300, 1e300, 1e300, -1e300}, 0.75,
       0, 2800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = record_on_page();
    gkwfa(s.get(), c.n, c.x.data(), c.y.data(), c.spacing, 4, record);
    EXPECT_GE(g_spans.size(), c.fewest_spans);
    EXPECT_LE(g_spans.size(), c.most_spans);
    for (const Span& span : g_spans) {
      EXPECT_TRUE(std::isfinite(span.x0) && std::isfinite(span.x1));
      EXPECT_TRUE(span.y >= -1.0 && span.y <= 2099.0);
    }
  }
}
