// Device, window, screen-mode and store-mode choices made before velini.
#include <gtest/gtest.h>

#include <string>

#include "lib/core/level.h"
#include "lib/core/state.h"
#include "support/msg_capture.h"
#include "velmor.h"

namespace {

// Fetches the state at level 0 and sends its messages to a capture, so the tests can compare
// warnings word for word.
class DeviceSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    s = jqqlev(0, 0, "test");
    ASSERT_NE(s, nullptr);
    s->core.msg_stream = out.stream();
  }
  MsgCapture out;
  VelState* s = nullptr;
};

// Keywords match in either case and the name is stored in capitals; XWINDOW counts by its first
// four letters. The xwi rows follow 71 plus the digit: xwi7 gives 78.
TEST_F(DeviceSelection, DeviceKeywords) {
  const struct {
    const char* keyword;
    int code;
    const char* format;
  } cases[] = {
      {"xwin", 72, "XWIN"}, {"XWINDOW", 72, "XWIN"}, {"xwi1", 72, "XWI1"}, {"xwi7", 78, "XWI7"},
      {"xwi8", 79, "XWI8"}, {"xwnd", 80, "XWND"},    {"cons", 80, "CONS"}, {"met1", 80, "MET1"},
      {"met5", 80, "MET5"}, {"Met9", 80, "MET9"},    {"ps", 504, "PS"},    {"pdf", 511, "PDF"},
      {"gksl", 201, "GKSL"}, {"svg", 801, "SVG"},
  };
  for (const auto& c : cases) {
    // Several neighbouring rows share a code, so without this reset an ignored keyword could pass
    // on the code left by the row before it.
    s->core.device = 0;
    metafl(c.keyword);
    EXPECT_EQ(s->core.device, c.code) << c.keyword;
    EXPECT_STREQ(s->core.file_format_name, c.format) << c.keyword;
    EXPECT_EQ(s->core.metafl_called, 1);
  }
  EXPECT_EQ(out.text(), "");
}

TEST_F(DeviceSelection, UnknownDeviceKeepsTheDevice) {
  metafl("xwin");
  // met0 and met: end in the characters just before 1 and just after 9, so they catch a digit
  // range one too wide; xwi9 does the same above xwi8.
  for (const char* keyword : {"meta", "met0", "met:", "xwi9", "", static_cast<const char*>(nullptr)}) {
    metafl(keyword);
    EXPECT_EQ(s->core.device, 72) << (keyword ? keyword : "null");
    EXPECT_STREQ(s->core.file_format_name, "XWIN");
  }
  EXPECT_TRUE(out.text().starts_with(" <<<< Warning   2: Incorrect parameter in metafl!   (meta)\n"));
  // The text check above sees the first warning only; the count shows that the empty and null
  // keywords warned too.
  EXPECT_EQ(s->core.warning_count, 6);
}

TEST_F(DeviceSelection, ScreenAndStoreModes) {
  const struct {
    const char* keyword;
    int index;
  } screen[] = {{"eras", 0}, {"noerase", 1}, {"reverse", 2}, {"norev", 0}, {"AUTO", 4}};
  for (const auto& c : screen) {
    // No row expects 9, so a result of 0 proves that the keyword was written.
    s->core.scrmod = 9;
    scrmod(c.keyword);
    EXPECT_EQ(s->core.scrmod, c.index) << c.keyword;
  }
  const struct {
    const char* keyword;
    int index;
  } store[] = {{"store", 0}, {"nostore", 1}, {"auto", 2}, {"pixmap", 3}};
  for (const auto& c : store) {
    s->core.x11mod = 9;
    x11mod(c.keyword);
    EXPECT_EQ(s->core.x11mod, c.index) << c.keyword;
  }
  EXPECT_EQ(out.text(), "");

  scrmod("abc");
  x11mod("abc");
  // Still the values of the last rows above, AUTO and pixmap; reordering those tables changes what
  // is expected here.
  EXPECT_EQ(s->core.scrmod, 4);
  EXPECT_EQ(s->core.x11mod, 3);
  EXPECT_EQ(out.text(),
            " <<<< Warning   2: Incorrect parameter in scrmod!   (abc)\n"
            " <<<< Warning   2: Incorrect parameter in x11mod!   (abc)\n");
}

TEST_F(DeviceSelection, LevelZeroSettingsRefusedAfterInitialisation) {
  // Setting the level directly stands in for velini, so no device is opened. The values expected
  // below are the ones held before the refused calls.
  s->core.level = 1;
  metafl("cons");
  scrmod("reverse");
  x11mod("nostore");
  EXPECT_EQ(s->core.device, 0);
  EXPECT_EQ(s->core.scrmod, 4);
  EXPECT_EQ(s->core.x11mod, 0);
  EXPECT_EQ(out.text(),
            " <<<< Warning   3: Incorrect level in metafl!   (   1)\n"
            " <<<< Warning   3: Incorrect level in scrmod!   (   1)\n"
            " <<<< Warning   3: Incorrect level in x11mod!   (   1)\n");
}

TEST_F(DeviceSelection, WindowGeometry) {
  window(50, 50, 800, 600);
  EXPECT_EQ(s->core.win_mode, 1);
  // A zero width, a negative position and a negative height are each refused whole, leaving all
  // four numbers of the first call. With both -5 and -7 bad, the warning names -7.
  window(10, 10, 0, 300);
  window(-5, -7, 100, 100);
  window(5, 5, 100, -2);
  // Points into the state itself, so the last check sees the later call without fetching it again.
  const int* a = s->core.window_args;
  EXPECT_EQ(a[0], 50);
  EXPECT_EQ(a[1], 50);
  EXPECT_EQ(a[2], 800);
  EXPECT_EQ(a[3], 600);
  EXPECT_EQ(out.text(),
            " <<<< Warning   2: Incorrect parameter in window!   (   0)\n"
            " <<<< Warning   2: Incorrect parameter in window!   (  -7)\n"
            " <<<< Warning   2: Incorrect parameter in window!   (  -2)\n");
  // window may be called at any level; it takes effect at the next velini.
  s->core.level = 2;
  window(1, 2, 3, 4);
  EXPECT_EQ(a[3], 4);
}

}  // namespace
