// The lines that report data points outside the axis scaling.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "axis_plot_fixture.h"
#include "lib/axes/curves.h"
#include "support/comma_locale.h"

namespace {

class ScalingReport : public AxisPlotTest {};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

// Each coordinate picks its own format. Zero and magnitudes from 1e-6 to 1e6 are written with six
// decimals; others, infinities and NaN included, are padded to 12 characters, so 1e7 gets two
// leading blanks. A NaN alone is not reported: (NaN, 2) gets its line because of the 2. Points
// exactly on a limit, such as (10, -1.1), count as inside.
TEST_F(ScalingReport, FormatsOfTheCoordinates) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const struct {
    double x, y;
    const char* line;  // after " <<<< (", before "out of axis scaling!\n"; null: inside
  } cases[] = {
      {11.0, 0.5, "11.000000 / 0.500000) "},
      {1e7, 0.5, "  1.0000e+07 / 0.500000) "},
      {11.0, 1e-7, "11.000000 /  1.0000e-07) "},
      {11.0, 0.0, "11.000000 / 0.000000) "},
      {-1e-6, 1e6, "-0.000001 / 1000000.000000) "},
      {-1e-7, 1.0000001e6, " -1.0000e-07 /  1.0000e+06) "},
      {kInf, 0.0, "         inf / 0.000000) "},
      {kNaN, 2.0, "         nan / 2.000000) "},
      {5.0, kNaN, nullptr},
      {kNaN, kNaN, nullptr},
      {10.0, -1.1, nullptr},
      {0.0, 1.1, nullptr},
  };
  for (const auto& c : cases) {
    // The captured text keeps growing, so only what this call appended is compared.
    const std::string before = messages.text();
    chkscl(s, &c.x, &c.y, 1);
    const std::string line = messages.text().substr(before.size());
    const std::string expected =
        c.line != nullptr ? std::string(" <<<< (") + c.line + "out of axis scaling!\n" : "";
    EXPECT_EQ(line, expected) << c.x << ", " << c.y;
  }
  // These lines carry no warning number and leave the warning count alone.
  EXPECT_EQ(s->core.warning_count, 0);
}

TEST_F(ScalingReport, OneLinePerPointInOrderAndNoneWithoutMessages) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  // The points leave the scaling to the left, not at all, to the right and above, so three lines
  // are due.
  const double x[4] = {-1.0, 5.0, 12.0, 5.0};
  const double y[4] = {0.0, 0.0, 0.0, 2.0};
  chkscl(s, x, y, 4);
  EXPECT_EQ(messages.text(), " <<<< (-1.000000 / 0.000000) out of axis scaling!\n"
                             " <<<< (12.000000 / 0.000000) out of axis scaling!\n"
                             " <<<< (5.000000 / 2.000000) out of axis scaling!\n");
  const std::string reported = messages.text();
  // Unit 0 silences the report: the same points must add nothing to the text.
  s->core.msg_unit = 0;
  chkscl(s, x, y, 4);
  EXPECT_EQ(messages.text(), reported);
}

TEST_F(ScalingReport, KeepsTheDecimalPointUnderACommaLocale) {
  VELMOR_SKIP_WITHOUT_COMMA_LOCALE();
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  // One value for each format, since both the fixed and the exponent form contain a decimal point.
  const double x[2] = {11.5, -1e7};
  const double y[2] = {0.25, 0.5};
  chkscl(s, x, y, 2);
  EXPECT_EQ(messages.text(), " <<<< (11.500000 / 0.250000) out of axis scaling!\n"
                             " <<<< ( -1.0000e+07 / 0.500000) out of axis scaling!\n");
}
