// The drawing paths that skip the per-command route must give exactly its
// pixels and vector count. Each case draws a family of random polylines
// (dense, long, far away, broken by NaN; solid, dashed, thick; narrow and
// huge clipping windows) twice into an off-screen window: once point by
// point with a pen observer, which sends every command on its own to the
// window device, and once in chunks of points without it. Both pictures
// must equal the one that the recorded commands give on the reference
// device, both runs must count the same vectors, and both must leave the
// device's pending polyline as the reference does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "draw/colour_symbol_fixture.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/draw/linestyle.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"
#include "platform/desktop.h"
#include "platform/gdi/gdi_private.h"
#include "platform/win.h"
#include "tests/draw/reference_device.h"
#include "tests/draw/random_sequence.h"
#include "velmor.h"

namespace {

enum class Points { Dense, Long, Far, Broken };
enum class Clip { Page, Narrow, Huge };

struct Case {
  const char* name;
  Points points;
  std::vector<int> pattern;
  int passes;
  Clip clip;
};

constexpr double kPageW = 2969.0, kPageH = 2099.0;

// Several polylines of the given kind, each a list of plot coordinates.
std::vector<std::vector<std::pair<double, double>>> polylines(Points kind, std::uint64_t seed) {
  Random r{seed};
  std::vector<std::vector<std::pair<double, double>>> lines;
  for (int line = 0; line < 4; ++line) {
    std::vector<std::pair<double, double>> p;
    double x = r.uniform(0, kPageW), y = r.uniform(0, kPageH);
    const int n = kind == Points::Dense ? 3000 : 400;
    for (int i = 0; i < n; ++i) {
      switch (kind) {
        case Points::Dense:  // about a third of a pixel per step
          x = std::clamp(x + r.uniform(-1.5, 1.5), -50.0, kPageW + 50.0);
          y = std::clamp(y + r.uniform(-1.5, 1.5), -50.0, kPageH + 50.0);
          break;
        case Points::Long:
          x = r.uniform(-600, kPageW + 600);
          y = r.uniform(-600, kPageH + 600);
          break;
        case Points::Far:
          if (r.one_in(3)) {
            const double far = static_cast<double>(r.next() % 4000000000000ull) + 1e5;
            x = r.one_in(2) ? -far : far;
            y = r.uniform(-1e5, 1e5) * static_cast<double>(1 + r.next() % 1000);
          } else {
            x = r.uniform(0, kPageW);
            y = r.uniform(0, kPageH);
          }
          break;
        case Points::Broken:
          x = r.uniform(0, kPageW);
          y = r.one_in(10) ? std::numeric_limits<double>::quiet_NaN() : r.uniform(0, kPageH);
          break;
      }
      p.push_back({x, y});
    }
    lines.push_back(std::move(p));
  }
  return lines;
}

void record(void* context, int x, int y, int pen) {
  static_cast<reference::Device*>(context)->command(x, y, pen);
}

class PipelineEquivalence : public PlotTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(open());
    // The paths that skip the per-command route run only without an
    // observer; a case installs its own where it wants one.
    s->draw.pen_observer = nullptr;
    surface = win::detail::dc_object(data()->dc)->surface.get();
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(win::detail::pen_pixel(*win::detail::dc_object(data()->dc), pen_pixel));
    blank = surface->pixels;
    saved.point_count = data()->point_count;
    saved.moved_only = data()->moved_only;
    std::copy(&data()->points[0][0], &data()->points[0][0] + 2 * kPendingPoints, &saved.points[0][0]);
  }

  WindowData* data() { return s->window.win_state->data; }

  void set_clip(Clip clip) {
    DrawState& d = s->draw;
    if (clip == Clip::Narrow) {
      d.clip_xmin = 700, d.clip_ymin = 500, d.clip_xmax = 2100, d.clip_ymax = 1500;
    } else if (clip == Clip::Huge) {
      d.clip_xmin = d.clip_ymin = -2000000000;
      d.clip_xmax = d.clip_ymax = 2000000000;
    }
  }

  // The window device's pending polyline: count, "moved only", points.
  std::vector<int> pending() {
    std::vector<int> p{data()->point_count, data()->moved_only};
    for (int i = 0; i < data()->point_count; ++i) {
      p.push_back(data()->points[i][0]);
      p.push_back(data()->points[i][1]);
    }
    return p;
  }

  // connqq_points with chunks of 37 points, which end anywhere in the
  // point buffer.
  void connect_in_chunks(const std::vector<std::pair<double, double>>& line) {
    std::vector<double> x, y;
    for (std::size_t i = 1; i < line.size(); ++i) {
      x.push_back(line[i].first);
      y.push_back(line[i].second);
    }
    for (std::size_t first = 0; first < x.size(); first += 37) {
      const int n = static_cast<int>(std::min<std::size_t>(37, x.size() - first));
      connqq_points(s, &x[first], &y[first], n);
    }
  }

  // Draws the case from a blank window, as curve draws thick lines: one
  // point at a time with connqq, or in chunks; returns the pending polyline
  // before the final flush.
  std::vector<int> draw(const Case& c, bool one_by_one) {
    surface->pixels = blank;
    data()->point_count = saved.point_count;
    data()->moved_only = saved.moved_only;
    std::copy(&saved.points[0][0], &saved.points[0][0] + 2 * kPendingPoints, &data()->points[0][0]);
    s->draw.vector_count = 0;
    qqlpat(s, c.pattern.data(), static_cast<int>(c.pattern.size()));
    for (const auto& line : polylines(c.points, 12345)) {
      for (int pass = 1; pass <= c.passes; ++pass) {
        s->draw.line_offset = jqqoff(pass);
        inityp(s);
        strtqq(s, line[0].first, line[0].second);
        if (one_by_one) {
          for (std::size_t i = 1; i < line.size(); ++i) connqq(s, line[i].first, line[i].second);
        } else {
          connect_in_chunks(line);
        }
      }
      s->draw.line_offset = 0.0;
    }
    qqstrk(s);
    std::vector<int> left = pending();
    qqwdrw(s, 0, 0, kPenFlush);
    return left;
  }

  win::detail::Surface* surface = nullptr;
  std::uint32_t pen_pixel = 0;
  std::vector<std::uint32_t> blank;
  // The window device's pending polyline before the first drawing.
  struct {
    int point_count;
    std::uint8_t moved_only;
    std::int32_t points[kPendingPoints][2];
  } saved{};
};

// The first differing pixel, for a readable failure.
std::string first_difference(const std::vector<std::uint32_t>& a,
                             const std::vector<std::uint32_t>& b, int width) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i])
      return "pixel (" + std::to_string(i % width) + ", " + std::to_string(i / width) + ")";
  }
  return "none";
}

TEST_P(PipelineEquivalence, FastPathsDrawTheReferencePixels) {
  const Case& c = GetParam();
  set_clip(c.clip);

  reference::Device ref{{surface->width, surface->height, blank}, pen_pixel};
  ref.count = saved.point_count;
  ref.moved_only = saved.moved_only != 0;
  std::copy(&saved.points[0][0], &saved.points[0][0] + 2 * kPendingPoints, &ref.points[0][0]);
  s->draw.pen_observer = record;
  s->draw.pen_observer_context = &ref;
  const std::vector<int> one_by_one_pending = draw(c, true);
  std::vector<int> ref_pending{ref.count, ref.moved_only ? 1 : 0};
  for (int i = 0; i < ref.count; ++i) {
    ref_pending.push_back(ref.points[i][0]);
    ref_pending.push_back(ref.points[i][1]);
  }
  ref.command(0, 0, kPenFlush);
  const std::vector<std::uint32_t> one_by_one = surface->pixels;
  const std::int32_t one_by_one_count = s->draw.vector_count;

  s->draw.pen_observer = nullptr;
  const std::vector<int> fast_pending = draw(c, false);

  EXPECT_NE(ref.raster.pixels, blank) << "the case draws nothing";
  EXPECT_EQ(one_by_one, ref.raster.pixels)
      << "first difference at " << first_difference(one_by_one, ref.raster.pixels, surface->width);
  EXPECT_EQ(surface->pixels, ref.raster.pixels)
      << "first difference at "
      << first_difference(surface->pixels, ref.raster.pixels, surface->width);
  EXPECT_EQ(s->draw.vector_count, one_by_one_count);
  EXPECT_EQ(one_by_one_pending, ref_pending);
  EXPECT_EQ(fast_pending, ref_pending);
}

// Runs of draws handed over at once leave the pending polyline as the same
// draws one by one: runs that end before, on and after the 50th point,
// with repeated points and with no pen position at the start.
using PenCommandRuns = PipelineEquivalence;

TEST_F(PenCommandRuns, LeaveThePendingPolylineAsSingleDraws) {
  for (const bool moved : {true, false}) {
    for (int n = 1; n <= 120; ++n) {
      std::int32_t xy[120][2];
      for (int i = 0; i < n; ++i) {
        xy[i][0] = 10 + (i % 7 == 3 ? i - 1 : i);  // every seventh repeats
        xy[i][1] = 20;
      }
      data()->point_count = 0;
      if (moved) qqwdrw(s, 5, 5, kPenMove);
      for (int i = 0; i < n; ++i) qqwdrw(s, xy[i][0], xy[i][1], kPenDraw);
      const std::vector<int> single = pending();
      data()->point_count = 0;
      if (moved) qqwdrw(s, 5, 5, kPenMove);
      qqwdraws(s, xy, n);
      EXPECT_EQ(pending(), single) << n << " draws, move first: " << moved;
    }
  }
}

// Many short separate lines handed over at once (qqlines, and qqstrokes for
// points that enter the buffer as they are) draw the pixels, count the
// vectors and leave the pending polyline as the same lines drawn one at a
// time: lines of one to twenty points, some on a single pixel, with
// repeated points, broken by NaN, crossing the narrow clipping window.
using BatchedLines = PipelineEquivalence;

TEST_F(BatchedLines, DrawAsTheLinesOneAtATime) {
  set_clip(Clip::Narrow);
  Random r{777};
  std::vector<double> x, y;
  std::vector<int> counts;
  for (int line = 0; line < 1500; ++line) {
    const int n = 1 + static_cast<int>(r.next() % 20);
    double px = r.uniform(600, 2200), py = r.uniform(400, 1600);
    for (int i = 0; i < n; ++i) {
      if (!r.one_in(4)) {  // else the point repeats
        px += r.uniform(-40, 40) * (r.one_in(8) ? 0.01 : 1.0);
        py += r.uniform(-40, 40);
      }
      x.push_back(r.one_in(200) ? std::numeric_limits<double>::quiet_NaN() : px);
      y.push_back(py);
    }
    counts.push_back(n);
  }
  for (const bool buffered : {false, true}) {
    auto run = [&](bool one_at_a_time) {
      surface->pixels = blank;
      data()->point_count = 0;
      s->draw.vector_count = 0;
      strtqq(s, 100, 100);  // a line in the buffer before the batch
      connqq(s, 900, 700);
      if (!one_at_a_time) {
        (buffered ? qqstrokes : qqlines)(s, x.data(), y.data(), counts.data(),
                                         static_cast<int>(counts.size()));
      } else {
        std::size_t k = 0;
        for (const int n : counts) {
          if (buffered) {
            qqmove(s, x[k], y[k]);
            for (int i = 1; i < n; ++i) qqdraw(s, x[k + i], y[k + i]);
          } else {
            strtqq(s, x[k], y[k]);
            for (int i = 1; i < n; ++i) connqq(s, x[k + i], y[k + i]);
          }
          k += n;
        }
      }
      const std::vector<double> pen{s->draw.pen_x, s->draw.pen_y,
                                    static_cast<double>(s->draw.buf_count)};
      qqstrk(s);
      std::vector<int> left = pending();
      qqwdrw(s, 0, 0, kPenFlush);
      return std::make_tuple(surface->pixels, s->draw.vector_count, left, pen);
    };
    const auto single = run(true);
    const auto batched = run(false);
    EXPECT_NE(std::get<0>(single), blank);
    EXPECT_EQ(std::get<0>(batched), std::get<0>(single))
        << "buffered " << buffered << ": first difference at "
        << first_difference(std::get<0>(batched), std::get<0>(single), surface->width);
    EXPECT_EQ(std::get<1>(batched), std::get<1>(single)) << "buffered " << buffered;
    EXPECT_EQ(std::get<2>(batched), std::get<2>(single)) << "buffered " << buffered;
    EXPECT_EQ(std::get<3>(batched), std::get<3>(single)) << "buffered " << buffered;
  }
}

const std::vector<int> kSolid{1};
const std::vector<int> kDash{10, 10};
const std::vector<int> kChainDash{30, 15, 10, 15};
const std::vector<int> kOdd{7, 3, 2};

INSTANTIATE_TEST_SUITE_P(
    Polylines, PipelineEquivalence,
    ::testing::Values(Case{"SolidDense", Points::Dense, kSolid, 1, Clip::Page},
                      Case{"SolidLongNarrowClip", Points::Long, kSolid, 1, Clip::Narrow},
                      Case{"SolidFar", Points::Far, kSolid, 1, Clip::Page},
                      Case{"SolidFarHugeClip", Points::Far, kSolid, 1, Clip::Huge},
                      Case{"SolidBroken", Points::Broken, kSolid, 1, Clip::Page},
                      Case{"DashedDense", Points::Dense, kDash, 1, Clip::Page},
                      Case{"ChainDashLongNarrowClip", Points::Long, kChainDash, 1, Clip::Narrow},
                      Case{"OddPatternFar", Points::Far, kOdd, 1, Clip::Page},
                      Case{"ThickDense", Points::Dense, kSolid, 5, Clip::Page},
                      Case{"ThickDashedLongNarrowClip", Points::Long, kDash, 5, Clip::Narrow},
                      Case{"ThickFarHugeClip", Points::Far, kSolid, 5, Clip::Huge},
                      Case{"ThickDashedBroken", Points::Broken, kChainDash, 3, Clip::Page}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
