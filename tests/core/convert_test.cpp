/*
 * Checks the conversions from double to integer at their edges: NaN gives 0, and jqqint and jqqrnd
 * clamp at the 32-bit limits.
 */
#include "lib/core/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Convert, TruncationIsDefinedForEveryDouble) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    double v;
    // The round column matches adding 0.5 and then truncating toward zero: -0.6 becomes -0.1 and
    // gives 0, where nintqq would give -1.
    std::int32_t trunc, round;
  } cases[] = {
      {0.49, 0, 0},
      {0.5, 0, 1},
      {-0.4, 0, 0},
      {-0.6, 0, 0},
      {-1.7, -1, -1},
      {std::nan(""), 0, 0},
      {INFINITY, kMax, kMax},
      {-INFINITY, kMin, kMin},
      {1e300, kMax, kMax},
      {-1e300, kMin, kMin},
      {2147483647.9, kMax, kMax},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(jqqint(c.v), c.trunc) << c.v;
    EXPECT_EQ(jqqrnd(c.v), c.round) << c.v;
  }
}

TEST(Convert, NearestIntegerRoundsHalvesAwayFromZero) {
  EXPECT_EQ(nintqq(2.5), 3);
  EXPECT_EQ(nintqq(-2.5), -3);
  EXPECT_EQ(nintqq(-2.4), -2);
  EXPECT_EQ(nintqq(std::nan("")), 0);
}
