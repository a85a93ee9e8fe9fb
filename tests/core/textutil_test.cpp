/*
 * Checks the core text helpers on plain character buffers, then the file name check, whose
 * warnings are read back from a captured message stream.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "support/msg_capture.h"

TEST(TextRoutines, UpperCaseCopyTrimAndBlankRemoval) {
  char text[] = "abC1z{~";
  // '{' directly follows 'z' in ASCII, so it shows an upper bound set one too far.
  upstr(text);
  EXPECT_STREQ(text, "ABC1Z{~");

  char dst[8];
  // The non-zero fill makes the comparisons fail if qqcopy leaves out the terminator.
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
  // Only the first 5 characters, " 1 2 ", are taken, so the 3 and 4 are dropped.
  EXPECT_EQ(dsblnk(blanks, 5), 2);
  EXPECT_STREQ(blanks, "12");
  char shorter[] = "  7";
  EXPECT_EQ(dsblnk(shorter, 10), 1);
  EXPECT_STREQ(shorter, "7");
}

TEST(TextRoutines, FileNamesAreStoredWholeOrRefused) {
  VelState* s = jqqlev(0, 3, "setfil");
  ASSERT_NE(s, nullptr);
  MsgCapture out;
  s->core.msg_stream = out.stream();
  const std::string longest(kFileNameMax, 'n');
  const std::string too_long(kFileNameMax + 1, 'n');
  const struct {
    const char* name;
    int stored;
  } cases[] = {{"plot.png", 1}, {longest.c_str(), 1}, {too_long.c_str(), 0}, {"", 0}, {nullptr, 0}};
  for (const auto& c : cases) {
    char dst[kFileNameMax + 1] = "before";
    // The captured text accumulates over the cases; its earlier length marks where this case's
    // warning starts.
    const std::string before = out.text();
    EXPECT_EQ(qqfnam(s, c.name, dst), c.stored) << (c.name != nullptr ? c.name : "null");
    const std::string warning = out.text().substr(before.size());
    if (c.stored == 1) {
      EXPECT_STREQ(dst, c.name);
      EXPECT_EQ(warning, "");
    } else {
      EXPECT_STREQ(dst, "before");
      EXPECT_EQ(warning.rfind(" <<<< Warning  37: Incorrect filename in setfil!", 0), 0u) << warning;
    }
  }
  // The stream belongs to the local out, so the record must not keep it.
  s->core.msg_stream = stdout;
}
