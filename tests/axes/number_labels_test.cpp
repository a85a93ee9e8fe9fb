// Texts of number labels: fixed-point values with one decimal, integers, and
// values whose text would not fit a small buffer.
#include "lib/axes/number_labels.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

std::string fixed(double v, int nd = 1) {
  char text[kLabelTextMax + 1];
  const int n = fcha(v, nd, text, sizeof text);
  EXPECT_EQ(n, static_cast<int>(std::strlen(text))) << v;
  return text;
}

TEST(NumberLabels, FixedPointTexts) {
  const struct {
    double value;
    int nd;
    const char* text;
    int length;  // flen
  } cases[] = {
      {0.0, 1, "0.0", 3},        {1.0, 1, "1.0", 3},           {10.0, 1, "10.0", 4},
      {-1.0, 1, "-1.0", 4},      {-0.5, 1, "-0.5", 4},         {0.5, 1, "0.5", 3},
      {9.94, 1, "9.9", 3},       {9.96, 1, "10.0", 4},         {-9.96, 1, "-10.0", 5},
      {123.456, 2, "123.46", 6}, {-0.00001, 1, "0.0", 4},      {-0.04, 1, "0.0", 4},
      {-0.0, 1, "0.0", 3},       {99999.99, 1, "100000.0", 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fixed(c.value, c.nd), c.text) << c.value;
    EXPECT_EQ(flen(c.value, c.nd), c.length) << c.value;
  }
  // The labels 0 to 10 of the test plot, made as i x step + first.
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(fixed(i * 1.0 + 0.0), std::to_string(i) + ".0");
  const char* y_labels[] = {"-1.0", "-0.5", "0.0", "0.5", "1.0"};
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(fixed(i * 0.5 + -1.0), y_labels[i]);
}

TEST(NumberLabels, IntegerTexts) {
  const struct {
    int n;
    const char* text;
  } cases[] = {{0, "0"},
               {-25, "-25"},
               {7, "7"},
               {2147483647, "2147483647"},
               {-2147483647 - 1, "-2147483648"}};
  for (const auto& c : cases) {
    char text[16];
    EXPECT_EQ(intcha(c.n, text, sizeof text), static_cast<int>(std::strlen(c.text)));
    EXPECT_STREQ(text, c.text);
  }
}

TEST(NumberLabels, HugeAndNonFiniteValuesStayInTheirStorage) {
  // The largest doubles print with over 300 digits; they fit the label
  // storage, and a smaller buffer is cut, never overrun.
  const std::string big = fixed(1e300);
  EXPECT_EQ(big.size(), 303u);
  EXPECT_EQ(big.substr(0, 4), "1000");
  EXPECT_EQ(big.substr(big.size() - 2), ".0");
  EXPECT_EQ(fixed(-DBL_MAX).size(), 312u);
  EXPECT_EQ(fixed(-DBL_MAX, 20).size(), 331u);
  EXPECT_EQ(flen(1e300, 1), 2) << "more than 100 integer digits count as none";

  char small[8];
  std::memset(small, 'Z', sizeof small);
  EXPECT_EQ(fcha(1e300, 1, small, 6), 5);
  EXPECT_STREQ(small, "10000");
  EXPECT_EQ(small[6], 'Z');

  EXPECT_EQ(fixed(std::nan("")), "nan");
  EXPECT_EQ(fixed(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(fixed(-std::numeric_limits<double>::infinity()), "-inf");
}

TEST(NumberLabels, LabelCountFollowsTheStepAndIsBounded) {
  EXPECT_EQ(last_label_index(10.0, 0.0, 1.0), 10);
  EXPECT_EQ(last_label_index(1.1, -1.0, 0.5), 4);
  EXPECT_EQ(last_label_index(0.0, 10.0, -1.0), 10);
  // A first label less than one step beyond the end is still drawn.
  EXPECT_EQ(last_label_index(10.0, 11.0, 1.0), 0);
  EXPECT_EQ(last_label_index(10.0, 12.0, 1.0), -1);
  EXPECT_EQ(last_label_index(10.0, -1e9, 1.0), kMaxMarks - 1);
  EXPECT_EQ(last_label_index(1.0, 0.0, 1e-30), kMaxMarks - 1);
  EXPECT_EQ(last_label_index(10.0, 0.0, -1.0), -1);
  EXPECT_EQ(last_label_index(std::nan(""), 0.0, 1.0), 0);
}

}  // namespace
