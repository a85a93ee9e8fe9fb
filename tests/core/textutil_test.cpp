/*
 * Checks in-place upper-casing, bounded copying, trimmed length and blank removal on small
 * buffers.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "lib/core/textutil.h"

TEST(TextRoutines, UpperCaseCopyTrimAndBlankRemoval) {
  char text[] = "abC1z{~";
  upstr(text);
  EXPECT_STREQ(text, "ABC1Z{~");

  char dst[8];
  // The filler makes a missing terminator visible in the comparisons below.
  std::memset(dst, 'Z', sizeof dst);
  EXPECT_EQ(qqcopy(dst, "reverse", 4), 4);
  EXPECT_STREQ(dst, "reve");
  EXPECT_EQ(qqcopy(dst, "ab", 4), 2);
  EXPECT_STREQ(dst, "ab");
  EXPECT_EQ(qqcopy(dst, nullptr, 4), 0);
  EXPECT_STREQ(dst, "");

  EXPECT_EQ(trmlen("ab  "), 2);
  EXPECT_EQ(trmlen(" a b"), 4);
  EXPECT_EQ(trmlen("   "), 0);
  EXPECT_EQ(trmlen(nullptr), 0);

  char blanks[] = " 1 2 3 4";
  // Only the first five characters count, so 3 and 4 go too.
  EXPECT_EQ(dsblnk(blanks, 5), 2);
  EXPECT_STREQ(blanks, "12");
  char shorter[] = "  7";
  EXPECT_EQ(dsblnk(shorter, 10), 1);
  EXPECT_STREQ(shorter, "7");
}
