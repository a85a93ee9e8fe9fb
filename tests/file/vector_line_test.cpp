// The points of a line on a vector page: those that lie within a hundredth
// of a millimetre (0.1 plot unit) of the line drawn past them are left out,
// every other one is drawn, and a move to where the line stands goes on with
// the line. Read back from an SVG page, whose paths list the points drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "file/file_fixture.h"
#include "lib/file/vector_page.h"

namespace {

constexpr double kUnitsPerPoint = 254.0 / 72.0;

struct Point {
  double x, y;
};

// Each subpath of the page's paths, in plot units: a path's numbers are
// points, or in the units of the scaling its transform names.
std::vector<std::vector<Point>> subpaths_of(const std::string& svg) {
  std::vector<std::vector<Point>> paths;
  const std::regex attribute(" d=\"([^\"]*)\"( transform=\"matrix\\(([^,]*),)?");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), attribute);
       it != std::sregex_iterator(); ++it) {
    const double scale = (*it)[3].matched ? std::stod((*it)[3].str()) * kUnitsPerPoint : kUnitsPerPoint;
    std::istringstream in((*it)[1].str());
    std::string token;
    while (in >> token) {
      if (token == "M") paths.emplace_back();
      if (token != "M" && token != "L") continue;
      Point p{};
      in >> p.x >> p.y;
      paths.back().push_back({p.x * scale, p.y * scale});
    }
  }
  return paths;
}

double distance_to(const std::vector<Point>& line, Point p) {
  double best = INFINITY;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Point a = line[i], b = line[i + 1];
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    best = std::min(best, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
  }
  return best;
}

// The page holds nothing but the lines.
std::vector<std::vector<Point>> draw_lines(const std::string& file,
                                           const std::vector<std::vector<Point>>& lines) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  EXPECT_NE(out, nullptr);
  VectorPage* page = vector_open(out, 801, 2969, 2099);
  EXPECT_NE(page, nullptr);
  vector_colour(page, 0, 0, 0);
  for (const auto& line : lines)
    for (std::size_t i = 0; i < line.size(); ++i) vector_pen(page, line[i].x, line[i].y, i ? 2 : 3);
  EXPECT_EQ(vector_close(page), FileOutcome::Complete);
  std::fclose(out);
  return subpaths_of(slurp(file));
}

TEST_F(FileTest, LinePointsNearTheLineDrawnAreLeftOutAndTheOthersKept) {
  // An arc of radius 500 units in steps of 2 units, and a zigzag of
  // amplitude 0.3 units, whose points all bend it.
  std::vector<Point> arc, zigzag;
  for (int i = 0; i <= 500; ++i)
    arc.push_back({1000 + 500 * std::cos(i * 0.004), 1000 + 500 * std::sin(i * 0.004)});
  for (int i = 0; i <= 100; ++i) zigzag.push_back({100.0 + 3 * i, 1800.0 + (i % 2 ? 0.3 : 0.0)});
  const auto paths = draw_lines(path("lines.svg"), {arc, zigzag});
  ASSERT_EQ(paths.size(), 2u);
  const std::vector<Point>& drawn_arc = paths[0];
  EXPECT_LT(drawn_arc.size(), arc.size() / 3);
  for (const Point& p : arc) EXPECT_LE(distance_to(drawn_arc, p), 0.1 + 0.01) << p.x << " " << p.y;
  EXPECT_EQ(paths[1].size(), zigzag.size());
  // The line still runs from its first point to its last.
  EXPECT_LE(std::hypot(drawn_arc.front().x - arc.front().x, drawn_arc.front().y - arc.front().y), 0.01);
  EXPECT_LE(std::hypot(drawn_arc.back().x - arc.back().x, drawn_arc.back().y - arc.back().y), 0.01);
}

TEST_F(FileTest, AMoveToWhereTheLineStandsGoesOnWithTheLine) {
  const std::vector<Point> first = {{100, 100}, {900, 100}};
  const std::vector<Point> second = {{900, 100}, {900, 700}};
  const std::vector<Point> elsewhere = {{1200, 100}, {1200, 700}};
  const auto paths = draw_lines(path("moves.svg"), {first, second, elsewhere});
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0].size(), 3u);  // one corner, not two lines
  EXPECT_EQ(paths[1].size(), 2u);
}

}  // namespace
