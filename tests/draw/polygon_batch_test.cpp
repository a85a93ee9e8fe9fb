// Polygons handed to the fill in one call must give the pixels of the same
// polygons filled one by one: tiny ones (most of them within one pixel
// row), larger ones, ones the clipping window cuts, ones with a point that
// is not a number and ones of too few points, in several colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"
#include "platform/desktop.h"
#include "platform/gdi/gdi_private.h"
#include "tests/draw/random_sequence.h"
#include "velmor.h"

namespace {

namespace win = velmor::win;

struct Batch {
  std::vector<double> x, y;
  std::vector<int> sizes;
};

// Polygons round random centres: sizes of a tenth of a plot unit up to 300
// plot units, 2 to 9 points, now and then a point that is not a number.
Batch random_polygons(std::uint64_t seed, int count) {
  Random r{seed};
  Batch b;
  for (int k = 0; k < count; ++k) {
    const double cx = r.uniform(-100.0, 3069.0), cy = r.uniform(-100.0, 2199.0);
    const double size = k % 10 == 0 ? r.uniform(10.0, 300.0) : r.uniform(0.1, 6.0);
    const int n = 2 + static_cast<int>(r.next() % 8);
    for (int i = 0; i < n; ++i) {
      b.x.push_back(cx + r.uniform(-size, size));
      b.y.push_back(k % 97 == 5 && i == 1 ? std::numeric_limits<double>::quiet_NaN()
                                          : cy + r.uniform(-size, size));
    }
    b.sizes.push_back(n);
  }
  return b;
}

class PolygonBatch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(win::desktop::configure_offscreen(1920, 1080, 32));
    metafl("xwin");
    window(0, 0, 800, 600);
    scrmod("reverse");
    x11mod("store");
    velini();
    s = jqqlev(1, 3, "test");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->window.win_state, nullptr);
    surface = win::detail::dc_object(s->window.win_state->data->dc)->surface.get();
    ASSERT_NE(surface, nullptr);
    blank = surface->pixels;
  }
  void TearDown() override {
    if (s != nullptr && s->core.level != 0) velfin();
    win::desktop::reset_for_tests();
  }

  // Fills the batch in three colours, a third of it each, one by one or in
  // one call a colour; the pixels afterwards.
  std::vector<std::uint32_t> fill(const Batch& b, bool one_by_one) {
    surface->pixels = blank;
    const int third = static_cast<int>(b.sizes.size()) / 3;
    std::size_t first = 0;
    static const char* const kColours[3] = {"red", "green", "blue"};
    for (int part = 0; part < 3; ++part) {
      color(kColours[part]);
      const int from = part * third, to = part == 2 ? static_cast<int>(b.sizes.size()) : from + third;
      const std::size_t start = first;
      for (int k = from; k < to; ++k) {
        if (one_by_one) xjfill(s, &b.x[first], &b.y[first], b.sizes[k]);
        first += static_cast<std::size_t>(b.sizes[k]);
      }
      if (!one_by_one) xjfill_polygons(s, &b.x[start], &b.y[start], &b.sizes[from], to - from);
    }
    qqwdrw(s, 0, 0, kPenFlush);
    return surface->pixels;
  }

  VelState* s = nullptr;
  win::detail::Surface* surface = nullptr;
  std::vector<std::uint32_t> blank;
};

}  // namespace

TEST_F(PolygonBatch, GivesThePixelsOfThePolygonsFilledOneByOne) {
  for (const bool narrow_clip : {false, true}) {
    SCOPED_TRACE(narrow_clip ? "narrow clipping window" : "the page");
    if (narrow_clip) {
      DrawState& d = s->draw;
      d.clip_xmin = 700, d.clip_ymin = 500, d.clip_xmax = 2100, d.clip_ymax = 1500;
    }
    const Batch b = random_polygons(narrow_clip ? 7 : 3, 6000);
    const std::vector<std::uint32_t> single = fill(b, true);
    ASSERT_NE(single, blank);
    EXPECT_EQ(fill(b, false), single);
  }
}
