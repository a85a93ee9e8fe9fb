// Values at and beyond the ends of the double range (and subnormal ones)
// given to the routines that place things by user coordinates, in axis
// systems of ordinary, huge and tiny spans: each call finishes, every pen
// command that reaches the window lies inside it, and what the routines of
// the axis system draw stays inside the axis system.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "axes/axis_plot_fixture.h"
#include "platform/gdi/gdi_private.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kHostile[] = {1.7e308, -1.7e308, 4.9e-324, -4.9e-324, kInf, -kInf,
                               std::numeric_limits<double>::quiet_NaN()};

// The integer plot coordinate a hostile value stands for: the ends of the
// int range for the huge values, 0 for the rest.
int edge(double v) {
  if (v > 1.0) return INT_MAX;
  if (v < -1.0) return INT_MIN;
  return 0;
}

struct Routine {
  const char* name;
  std::function<void(double)> call;
  bool in_axes = true;  // draws only inside the axis system
};

const std::vector<Routine>& routines() {
  static const std::vector<Routine> table = {
      {"curve x",
       [](double v) {
         const double x[] = {1, v, 3}, y[] = {0, 0.5, 0};
         curve(x, y, 3);
       }},
      {"curve y",
       [](double v) {
         const double x[] = {1, 2, 3}, y[] = {0, v, 0};
         curve(x, y, 3);
       }},
      {"rline", [](double v) { rline(1.0, 0.0, v, v); }},
      {"rline from", [](double v) { rline(v, 0.5, 2.0, -v); }},
      {"rlsymb",
       [](double v) {
         rlsymb(3, v, 0.5);
         rlsymb(3, 5.0, v);
       }},
      {"errbar value",
       [](double v) {
         const double x[] = {v}, y[] = {v}, e[] = {0.1};
         errbar(x, y, e, e, 1);
       }},
      {"errbar error",
       [](double v) {
         const double x[] = {5}, y[] = {0}, e[] = {v};
         errbar(x, y, e, e, 1);
       }},
      {"errhbr value",
       [](double v) {
         const double x[] = {v}, y[] = {v}, e[] = {0.1};
         errhbr(x, y, e, e, 1);
       }},
      {"errhbr error",
       [](double v) {
         const double x[] = {5}, y[] = {0}, e[] = {v};
         errhbr(x, y, e, e, 1);
       }},
      {"barbas",
       [](double v) {
         const double p[] = {2, v}, h[] = {v, 0.5};
         barbas(p, h, 2, 0.0);
       }},
      {"barbas base",
       [](double v) {
         const double p[] = {2, 3}, h[] = {0.5, 0.5};
         barbas(p, h, 2, v);
       }},
      {"barrng",
       [](double v) {
         const double p[] = {2, 4}, a[] = {-v, 0}, b[] = {v, 0.5};
         barrng(p, a, b, 2);
       }},
      {"barwth",
       [](double v) {
         barwth(v);
         const double p[] = {2}, h[] = {0.5};
         barbas(p, h, 1, 0.0);
         barwth(0.0);
       }},
      {"histog",
       [](double v) {
         const double x[] = {v, 1, 2}, e[] = {0, v, 10};
         double c[2];
         histog(x, 3, e, 2, c);
       }},
      {"histbn",
       [](double v) {
         const double x[] = {v, 1, 2};
         double c[4];
         histbn(x, 3, -v, v, 4, c);
       }},
      {"histbn lower",
       [](double v) {
         const double x[] = {1, 2};
         double c[4];
         histbn(x, 2, v, 10.0, 4, c);
       }},
      {"fillcv",
       [](double v) {
         const double x[] = {1, v, 3}, y1[] = {0, v, 0}, y2[] = {0.5, 0.5, 0.5};
         fillcv(x, y1, 3, x, y2, 3);
       }},
      {"fillbs",
       [](double v) {
         const double x[] = {1, 2, v}, y[] = {0, v, 0.5};
         fillbs(x, y, 3, 0.0);
       }},
      {"fillbs base",
       [](double v) {
         const double x[] = {1, 2, 3}, y[] = {0, 0.5, 0.5};
         fillbs(x, y, 3, v);
       }},
      {"colour bar",
       [](double v) {
         zscale(0.0, v);
         clrbar(0.0, v);
         zscale(-v, v);
         clrbar(v, 1.0);
       },
       false},
      {"colour bar place",
       [](double v) {
         clrpos(edge(v), edge(-v), edge(v), edge(v));
         zscale(0.0, 1.0);
         clrbar(0.0, 0.5);
       },
       false},
      {"legend place",
       [](double v) {
         static char buf[64];
         legini(buf, 2, 10);
         leglin(buf, "a", 1);
         leglin(buf, "b", 2);
         legpos(edge(v), edge(-v));
         legend(buf, 3);
       },
       false},
      {"positions",
       [](double v) {
         const int x = nxposn(v), y = nyposn(v);
         if (v > 1e300) {
           EXPECT_TRUE(x >= nxposn(0.0) && y <= nyposn(0.0));
         } else if (v < -1e300) {
           EXPECT_TRUE(x <= nxposn(0.0) && y >= nyposn(0.0));
         }
       }},
  };
  return table;
}

class HostileValues : public AxisPlotTest {
 protected:
  // Every recorded pen command inside the 800 x 600 window.
  void expect_pens_inside(const std::string& what) {
    flush();
    for (const PenCommand& p : pens) {
      if (p.pen == kPenFlush) continue;
      EXPECT_TRUE(p.x >= 0 && p.x < 800 && p.y >= 0 && p.y < 600)
          << what << ": pen " << p.pen << " at " << p.x << "," << p.y;
    }
    pens.clear();
  }
  void run_routines();

  win::detail::Surface& surface() {
    return *win::detail::dc_object(s->window.win_state->data->dc)->surface;
  }

  // Every pixel the call changed inside the axis window and the width of
  // its frame.
  void expect_changes_inside_axes(const std::vector<std::uint32_t>& before,
                                  const std::string& what) {
    const std::vector<std::uint32_t>& after = surface().pixels;
    const int width = surface().width;
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (after[i] == before[i]) continue;
      const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
      EXPECT_TRUE(x >= kLeft - 2 && x <= kRight + 2 && y >= kTop - 2 && y <= kBottom + 2)
          << what << ": pixel " << x << "," << y;
      if (::testing::Test::HasFailure()) return;
    }
  }
};

// The axis systems: the test program's, one whose span nearly overflows and
// one whose span is tiny.
struct Scale {
  double xa, xe, xor_, xstp, ya, ye, yor, ystp;
} const kScales[] = {
    {0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5},
    {-8e307, 8e307, -8e307, 4e307, -8e307, 8e307, -8e307, 4e307},
    {0.0, 1e-20, 0.0, 2e-21, -1e-20, 1e-20, -1e-20, 5e-21},
};

TEST_F(HostileValues, PlacedRoutinesFinishWithEveryPenInsideTheWindow) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  for (const Scale& a : kScales) {
    SCOPED_TRACE("axes to " + std::to_string(a.xe));
    endgrf();
    graf(a.xa, a.xe, a.xor_, a.xstp, a.ya, a.ye, a.yor, a.ystp);
    ASSERT_EQ(s->core.level, 2);
    ASSERT_NO_FATAL_FAILURE(run_routines());
  }
}

void HostileValues::run_routines() {
  for (const Routine& r : routines()) {
    for (double v : kHostile) {
      char value[32];
      std::snprintf(value, sizeof value, "%g", v);
      const std::string what = std::string(r.name) + " with " + value;
      flush();
      // A blank surface shows what the call draws, even where it draws what
      // an earlier call did.
      std::fill(surface().pixels.begin(), surface().pixels.end(), 0xFFFFFFu);
      const std::vector<std::uint32_t> before = surface().pixels;
      r.call(v);
      ASSERT_EQ(s->core.level, 2) << what;
      expect_pens_inside(what);
      if (r.in_axes) {
        ASSERT_NO_FATAL_FAILURE(expect_changes_inside_axes(before, what));
      }
    }
  }
}

}  // namespace
