// Texts and numbers handed over by reference.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "lib/binding/qqwrcp.h"
#include "lib/core/level.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "support/msg_capture.h"
#include "velmor.h"

TEST(Binding, TextCopies) {
  const struct {
    const char* text;
    std::size_t length;
    int maximum;
    const char* copy;
  } cases[] = {
      {"nostore", 7, 4, "nost"}, {"xwin", 4, 4, "xwin"}, {"ab  ", 4, 4, "ab  "},
      {"abc", 0, 4, ""},         {nullptr, 5, 4, ""},    {"title", 5, 80, "title"},
      {"x", 1, 0, ""},
      // Lengths no caller means: a negative one widened to 64 bits, one
      // widened from 32 bits, the first above INT_MAX and the largest; the
      // largest sane one is cut at the maximum.
      {"abc", static_cast<std::size_t>(-3), 4, ""},
      {"abc", UINT32_MAX, 4, ""},
      {"abc", std::size_t{INT_MAX} + 1, 4, ""},
      {"abc", SIZE_MAX, 4, ""},
      {"nostore", INT_MAX, 4, "nost"},
  };
  for (const auto& c : cases) {
    char buf[140];
    std::memset(buf, 'Z', sizeof buf);
    const int n = qqwrcp(buf, c.text, c.length, c.maximum);
    EXPECT_STREQ(buf, c.copy) << c.length;
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.copy)));
    EXPECT_EQ(buf[c.maximum + 1], 'Z') << "overrun at maximum " << c.maximum;
  }
  // A long text fills the buffer exactly and no further.
  const std::string line(200, 'l');
  char buf[kLineMax + 2];
  buf[kLineMax + 1] = 'Z';
  EXPECT_EQ(qqwrcp(buf, line.c_str(), 200, kLineMax), kLineMax);
  EXPECT_EQ(buf[kLineMax], '\0');
  EXPECT_EQ(buf[kLineMax + 1], 'Z');
}

TEST(Binding, EntryPointsSeeCutKeywords) {
  // Texts are not terminated after their length.
  const char settings[] = "xwindowreversenostore";
  metafl_(settings, 7);
  scrmod_(settings + 7, 7);
  x11mod_(settings + 14, 7);
  const int nx = 50, ny = 50, nw = 800, nh = 600;
  window_(&nx, &ny, &nw, &nh);
  const CoreState& c = qqgglb()->core;
  EXPECT_EQ(c.device, 72);
  EXPECT_STREQ(c.file_format_name, "XWIN");
  EXPECT_EQ(c.scrmod, 2);
  EXPECT_EQ(c.x11mod, 1);
  EXPECT_EQ(c.window_args[2], 800);
}

TEST(Binding, EmptyAndMissingArguments) {
  VelState* s = jqqlev(0, 0, "test");
  MsgCapture out;
  s->core.msg_stream = out.stream();
  scrmod_("reverse", 0);
  scrmod_("reverse", SIZE_MAX);
  metafl_(nullptr, 4);
  window_(nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(s->core.scrmod, 4);
  EXPECT_EQ(s->core.device, 0);
  EXPECT_EQ(s->core.win_mode, 0);
  EXPECT_EQ(out.text(),
            " <<<< Warning   2: Incorrect parameter in scrmod!   ()\n"
            " <<<< Warning   2: Incorrect parameter in scrmod!   ()\n"
            " <<<< Warning   2: Incorrect parameter in metafl!   ()\n"
            " <<<< Warning   2: Incorrect parameter in window!   (   0)\n");
}

TEST(Binding, VeliniSwitchesCallbacksToByReference) {
  velini_();
  EXPECT_EQ(qqgglb()->core.level, 1);
  EXPECT_EQ(qqgglb()->core.callback_language, 0);
}
