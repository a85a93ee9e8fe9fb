// Contour plots in the test window: lines as one polyline each in the
// current or the level's colour, labels in gaps, filled regions without
// gaps, holes, patterns, and the checks of the routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "axes/axis_plot_fixture.h"
#include "file/grid_kinds.h"
#include "lib/axes/axis_system.h"
#include "lib/contour/contour.h"
#include "lib/draw/colour.h"
#include "lib/image/image.h"
#include "lib/window/window.h"
#include "velmor.h"

namespace {

const double kNan = std::numeric_limits<double>::quiet_NaN();

// z = x on the axis system's range: x 0..10, y -1.1..1.1.
struct Ramp {
  std::vector<double> x, y, z;
  Ramp(int nx, int ny) {
    for (int i = 0; i < nx; ++i) x.push_back(10.0 * i / (nx - 1));
    for (int j = 0; j < ny; ++j) y.push_back(-1.1 + 2.2 * j / (ny - 1));
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) z.push_back(x[i]);
  }
};

class ContourPlot : public AxisPlotTest {
 protected:
  int moves() const {
    int n = 0;
    for (const PenCommand& p : pens) n += p.pen == kPenMove ? 1 : 0;
    return n;
  }
  int plot_x(double u) const {
    double x = 0.0, y = 0.0;
    qqpos2(s, u, 0.0, &x, &y);
    return px(x);
  }
};

}  // namespace

TEST_F(ContourPlot, LinesAreOnePolylineEachInTheCurrentOrTheLevelsColour) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const Ramp r(11, 5);
  const double levels[] = {2.5, 7.5};
  conlin(r.x.data(), 11, r.y.data(), 5, r.z.data(), levels, 2);
  ASSERT_EQ(pens.size(), 10u);  // a move and 4 draws per line
  EXPECT_EQ(moves(), 2);
  for (std::size_t k = 0; k < pens.size(); ++k) {
    EXPECT_EQ(pens[k].x, plot_x(k < 5 ? 2.5 : 7.5));
    EXPECT_EQ(pens[k].colour, 255);
  }
  pens.clear();
  conclr("table");
  conlin(r.x.data(), 11, r.y.data(), 5, r.z.data(), levels, 2);
  ASSERT_EQ(pens.size(), 10u);
  EXPECT_EQ(pens.front().colour, s->draw.colour_min);  // the levels span the table
  EXPECT_EQ(pens.back().colour, s->draw.colour_max);
  EXPECT_EQ(s->draw.current_colour, 255);  // given back
  EXPECT_EQ(s->core.warning_count, 0);
}

// A labelled line is cut where its label stands; the label is drawn there.
TEST_F(ContourPlot, LabelsStandInGapsCutIntoTheLines) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const Ramp r(11, 23);
  const double level[] = {5.0};
  conlab("levels");
  conlin(r.x.data(), 11, r.y.data(), 23, r.z.data(), level, 1);
  flush();
  // The line comes first, in two pieces; the label's strokes after it.
  std::size_t line_end = 0;
  for (int seen = 0; line_end < pens.size(); ++line_end) {
    if (pens[line_end].pen == kPenMove && ++seen == 3) break;
  }
  ASSERT_LT(line_end, pens.size());
  const int column = plot_x(5.0), middle = (kTop + kBottom) / 2;
  int lowest_upper = kTop, highest_lower = kBottom;
  for (std::size_t k = 1; k < line_end; ++k) {
    EXPECT_EQ(pens[k].x, column);
    if (pens[k].pen != kPenDraw) continue;
    const int y0 = std::min(pens[k - 1].y, pens[k].y), y1 = std::max(pens[k - 1].y, pens[k].y);
    if (y1 <= middle) lowest_upper = std::max(lowest_upper, y1);
    if (y0 >= middle) highest_lower = std::min(highest_lower, y0);
    EXPECT_FALSE(y0 < middle && y1 > middle) << "a draw through the label";
  }
  EXPECT_GT(highest_lower - lowest_upper, 5);
  // The label "5" turned along the vertical line has ink in the gap.
  EXPECT_FALSE(marked(column - 8, lowest_upper + 1, column + 9, highest_lower, kWhite).empty());
  EXPECT_EQ(s->core.warning_count, 0);
}

// Labels stand only on the shown parts of lines, with their whole box inside
// the axis window: a grid running far past the axis range (y to 8 while the
// axis ends at 1.1, which is above the page) labels what is shown and warns
// of nothing; a line too close to the window's border for a label has none.
TEST_F(ContourPlot, LabelsStandOnlyWhereTheyAreShownWhole) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  std::vector<double> x, y, z;
  for (int i = 0; i < 11; ++i) x.push_back(i);
  for (int j = 0; j < 92; ++j) y.push_back(-1.1 + 0.1 * j);
  for (int j = 0; j < 92; ++j)
    for (int i = 0; i < 11; ++i) z.push_back(x[i]);
  conlab("levels");
  struct Case {
    double level;
    bool labelled;
  };
  for (const Case c : {Case{5.0, true}, Case{0.02, false}, Case{9.98, false}}) {
    SCOPED_TRACE(c.level);
    pens.clear();
    conlin(x.data(), 11, y.data(), 92, z.data(), &c.level, 1);
    flush();
    for (const PenCommand& p : pens)
      EXPECT_TRUE(p.x >= kLeft && p.x <= kRight && p.y >= kTop && p.y <= kBottom) << p.x << " " << p.y;
    // A label's strokes lie beside the line's column; none without a label.
    const int column = plot_x(c.level);
    bool off_column = false;
    for (const PenCommand& p : pens) off_column = off_column || p.x != column;
    EXPECT_EQ(off_column, c.labelled);
  }
  EXPECT_EQ(s->core.warning_count, 0) << messages.text();
}

// The page of grid plots, whose contour grid runs past the axis range,
// draws its labels without a warning.
TEST_F(ContourPlot, TheGridKindsPageLabelsItsLinesWithoutWarnings) {
  ASSERT_NO_FATAL_FAILURE(open());
  draw_grid_kinds();
  EXPECT_EQ(s->core.warning_count, 0) << messages.text();
}

// The filled regions cover the grid with no pixel left out; each region
// has its colour; a hole leaves its cells unfilled.
TEST_F(ContourPlot, FilledRegionsCoverTheGridWithoutGapsAndLeaveHolesOpen) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  Ramp r(21, 12);
  for (std::size_t k = 0; k < r.z.size(); ++k) r.z[k] += 3.0 * std::sin(k * 0.7);
  const double levels[] = {-4.0, -1.0, 0.5, 2.0, 6.0, 9.0, 14.0};
  confil(r.x.data(), 21, r.y.data(), 12, r.z.data(), levels, 7);
  flush();
  int gaps = 0;
  for (int y = kTop + 1; y < kBottom; ++y)
    for (int x = kLeft + 1; x < kRight; ++x) gaps += pixel(x, y) == kWhite ? 1 : 0;
  EXPECT_EQ(gaps, 0);
  EXPECT_EQ(s->draw.current_colour, 255);

  // A grid of one region: its colour is the table's at the middle level.
  erase();
  const Ramp flat(3, 3);
  std::vector<double> z(9, 1.0);
  const double two[] = {0.0, 2.0};
  z[4] = kNan;  // the middle point: all four cells stay open
  confil(flat.x.data(), 3, flat.y.data(), 3, z.data(), two, 2);
  flush();
  const ValueRange range{0.0, 2.0};
  EXPECT_EQ(pixel(plot_x(5.0), (kTop + kBottom) / 2), kWhite);
  EXPECT_EQ(pixel(plot_x(0.5), (kTop + kBottom) / 2), kWhite);
  const double flat_z[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  confil(flat.x.data(), 3, flat.y.data(), 3, flat_z, two, 2);
  flush();
  EXPECT_EQ(pixel(plot_x(5.0), (kTop + kBottom) / 2), table_colour(scale_colour(s, 1.0, range)));
  EXPECT_EQ(s->core.warning_count, 0);
}

// Grids of more rows or more columns than the window has pixels, unevenly
// spaced, with saddles, holes and values beyond the levels: the filled
// regions give the very pixels of each cell's pieces filled one by one.
TEST_F(ContourPlot, FilledRegionsOfFineGridsGiveThePixelsOfEveryCellsPieces) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const std::vector<double> levels = {-1.0, -0.5, 0.0, 0.25, 0.5, 1.0};
  const int n = static_cast<int>(levels.size());
  const ValueRange range{levels.front(), levels.back()};
  auto picture = [&] {
    flush();
    std::vector<win::COLORREF> p;
    for (int py = kTop - 2; py <= kBottom + 2; ++py)
      for (int px_ = kLeft - 2; px_ <= kRight + 2; ++px_) p.push_back(pixel(px_, py));
    return p;
  };
  struct Case {
    int nx, ny;
  };
  for (const Case c : {Case{150, 700}, Case{900, 120}}) {
    SCOPED_TRACE(testing::Message() << c.nx << " x " << c.ny);
    const int nx = c.nx, ny = c.ny;
    std::vector<double> x, y, z;
    for (int i = 0; i < nx; ++i) x.push_back(10.0 * std::pow(i / (nx - 1.0), 1.2));
    for (int j = 0; j < ny; ++j) y.push_back(-1.1 + 2.2 * std::pow(j / (ny - 1.0), 1.3));
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) z.push_back(std::sin(x[i] * 1.9) * std::cos(y[j] * 5.0) * 1.3);
    for (int k = 0; k < 40; ++k) z[(k * 7919) % z.size()] = kNan;
    erase();  // both pictures without the axes
    confil(x.data(), nx, y.data(), ny, z.data(), levels.data(), n);
    const std::vector<win::COLORREF> filled = picture();

    erase();
    const Grid g{x.data(), nx, y.data(), ny, z.data()};
    Polygons pieces;
    std::vector<double> px, py;
    sclpax(s, 0);
    for (int k = 0; k + 1 < n; ++k) {
      qqsclr(s, scale_colour(s, (levels[k] + levels[k + 1]) / 2.0, range));
      for (int j = 0; j + 1 < ny; ++j) {
        for (int i = 0; i + 1 < nx; ++i) {
          if (!std::isfinite(g.at(i, j) + g.at(i + 1, j) + g.at(i, j + 1) + g.at(i + 1, j + 1))) continue;
          band_polygons(g, i, j, levels[k], levels[k + 1], pieces);
          std::size_t first = 0;
          for (int size : pieces.sizes) {
            px.resize(size);
            py.resize(size);
            qqrel2_points(s, &pieces.x[first], &pieces.y[first], size, px.data(), py.data());
            for (int m = 0; m < size; ++m) {
              px[m] += s->draw.plot_shift_x;
              py[m] += s->draw.plot_shift_y;
            }
            xjfill(s, px.data(), py.data(), size);
            first += size;
          }
        }
      }
    }
    sclpax(s, 1);
    const std::vector<win::COLORREF> reference = picture();
    EXPECT_NE(std::count(reference.begin(), reference.end(), kWhite), static_cast<long>(reference.size()));
    std::size_t differ = 0;
    for (std::size_t k = 0; k < filled.size(); ++k) differ += filled[k] != reference[k] ? 1 : 0;
    EXPECT_EQ(differ, 0u);
  }
}

TEST_F(ContourPlot, PatternsFillTheRegionsWithHatchesAndThePatternIsGivenBack) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const Ramp r(11, 5);
  const double levels[] = {0.0, 5.0, 10.0};
  conpat("pattern");
  shdpat(16);
  confil(r.x.data(), 11, r.y.data(), 5, r.z.data(), levels, 3);
  flush();
  // Hatches: ink and gaps in both regions, in the current colour.
  for (double u : {2.5, 7.5}) {
    const int x = plot_x(u);
    const std::size_t ink = marked(x - 20, kTop + 1, x + 20, kBottom, kWhite).size();
    EXPECT_GT(ink, 100u) << u;
    EXPECT_LT(ink, 40u * (kBottom - kTop - 1) / 2) << u;
  }
  EXPECT_EQ(s->fill.pattern.number, 16);
}

// Each bad call warns and draws nothing.
TEST_F(ContourPlot, BadGridsAndLevelsWarnAndDrawNothing) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const Ramp r(4, 3);
  const double level[] = {1.5, 2.5};
  const double bad_x[] = {0, 1, 1, 3}, nan_level[] = {kNan, 1.0};
  struct Case {
    const char* what;
    void (*call)(const Ramp&, const double*, const double*, const double*);
    const char* expected;
  };
  const Case cases[] = {
      {"no grid points", [](const Ramp& g, const double* l, const double*, const double*) {
         conlin(g.x.data(), 0, g.y.data(), 3, g.z.data(), l, 2);
       }, "Warning  30: Incorrect number of points in conlin"},
      {"no matrix", [](const Ramp& g, const double* l, const double*, const double*) {
         confil(g.x.data(), 4, g.y.data(), 3, nullptr, l, 2);
       }, "Warning  30: Incorrect number of points in confil"},
      {"x not increasing", [](const Ramp& g, const double* l, const double* bx, const double*) {
         conlin(bx, 4, g.y.data(), 3, g.z.data(), l, 2);
       }, "Warning   2: Incorrect parameter in conlin"},
      {"a level that is not a number", [](const Ramp& g, const double*, const double*, const double* o) {
         conlin(g.x.data(), 4, g.y.data(), 3, g.z.data(), o, 2);
       }, "Warning   2: Incorrect parameter in conlin"},
      {"falling levels to fill", [](const Ramp& g, const double*, const double*, const double*) {
         static const double down[] = {2.5, 1.5};
         confil(g.x.data(), 4, g.y.data(), 3, g.z.data(), down, 2);
       }, "Warning   2: Incorrect parameter in confil"},
      {"one level to fill", [](const Ramp& g, const double* l, const double*, const double*) {
         confil(g.x.data(), 4, g.y.data(), 3, g.z.data(), l, 1);
       }, "Warning  30: Incorrect number of points in confil"},
      {"a keyword", [](const Ramp&, const double*, const double*, const double*) { conclr("tab"); },
       "Warning   2: Incorrect parameter in conclr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = messages.text().size();
    c.call(r, level, bad_x, nan_level);
    qqstrk(s);
    EXPECT_NE(messages.text().find(c.expected, before), std::string::npos) << messages.text();
  }
  EXPECT_TRUE(pens.empty());
  endgrf();
  scltyp("log", "X");
  graf(0.0, 1.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5);
  std::size_t before = messages.text().size();
  conlin(r.x.data(), 4, r.y.data(), 3, r.z.data(), level, 2);
  EXPECT_NE(messages.text().find("Warning  13", before), std::string::npos) << messages.text();
  endgrf();
  before = messages.text().size();
  conlin(r.x.data(), 4, r.y.data(), 3, r.z.data(), level, 2);  // level 1
  EXPECT_NE(messages.text().find("Warning   3", before), std::string::npos) << messages.text();
}
